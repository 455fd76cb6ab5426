/*
 * Builds the address, contact and contributor controls of the company windows and wires the
 * address ones together. CaixasEnderecoEmpresa creates its controls without giving them a parent;
 * endereco() and contato() hand out the same pointers as plain groups, and
 * adicionaEnderecoEContato() places those groups in grids, which is when the controls find their
 * place in a window. LigaEndereco() then ties state, municipality and IBGE code together, and
 * CliqueNoIbgeBusca() adds a second way to start the lookup. RespostasContribuinte follows the
 * same path: construct, then adiciona(), then mostra().
 */
#include "CamposEndereco.h"

#include "Campos.h"
#include "DadosEmpresa.h"
#include "Municipios.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/mod_Formatacao.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <tuple>

namespace {

// The button has no parent yet; the layout of its pair gives it one in adiciona().
QRadioButton* Opcao(const QString& nome, const QString& texto)
{
    auto* o = new QRadioButton(texto);
    o->setObjectName(nome);
    return o;
}

} // namespace

// Each control is given its member's own name as object name. The flag reaches just the two phone
// boxes.
CaixasEnderecoEmpresa::CaixasEnderecoEmpresa(bool telefoneSoDigitos)
    : cboTipoLogradouro(Lista(QStringLiteral("cboTipoLogradouro"))),
      txtEmpresa_Logradouro(CaixaTexto(QStringLiteral("txtEmpresa_Logradouro"), 80)),
      txtEmpresa_Numero(CaixaTexto(QStringLiteral("txtEmpresa_Numero"), 8)),
      txtEmpresa_Complemento(CaixaTexto(QStringLiteral("txtEmpresa_Complemento"), 20)),
      txtEmpresa_Bairro(CaixaTexto(QStringLiteral("txtEmpresa_Bairro"), 30)),
      cboEmpresa_EstadoLoc(Lista(QStringLiteral("cboEmpresa_EstadoLoc"))),
      cboMunicipio(Lista(QStringLiteral("cboMunicipio"))),
      txtEmpresa_Cep(CaixaMascara(QStringLiteral("txtEmpresa_Cep"), 9, MascaraCEPKeyPress)),
      txtCodMuniIBGE(Caixa(QStringLiteral("txtCodMuniIBGE"))),
      txtEmpresa_ddd1(CaixaTexto(QStringLiteral("txtEmpresa_ddd1"), 2)),
      txtEmpresa_Telefone1(
          CaixaTelefone(QStringLiteral("txtEmpresa_Telefone1"), telefoneSoDigitos)),
      txtEmpresa_ddd2(CaixaTexto(QStringLiteral("txtEmpresa_ddd2"), 2)),
      txtEmpresa_Telefone2(
          CaixaTelefone(QStringLiteral("txtEmpresa_Telefone2"), telefoneSoDigitos)),
      txtEmpresa_CxPostal(CaixaTexto(QStringLiteral("txtEmpresa_CxPostal"), 10)),
      cboEmpresa_EstadoCP(Lista(QStringLiteral("cboEmpresa_EstadoCP"))),
      txtEmpresa_CepCP(CaixaMascara(QStringLiteral("txtEmpresa_CepCP"), 9, MascaraCEPKeyPress)),
      txtEmpresa_Email(CaixaTexto(QStringLiteral("txtEmpresa_Email"), 80)),
      txtEmpresa_Website(CaixaTexto(QStringLiteral("txtEmpresa_Website"), 255)),
      cmdCodMuniIBGE(BotaoDeBusca(QStringLiteral("cmdCodMuniIBGE"), QStringLiteral("...")))
{
    // The IBGE code comes from the lookup, never typed.
    txtCodMuniIBGE->setReadOnly(true);
}

// The struct is filled by position, so this order must follow the fields of ControlesEndereco.
// Swapping two boxes of the same type, such as logradouro and numero, would still compile and put
// each text under the wrong caption.
ControlesEndereco CaixasEnderecoEmpresa::endereco() const
{
    return {cboTipoLogradouro, txtEmpresa_Logradouro, txtEmpresa_Numero, txtEmpresa_Complemento,
            txtEmpresa_Bairro, cboEmpresa_EstadoLoc,  cboMunicipio,      txtEmpresa_Cep,
            txtCodMuniIBGE,    cmdCodMuniIBGE};
}

