/*
 * Supplies the draft-backed side of the establishments window: the overrides list, check, save and
 * remove rows of rascunho_.estabelecimentos, which is shared by reference with the wizard. A row
 * is known by its position in that vector plus PrimeiroRetido, so linhas() gives out the codes and
 * salva, exclui and outros turn them back into positions. pagina2_ is both the source of the head
 * office's data and the page whose CNPJ box is locked while rows exist. lblCNPJ and lblMatriz have
 * to be set before the window is activated, because aoAtivar and outros read them.
 */
#include "frmNovaEmpresa2a.h"

#include "PaginasTervano.h"
#include "company/comum/Campos.h"
#include "company/comum/DadosEmpresa.h"
#include "company/comum/ReceitaLucroPresumido.h"
#include "company/editores/frmEdFiliais.h"
#include "core/interface/Mensagens.h"
#include "core/interface/mod_Formatacao.h"
#include "core/programa/DocumentoFiscal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

// Held rows are numbered from this code on, apart from the stored rows' codes.
constexpr int PrimeiroRetido = 1000000000;

} // namespace

frmNovaEmpresa2a::frmNovaEmpresa2a(RascunhoNovaEmpresa& rascunho, frmNovaEmpresa2& pagina2,
                                   QWidget* parent)
    : JanelaEstabelecimentos(parent), lblCNPJ(Rotulo(QStringLiteral("lblCNPJ"))),
      lblMatriz(Rotulo(QStringLiteral("lblMatriz"), QStringLiteral("lblVerifica"))),
      rascunho_(rascunho), pagina2_(pagina2), lucro_(ProgramaLucroPresumido(ProgramaAtual()))
{
    setObjectName(QStringLiteral("frmNovaEmpresa2a"));
    // The two hidden labels only carry values in. The initial text of lblMatriz differs from
    // "Matriz", so the window stays open for editing unless the opener changes it.
    lblCNPJ->hide();
    lblMatriz->hide();
    lvwEstabelecimentos->setHeaderLabels(
        {QStringLiteral("Tipo"), QStringLiteral("Estado"), QStringLiteral("Município"),
         QStringLiteral("CGC/TE-CNPJ"), QStringLiteral("Endereço")});
    // activated fires only when the user picks an entry. Code that calls setCurrentIndex must call
    // tipoEscolhido itself, as aoAtivar does, and the reset to -1 in salva leaves the fields
    // alone.
    connect(cboTipo, &QComboBox::activated, this, &frmNovaEmpresa2a::tipoEscolhido);
}

void frmNovaEmpresa2a::aoAtivar()
{
    if (lucro_) {
        // A services company needs its municipal registration, and its state registration only
        // when it pays ICMS; the others need the state registration.
        const bool servicos = rascunho_.classificacao.tipoAtividade == 2;
        const bool semICMS = pagina2_.contribuinte.optICMS_Nao->isChecked();
        PintaObrigatorio(txtInscMunicipal, servicos);
        // For example, activity type 2 with optICMS_Nao checked gives false here, so the state
        // registration is not marked; the same company with ICMS has it marked, unless semFins is
        // set.
        PintaObrigatorio(txtIE, !(servicos && semICMS) && !rascunho_.semFins);
        PintaObrigatorio(txtCNPJ, !rascunho_.semFins);
    } else {
        PintaObrigatorio(txtInscMunicipal, true);
        PintaObrigatorio(txtIE, !rascunho_.semFins);
    }
    // A company that needs no CNPJ types any text of up to 20 characters in the box; Tervano's
    // box then keeps the caret where it is when reached.
    auto* mascara = txtCNPJ->findChild<MascaraCaixaTexto*>();
    mascara->defineFiltro(rascunho_.semFins ? MascaraCaixaTexto::Filtro()
                                            : MascaraCaixaTexto::Filtro(MascaraCNPJKeyPress));
    mascara->defineSelecionaAoEntrar(lucro_ || !rascunho_.semFins);
    // 18 is the length of a punctuated CNPJ: 14 digits and 4 separators.
    txtCNPJ->setMaxLength(rascunho_.semFins ? 20 : 18);
    JanelaEstabelecimentos::aoAtivar();
    // Set after the base class's activation, so these zeros are what the boxes show. In the
    // head-office-only case tipoEscolhido(0) then replaces them.
    if (!lucro_) {
        txtIE->setText(QStringLiteral("0"));
        txtInscMunicipal->setText(QStringLiteral("0"));
    }
    if (lblMatriz->text() != QLatin1String("Matriz"))
        return;
    // The head office only: it is saved from the identification page's data at once.
    cmdIncluir_Click();
    cboTipo->setCurrentIndex(0);
    tipoEscolhido(0);
    cmdSalvar_Click();
    // A successful save has already closed the window through accept() in salva, so it is still
    // visible here only when the save did not go through.
    if (isVisible())
        cmdFechar_Click();
}

