#include "comum/CamposEndereco.h"

#include "comum/Campos.h"
#include "comum/DadosEmpresa.h"
#include "comum/Municipios.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <tuple>

namespace {

QRadioButton* Opcao(const QString& nome, const QString& texto)
{
    auto* o = new QRadioButton(texto);
    o->setObjectName(nome);
    return o;
}

} // namespace

void AdicionaEndereco(GradeCampos& g, const ControlesEndereco& c, const QString& rotuloMunicipio)
{
    g.campo(QStringLiteral("Tipo de logradouro"), c.tipoLogradouro, {}, true);
    g.campo(QStringLiteral("Logradouro"), c.logradouro);
    g.campo(QStringLiteral("Numero"), c.numero);
    g.campo(QStringLiteral("Complemento"), c.complemento);
    g.campo(QStringLiteral("Bairro"), c.bairro);
    g.campo(QStringLiteral("Estado"), c.estado);
    g.campo(rotuloMunicipio, c.municipio);
    g.campo(QStringLiteral("Cep"), c.cep);
    g.campo(QStringLiteral("Cód. Muni. IBGE"), c.codMuniIbge, QStringLiteral("Label13"));
    g.campo(QString(), c.buscaIbge);
}

void LigaEndereco(QWidget* janela, const ControlesEndereco& c)
{
    QObject::connect(c.estado, &QComboBox::currentIndexChanged, janela, [c] {
        c.codMuniIbge->clear();
        CarregaMunicipios(c.municipio, SiglaUF(c.estado->currentText()));
    });
    QObject::connect(c.municipio, &QComboBox::activated, c.codMuniIbge, &QLineEdit::clear);
    QObject::connect(c.buscaIbge, &QPushButton::clicked, janela,
                     [c] { BuscaCodigoIBGE(c.estado, c.municipio, c.codMuniIbge); });
}

namespace {

// Presses a button when the watched box is clicked.
class CliquePressiona : public QObject {
public:
    CliquePressiona(QWidget* caixa, QPushButton* botao) : QObject(caixa), botao_(botao)
    {
        caixa->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && botao_->isEnabled())
            botao_->click();
        return false;
    }

private:
    QPushButton* botao_;
};

} // namespace

void CliqueNoIbgeBusca(const ControlesEndereco& c)
{
    new CliquePressiona(c.codMuniIbge, c.buscaIbge);
}

QWidget* MontaContato(const ControlesContato& c, bool comSite)
{
    auto* contato = new QWidget;
    GradeCampos g(contato);
    g.campo(QStringLiteral("DDD"), c.ddd1);
    g.campo(QStringLiteral("Telefone 1"), c.telefone1);
    g.campo(QStringLiteral("DDD"), c.ddd2);
    g.campo(QStringLiteral("Telefone 2"), c.telefone2);
    g.campo(QStringLiteral("Caixa postal"), c.caixaPostal);
    g.campo(QStringLiteral("Estado caixa postal"), c.estadoCaixaPostal);
    g.campo(QStringLiteral("Cep caixa postal"), c.cepCaixaPostal);
    g.campo(QStringLiteral("Email"), c.email);
    g.campo(QStringLiteral("Website"), c.site)->setVisible(comSite);
    c.site->setVisible(comSite);
    return contato;
}

RespostasContribuinte::RespostasContribuinte()
    : optIPI_Sim(Opcao(QStringLiteral("optIPI_Sim"), QStringLiteral("Sim"))),
      optIPI_Nao(Opcao(QStringLiteral("optIPI_Nao"), QStringLiteral("Não"))),
      optICMS_Sim(Opcao(QStringLiteral("optICMS_Sim"), QStringLiteral("Sim"))),
      optICMS_Nao(Opcao(QStringLiteral("optICMS_Nao"), QStringLiteral("Não"))),
      optISS_Sim(Opcao(QStringLiteral("optISS_Sim"), QStringLiteral("Sim"))),
      optISS_Nao(Opcao(QStringLiteral("optISS_Nao"), QStringLiteral("Não")))
{
}

void RespostasContribuinte::adiciona(GradeCampos& g) const
{
    for (auto [pergunta, sim, nao] :
         {std::tuple{"É contribuinte do IPI?", optIPI_Sim, optIPI_Nao},
          std::tuple{"É contribuinte do ICMS?", optICMS_Sim, optICMS_Nao},
          std::tuple{"É contribuinte do ISS?", optISS_Sim, optISS_Nao}}) {
        auto* par = new QWidget;
        auto* linha = new QHBoxLayout(par);
        linha->setContentsMargins(0, 0, 0, 0);
        linha->addWidget(sim);
        linha->addWidget(nao);
        g.campo(QString::fromUtf8(pergunta), par, {}, true);
    }
}

void RespostasContribuinte::mostra(bool ipi, bool icms, bool iss) const
{
    (ipi ? optIPI_Sim : optIPI_Nao)->setChecked(true);
    (icms ? optICMS_Sim : optICMS_Nao)->setChecked(true);
    (iss ? optISS_Sim : optISS_Nao)->setChecked(true);
}