// Filled by position as well: ddd1 and ddd2 exchanged here would compile and pair each area code
// with the other phone.
ControlesContato CaixasEnderecoEmpresa::contato() const
{
    return {txtEmpresa_ddd1,      txtEmpresa_Telefone1, txtEmpresa_ddd2,
            txtEmpresa_Telefone2, txtEmpresa_CxPostal,  cboEmpresa_EstadoCP,
            txtEmpresa_CepCP,     txtEmpresa_Email,     txtEmpresa_Website};
}

namespace {

// The address rows; the municipality's label is the window's own.
void AdicionaEndereco(GradeCampos& g, const ControlesEndereco& c, const QString& rotuloMunicipio)
{
    g.campo(QStringLiteral("Tipo de logradouro"), c.tipoLogradouro, {}, true);
    g.campo(QStringLiteral("Logradouro"), c.logradouro);
    g.campo(QStringLiteral("Número"), c.numero);
    g.campo(QStringLiteral("Complemento"), c.complemento);
    g.campo(QStringLiteral("Bairro"), c.bairro);
    g.campo(QStringLiteral("Estado"), c.estado);
    g.campo(rotuloMunicipio, c.municipio);
    g.campo(QStringLiteral("CEP"), c.cep);
    g.campo(QStringLiteral("Cód. Muni. IBGE"), c.codMuniIbge, QStringLiteral("Label13"));
    // The lookup button gets a row with an empty caption, right after the code it fills.
    g.campo(QString(), c.buscaIbge);
}

// The contacts' grid, the web site shown when asked.
QWidget* MontaContato(const ControlesContato& c, bool comSite)
{
    // No parent here: the caller's layout adopts the container, and with it the whole grid.
    auto* contato = new QWidget;
    GradeCampos g(contato);
    g.campo(QStringLiteral("DDD"), c.ddd1);
    g.campo(QStringLiteral("Telefone 1"), c.telefone1);
    g.campo(QStringLiteral("DDD"), c.ddd2);
    g.campo(QStringLiteral("Telefone 2"), c.telefone2);
    g.campo(QStringLiteral("Caixa postal"), c.caixaPostal);
    g.campo(QStringLiteral("Estado caixa postal"), c.estadoCaixaPostal);
    g.campo(QStringLiteral("CEP caixa postal"), c.cepCaixaPostal);
    g.campo(QStringLiteral("E-mail"), c.email);
    // The row is built even when the site is not wanted, so the box still has an owner and can be
    // read or filled while hidden. campo() returns the caption's label, which has to be hidden
    // along with the box.
    g.campo(QStringLiteral("Website"), c.site)->setVisible(comSite);
    // This comes after the box has joined the grid: setVisible(true) on a widget without a parent
    // would open it as a window of its own.
    c.site->setVisible(comSite);
    return contato;
}

} // namespace

void CaixasEnderecoEmpresa::adicionaEnderecoEContato(QVBoxLayout* layout, GradeCampos& g,
                                                     const QString& rotuloMunicipio,
                                                     bool comSite) const
{
    // The grid may already hold the caller's rows; the address goes below them. The grid's widget
    // enters the layout in the next step, so the caller must not add it again.
    AdicionaEndereco(g, endereco(), rotuloMunicipio);
    layout->addWidget(g.layout()->parentWidget());
    layout->addWidget(Titulo(QStringLiteral("lblEmpresa_TituloContato"),
                             QStringLiteral("Dados de contato com a empresa")));
    layout->addWidget(MontaContato(contato(), comSite));
}