bool frmNovaEmpresa2a::aoDescarregar()
{
    // The company's CNPJ cannot change while establishments hang on it.
    if (!rascunho_.semFins)
        pagina2_.txtCNPJ->setEnabled(lvwEstabelecimentos->topLevelItemCount() == 0);
    return true;
}

QVector<LinhaEstabelecimento> frmNovaEmpresa2a::linhas() const
{
    QVector<LinhaEstabelecimento> linhas;
    for (qsizetype i = 0; i < rascunho_.estabelecimentos.size(); ++i) {
        const EstabelecimentoNovaEmpresa& e = rascunho_.estabelecimentos[i];
        if (e.daPagina5)
            continue;
        LinhaEstabelecimento l;
        // The code comes from the position in the draft, not in the returned list, so skipped rows
        // leave gaps. With a daPagina5 row at position 0, the first row listed gets 1000000001,
        // and salva and exclui still reach the right element.
        l.codigo = PrimeiroRetido + int(i);
        l.dados = e;
        linhas.append(l);
    }
    return linhas;
}

QString frmNovaEmpresa2a::inscricaoListada(const LinhaEstabelecimento& linha) const
{
    QString ie = linha.dados.inscricaoEstadual;
    return linha.dados.estado == QLatin1String("RS") ? InscricaoEstadualMostrada(ie)
                                                     : FormataCNPJ(ie);
}

void frmNovaEmpresa2a::tipoEscolhido(int posicao)
{
    // Position 0 is the head office; any other position starts from empty boxes and zeroed
    // registrations.
    if (posicao == 0) {
        txtInscMunicipal->setText(pagina2_.txtIM->text());
        cboEstado->setCurrentIndex(
            cboEstado->findText(pagina2_.cboEmpresa_EstadoLoc->currentText()));
        // The state is chosen before the municipalities are loaded, and the municipality is looked
        // up only afterwards, in the refilled list. findText gives -1 when there is no match,
        // which leaves the box without a choice.
        carregaMunicipios();
        cboMunicipio->setCurrentIndex(cboMunicipio->findText(pagina2_.cboMunicipio->currentText()));
        txtEndereco->setText(pagina2_.txtEmpresa_Logradouro->text());
        txtComplemento->setText(pagina2_.txtEmpresa_Complemento->text());
        txtCNPJ->setText(pagina2_.txtCNPJ->text());
        txtIE->setText(pagina2_.txtIncricaoEstadual->text());
    } else {
        txtIE->setText(QStringLiteral("0"));
        txtInscMunicipal->setText(QStringLiteral("0"));
        cboEstado->setCurrentIndex(-1);
        cboMunicipio->clear();
        for (QLineEdit* c : {txtEndereco, txtComplemento, txtCNPJ})
            c->clear();
    }
}

// The held rows and the rows stored for the CNPJ that match, the row being altered left out.
int frmNovaEmpresa2a::outros(const std::function<bool(const EstabelecimentoNovaEmpresa&)>& igual,
                             int codigo) const
{
    // Altering code 1000000001 skips position 1 of the draft and compares the others. Code 0
    // matches no held row, so nothing is left out, which is how podeFechar counts head offices.
    int n = 0;
    for (qsizetype i = 0; i < rascunho_.estabelecimentos.size(); ++i)
        if (PrimeiroRetido + int(i) != codigo && igual(rascunho_.estabelecimentos[i]))
            ++n;
    for (const LinhaEstabelecimento& l : EstabelecimentosGravados(lblCNPJ->text()))
        if (igual(l.dados))
            ++n;
    return n;
}

bool frmNovaEmpresa2a::salva(const EstabelecimentoNovaEmpresa& e, int codigo)
{
    // The checks run in a fixed order and the first refusal ends the save with the draft
    // untouched. A semFins company skips them all, repeated registrations included.
    if (!rascunho_.semFins) {
        if (!DocumentoValido(txtCNPJ->text(), Documento::CNPJ))
            return falha(QStringLiteral("Por favor, informe corretamente o CNPJ de sua filial."),
                         txtCNPJ);
        if (!lucro_ && e.inscricaoMunicipal.isEmpty() && rascunho_.classificacao.tipoAtividade == 2)
            return falha(QStringLiteral("Por favor, informe corretamente a Inscrição Municipal do "
                                        "estabelecimento."),
                         txtInscMunicipal);
        if (outros([&e](const auto& x) { return x.inscricaoEstadual == e.inscricaoEstadual; },
                   codigo) > 0)
            return falha(QStringLiteral("Já existe uma filial cadastrada nesta empresa utilizando "
                                        "este número de Inscrição Estadual."),
                         txtIE);
        if (outros([&e](const auto& x) { return x.cnpj == e.cnpj; }, codigo) > 0)
            return falha(QStringLiteral("Já existe uma filial cadastrada nesta empresa utilizando "
                                        "este CNPJ."),
                         txtCNPJ);
        if (e.tipo == u'M' && outros([](const auto& x) { return x.tipo == u'M'; }, codigo) > 0)
            return falha(codigo != 0 && !lucro_
                             ? QStringLiteral("Só pode haver um estabelecimento "
                                              "centralizador.")
                             : QStringLiteral("Só pode haver um estabelecimento matriz."),
                         cboTipo);
    }
    // A code from linhas() overwrites its element in place, so the positions of the other rows do
    // not change; a lower code adds a row at the end.
    if (codigo >= PrimeiroRetido)
        rascunho_.estabelecimentos[codigo - PrimeiroRetido] = e;
    else
        rascunho_.estabelecimentos.append(e);
    CarregaIndice();
    // A head office is saved without this message, so the automatic save in aoAtivar shows nothing
    // when it succeeds.
    if (e.tipo == u'F')
        Mensagem(QStringLiteral("Filial salva"), BotoesMensagem::Ok, IconeMensagem::Informacao,
                 QStringLiteral("Aviso"));
    cboTipo->setCurrentIndex(-1);
    cboTipo->setEnabled(false);
    accept();
    return true;
}

bool frmNovaEmpresa2a::exclui(int codigo)
{
    // Later rows move down one position, so codes obtained earlier go stale: after removing
    // 1000000001, the row that was 1000000002 takes its code. linhas() has to be read again before
    // another code is used.
    if (codigo >= PrimeiroRetido)
        rascunho_.estabelecimentos.removeAt(codigo - PrimeiroRetido);
    return true;
}

bool frmNovaEmpresa2a::podeFechar()
{
    if (rascunho_.semFins ||
        outros([](const EstabelecimentoNovaEmpresa& x) { return x.tipo == u'M'; }, 0) > 0)
        return true;
    Mensagem(QStringLiteral("É necessário cadastrar ao menos um estabelecimento matriz."),
             BotoesMensagem::Ok, IconeMensagem::Exclamacao, QStringLiteral("Aviso"));
    if (lucro_ && lvwEstabelecimentos->isEnabled())
        lvwEstabelecimentos->setFocus();
    return false;
}