// The lambdas copy the struct, so the caller's may be a temporary, but the controls it points to
// must live as long as the connections. With janela as context, those of the state and the button
// end when the window is destroyed.
void LigaEndereco(QWidget* janela, const ControlesEndereco& c)
{
    // currentIndexChanged also fires when code sets the state. Whoever loads a stored address must
    // therefore set the state first, then the municipality, then the IBGE code; in another order
    // this handler would wipe what was just filled. "SP - São Paulo" asks for the municipalities
    // of "SP".
    QObject::connect(c.estado, &QComboBox::currentIndexChanged, janela, [c] {
        c.codMuniIbge->clear();
        CarregaMunicipios(c.municipio, SiglaUF(c.estado->currentText()));
    });
    // activated fires just for a choice made by the user, so a municipality set by code keeps the
    // stored IBGE code. Choosing the same municipality again also clears it.
    QObject::connect(c.municipio, &QComboBox::activated, c.codMuniIbge, &QLineEdit::clear);
    QObject::connect(c.buscaIbge, &QPushButton::clicked, janela,
                     [c] { BuscaCodigoIBGE(c.estado, c.municipio, c.codMuniIbge); });
}

namespace {

// Presses a button when the watched box is clicked.
class CliquePressiona : public QObject {
public:
    // The box is the parent and deletes the filter with itself. The button is merely pointed to,
    // so it must live as long as the box.
    CliquePressiona(QWidget* caixa, QPushButton* botao) : QObject(caixa), botao_(botao)
    {
        caixa->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The release of any mouse button counts, and a read-only box still receives it.
        if (e->type() == QEvent::MouseButtonRelease && botao_->isEnabled())
            botao_->click();
        // The event goes on to the box, which keeps its usual cursor and selection.
        return false;
    }

private:
    QPushButton* botao_;
};

} // namespace

void CliqueNoIbgeBusca(const ControlesEndereco& c)
{
    // The box owns the new object, so no pointer is kept. A second call for the same box would
    // install a second filter, and one click would press the button twice.
    new CliquePressiona(c.codMuniIbge, c.buscaIbge);
}

RespostasContribuinte::RespostasContribuinte()
    : optIPI_Sim(Opcao(QStringLiteral("optIPI_Sim"), QStringLiteral("Sim"))),
      optIPI_Nao(Opcao(QStringLiteral("optIPI_Nao"), QStringLiteral("Não"))),
      optICMS_Sim(Opcao(QStringLiteral("optICMS_Sim"), QStringLiteral("Sim"))),
      optICMS_Nao(Opcao(QStringLiteral("optICMS_Nao"), QStringLiteral("Não"))),
      optISS_Sim(Opcao(QStringLiteral("optISS_Sim"), QStringLiteral("Sim"))),
      optISS_Nao(Opcao(QStringLiteral("optISS_Nao"), QStringLiteral("Não")))
{
    SetasEscolhemResposta(optIPI_Sim, optIPI_Nao);
    SetasEscolhemResposta(optICMS_Sim, optICMS_Nao);
    SetasEscolhemResposta(optISS_Sim, optISS_Nao);
}

void RespostasContribuinte::adiciona(GradeCampos& g) const
{
    // The questions are plain UTF-8 literals, hence fromUtf8 below for the accents.
    for (auto [pergunta, sim, nao] :
         {std::tuple{"É contribuinte do IPI?", optIPI_Sim, optIPI_Nao},
          std::tuple{"É contribuinte do ICMS?", optICMS_Sim, optICMS_Nao},
          std::tuple{"É contribuinte do ISS?", optISS_Sim, optISS_Nao}}) {
        // Radio buttons with the same parent exclude one another. Without a container for each
        // pair the six would form one group, and answering the ISS question would erase the IPI
        // answer.
        auto* par = new QWidget;
        auto* linha = new QHBoxLayout(par);
        linha->setContentsMargins(0, 0, 0, 0);
        linha->addWidget(sim);
        linha->addWidget(nao);
        g.campo(QString::fromUtf8(pergunta), par, {}, true);
    }
}

// Checking one button unchecks its partner just when both share a parent, so adiciona() has to run
// first. For example, mostra(true, false, false) checks "Sim" for IPI and "Não" for ICMS and ISS.
void RespostasContribuinte::mostra(bool ipi, bool icms, bool iss) const
{
    (ipi ? optIPI_Sim : optIPI_Nao)->setChecked(true);
    (icms ? optICMS_Sim : optICMS_Nao)->setChecked(true);
    (iss ? optISS_Sim : optISS_Nao)->setChecked(true);
}
