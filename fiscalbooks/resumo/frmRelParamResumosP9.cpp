/*
 * Builds the last dialog of the chain, gathers what the three pages hold and hands it to a summary
 * window created by name. The tax option shows and checks its matching model, and
 * janelaEscolhida() turns that pair into the window's name. The establishment code comes from the
 * search or from the program's current one, and each change of it triggers a lookup of the name in
 * the database. exibe() has the dates checked first, then collects the values, creates the window,
 * passes it the values and the model before showing it, and accepts so that the earlier pages
 * close too.
 */
#include "frmRelParamResumosP9.h"

#include "CaixasResumo.h"
#include "books/telas/ControlesLivro.h"
#include "core/banco/ExecutaSQL.h"
#include "core/buscas/BuscaGenerica.h"
#include "core/interface/BotaoDaGeracao.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/ConferenciaValor.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/interface/MesDoPeriodo.h"
#include "core/interface/NumeroDaCaixa.h"
#include "core/interface/OrdemDeLeitura.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/TeclasControle.h"
#include "core/programa/EstadoPrograma.h"
#include "core/relatorio/TextoRelatorio.h"
#include "frmRelParamResumo02.h"
#include "frmRelatoriosResumo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Pads with a zero to two digits for the numbered control names, 1 becoming "01"; a longer number
// is kept whole.
QString Dois(int i)
{
    return QString::number(i).rightJustified(2, u'0');
}

} // namespace

frmRelParamResumosP9::frmRelParamResumosP9(frmRelParamResumo02* credito)
    : FormularioDialogo(credito), credito_(credito)
{
    setObjectName(u"frmRelParamResumosP9"_s);
    // The chain's pages open one over the other, centred over the main window.
    CentralizaJanela(this);
    setWindowTitle(u"Relatórios - Parâmetros"_s);

    auto* parametros = new QGroupBox(u"Parâmetros"_s);
    parametros->setObjectName(u"fraParamRelatorios"_s);
    txtEstabelecimento = Nomeado(new QLineEdit, u"txtEstabelecimento"_s);
    // Disabled, so the user cannot type a code: it is set by the search or at the end of this
    // constructor.
    txtEstabelecimento->setEnabled(false);
    cmdBuscaEstabelecimento = new QPushButton(u"..."_s);
    cmdBuscaEstabelecimento->setObjectName(u"cmdBuscaEstabelecimento"_s);
    txtEstabelecimentoNome = Nomeado(new QLineEdit, u"txtEstabelecimentoNome"_s);
    txtEstabelecimentoNome->setReadOnly(true);
    txtUltimaPaginaImpressa = Nomeado(new QLineEdit, u"txtUltimaPaginaImpressa"_s);
    txtUltimaPaginaImpressa->setText(u"0"_s);
    // A page number of up to nine digits: the summary's sheet is that number + 1.
    txtUltimaPaginaImpressa->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"\\d{0,9}"_s), this));
    // The upper limit agrees with the validator's nine digits, and adding 1 for the sheet number
    // gives 1000000000 at most, which still fits a 32-bit int.
    ConfereContagem(txtUltimaPaginaImpressa, 0, 999'999'999);
    auto* gp = new QGridLayout(parametros);
    gp->addWidget(new QLabel(u"Estabelecimento"_s), 0, 0);
    gp->addWidget(new QLabel(u"Nome"_s), 0, 2);
    gp->addWidget(txtEstabelecimento, 1, 0);
    gp->addWidget(cmdBuscaEstabelecimento, 1, 1);
    gp->addWidget(txtEstabelecimentoNome, 1, 2);
    gp->addWidget(new QLabel(u"Última Página Impressa"_s), 2, 0);
    gp->addWidget(txtUltimaPaginaImpressa, 3, 0);
    gp->setColumnStretch(2, 1);

    auto* periodo = new QGroupBox(u"Período de Impressão"_s);
    periodo->setObjectName(u"fraPeriodo"_s);
    txtDataIni = CaixaData(u"txtDataIni"_s, this, u"Data Inicial"_s);
    txtDataFim = CaixaData(u"txtDataFim"_s, this, u"Data Final"_s);
    cboMeses = CaixaMeses(u"cboMeses"_s);
    auto* gper = new QGridLayout(periodo);
    gper->addWidget(new QLabel(u"Data Inicial"_s), 0, 0);
    gper->addWidget(new QLabel(u"Data Final"_s), 0, 1);
    gper->addWidget(new QLabel(u"Pelo mês"_s), 0, 2);
    gper->addWidget(txtDataIni, 1, 0);
    gper->addWidget(txtDataFim, 1, 1);
    gper->addWidget(cboMeses, 1, 2);

    auto* registros = new QGroupBox(u"Registro"_s);
    registros->setObjectName(u"fraRegistros"_s);
    optRegEntradas = Nomeado(new QRadioButton(u"Resumo ICMS"_s), u"optRegEntradas"_s);
    optResumoP8 = Nomeado(new QRadioButton(u"Resumo IPI"_s), u"optResumoP8"_s);
    auto* lr = new QVBoxLayout(registros);
    lr->addWidget(optRegEntradas);
    lr->addWidget(optResumoP8);
    fraModelos = new QGroupBox(u"Modelo"_s);
    fraModelos->setObjectName(u"fraModelos"_s);
    // The model buttons start without captions; escolheResumo() sets them when the first tax
    // option is checked below.
    opt1 = Nomeado(new QRadioButton(QString()), u"opt1"_s);
    opt2 = Nomeado(new QRadioButton(QString()), u"opt2"_s);
    auto* lm = new QVBoxLayout(fraModelos);
    lm->addWidget(opt1);
    lm->addWidget(opt2);

    auto* saldo = new QGroupBox(u"Apuração do Saldo ( Discriminar)"_s);
    saldo->setObjectName(u"Frame1"_s);
    txtDeducoes01 = Nomeado(new QLineEdit, u"txtDeducoes01"_s);
    txtDeducoesValor01 = CaixaValorResumo(u"txtDeducoesValor01"_s);
    txtImpostoRecolher013 = CaixaValorResumo(u"txtImpostoRecolher013"_s);
    auto* rotuloRecolher = new QLabel(u"Imposto a recolher"_s);
    auto* gs = new QGridLayout(saldo);
    gs->addWidget(new QLabel(u"Deduções:"_s), 0, 0);
    gs->addWidget(txtDeducoes01, 0, 1);
    gs->addWidget(new QLabel(u"Valor:"_s), 0, 2);
    gs->addWidget(txtDeducoesValor01, 0, 3);
    gs->addWidget(rotuloRecolher, 1, 2);
    gs->addWidget(txtImpostoRecolher013, 1, 3);
    gs->setColumnStretch(1, 1);
    // Label and box are hidden together, but the box still exists because valores() reads it.
    rotuloRecolher->hide();
    txtImpostoRecolher013->hide();

    auto* info = new QGroupBox(u"Informações complementares ( Discriminar)"_s);
    info->setObjectName(u"Frame2"_s);
    auto* gi = new QGridLayout(info);
    gi->addWidget(new QLabel(u"Número"_s), 0, 0);
    gi->addWidget(new QLabel(u"Data"_s), 0, 1);
    gi->addWidget(new QLabel(u"Valor"_s), 0, 2);
    gi->addWidget(new QLabel(u"Órgão arrecadador"_s), 0, 3);
    gi->addWidget(new QLabel(u"Data da Entrega"_s), 0, 4);
    gi->addWidget(new QLabel(u"Local da Entrega (Banco/Repartição)"_s), 0, 5);
    // Index i is named and placed as i + 1, below the headings in grid row 0: index 0 makes
    // txtNumero01 in row 1, index 2 makes txtNumero03 in row 3.
    for (int i = 0; i < 3; ++i) {
        txtNumero[i] = Nomeado(new QLineEdit, u"txtNumero"_s + Dois(i + 1));
        txtData[i] = CaixaData(u"txtData"_s + Dois(i + 1), this, QString());
        txtInformacoesValor[i] = CaixaValorResumo(u"txtInformacoesValor"_s + Dois(i + 1));
        txtOrgaoArrecadador[i] = Nomeado(new QLineEdit, u"txtOrgaoArrecadador"_s + Dois(i + 1));
        gi->addWidget(txtNumero[i], i + 1, 0);
        gi->addWidget(txtData[i], i + 1, 1);
        gi->addWidget(txtInformacoesValor[i], i + 1, 2);
        gi->addWidget(txtOrgaoArrecadador[i], i + 1, 3);
    }
    txtDataEntrega01 = CaixaData(u"txtDataEntrega01"_s, this, QString());
    txtLocalEntrega = Nomeado(new QLineEdit, u"txtLocalEntrega"_s);
    txtInfomacaoObservacao = Nomeado(new QLineEdit, u"txtInfomacaoObservacao"_s);
    // Delivery date and place exist once, beside the first guide. The observation takes row 4,
    // under the three guides, and spans columns 1 to 5.
    gi->addWidget(txtDataEntrega01, 1, 4);
    gi->addWidget(txtLocalEntrega, 1, 5);
    gi->addWidget(new QLabel(u"Observação"_s), 4, 0);
    gi->addWidget(txtInfomacaoObservacao, 4, 1, 1, 5);

    // Alt+V goes back, Alt+E shows the summary.
    cmdVoltar = Nomeado(new QPushButton(u"<<&Voltar"_s), u"cmdVoltar"_s);
    cmdExibir = BotaoDaGeracao(u"cmdExibir"_s, u"Exibir"_s);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdVoltar);
    botoes->addWidget(cmdExibir);

    auto* meio = new QHBoxLayout;
    meio->addWidget(registros);
    meio->addWidget(fraModelos);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TituloResumo(u"Relatório Resumo P8/P9 - Apuração/Informações"_s));
    layout->addWidget(parametros);
    layout->addWidget(periodo);
    layout->addLayout(meio);
    layout->addWidget(saldo);
    layout->addWidget(info);
    layout->addLayout(botoes);

    // Tab runs in reading order, as in every window; the dialog opens in the deduction, the first
    // box typed in. Enter goes on to the summary, not back.
    txtDeducoes01->setFocus();
    cmdExibir->setDefault(true);

    // Switching options toggles both buttons, so the slot runs twice for one change. It reads the
    // buttons' present state and takes no argument, so the second run ends in the same result.
    connect(optRegEntradas, &QRadioButton::toggled, this, [this] { escolheResumo(); });
    connect(optResumoP8, &QRadioButton::toggled, this, [this] { escolheResumo(); });
    connect(txtEstabelecimento, &QLineEdit::textChanged, this,
            [this] { mostraNomeEstabelecimento(); });
    connect(cmdBuscaEstabelecimento, &QPushButton::clicked, this,
            [this] { buscaEstabelecimento(); });
    LigaMesAoPeriodo(cboMeses, txtDataIni, txtDataFim,
                     [this](int indice) { PeriodoDoMes(indice, txtDataIni, txtDataFim); });
    // The credit page's own constant is used, so its proximo() sees a result other than Accepted
    // and that page stays open.
    connect(cmdVoltar, &QPushButton::clicked, this, [this] { done(frmRelParamResumo02::Voltou); });
    connect(cmdExibir, &QPushButton::clicked, this, [this] { exibe(); });
    // Closed by its window's button it is unloaded; "<<Voltar" keeps it.
    connect(this, &QDialog::finished, this, [this](int resultado) {
        // The accept() in exibe() also arrives here, so the page is deleted after the summary was
        // shown, once control is back in the event loop.
        if (resultado != frmRelParamResumo02::Voltou)
            deleteLater();
    });

    // These lines must stay after the connect() calls: checking the option runs escolheResumo(),
    // which prepares the model buttons, and setting the code runs the name lookup.
    optRegEntradas->setChecked(true);
    // With 0 the box stays empty, and exibe() returns without showing anything until an
    // establishment is chosen.
    if (CodEstabelecimentoAtual != 0)
        txtEstabelecimento->setText(QString::number(CodEstabelecimentoAtual));
}

// Leaves visible just the model that belongs to the checked tax, P9 for ICMS and P8 for IPI, and
// checks it, so that janelaEscolhida() finds a complete pair. With neither tax checked, both
// models are hidden and their box is disabled.
void frmRelParamResumosP9::escolheResumo()
{
    const bool icms = optRegEntradas->isChecked();
    const bool ipi = optResumoP8->isChecked();
    opt1->setText(u"Modelo - P9"_s);
    opt2->setText(u"Modelo - P8"_s);
    opt1->setVisible(icms);
    opt2->setVisible(ipi);
    // The two model buttons share a parent, so Qt's auto-exclusion unchecks the other one.
    if (icms)
        opt1->setChecked(true);
    else if (ipi)
        opt2->setChecked(true);
    fraModelos->setEnabled(icms || ipi);
}

void frmRelParamResumosP9::mostraNomeEstabelecimento()
{
    // Cleared before the early return and the query, so the previous establishment's name does not
    // remain beside an empty code or after a database failure.
    txtEstabelecimentoNome->clear();
    const QString codigo = txtEstabelecimento->text();
    if (codigo.isEmpty())
        return;
    SemFalhaBanco([&] {
        // The code is matched together with the current company, so a person of another company
        // with the same code is not taken.
        txtEstabelecimentoNome->setText(
            ValorSQL(ConexaoBanco,
                     u"SELECT DsPessoa FROM CGePessoa WHERE CdPessoa = ? AND CodEmpresa = ?"_s,
                     {codigo, CodEmpresaAtual})
                .toString());
    });
}

void frmRelParamResumosP9::buscaEstabelecimento()
{
    CarregaBuscaGenerica(ConexaoBanco, u"CdPessoa, DsPessoa"_s,
                         u"TipoRelCom = 'ESTA' AND CodEmpresa = ?"_s,
                         u"DsPessoa COLLATE portugues"_s, u"CgePessoa"_s, u"Estabelecimentos"_s, 2,
                         {CodEmpresaAtual});
    // The search hands its choice over in CodigoSelecionado and not as a return value, so it is
    // read right after the call. Setting a different text fires textChanged, which fills in the
    // name.
    txtEstabelecimento->setText(CodigoSelecionado);
}

ValoresResumo frmRelParamResumosP9::valores() const
{
    ValoresResumo v;
    // The credit page calls the debit page in turn, so after this line the fields of both are in v
    // and this page adds its own.
    credito_->preenche(v);
    v.empresa = CodEmpresaAtual;
    v.estabelecimento = txtEstabelecimento->text();
    // The dates are passed on as the text in the boxes. exibe() has them checked before it calls
    // this method; any other caller gets whatever was typed.
    v.dataInicial = txtDataIni->text();
    v.dataFinal = txtDataFim->text();
    v.ultimaPaginaImpressa = ContagemDaCaixa(txtUltimaPaginaImpressa);
    v.deducao = txtDeducoes01->text();
    v.valorDeducao = CentavosDigitados(txtDeducoesValor01);
    v.impostoRecolher = CentavosDigitados(txtImpostoRecolher013);
    // The four guide arrays run in parallel: index 0 of number, date, value and office is the
    // first row of boxes, and so on.
    v.guiaNumero = TextosDasCaixas(txtNumero);
    v.guiaData = TextosDasCaixas(txtData);
    v.guiaValor = CentavosDasCaixas(txtInformacoesValor);
    v.guiaOrgao = TextosDasCaixas(txtOrgaoArrecadador);
    v.dataEntrega = txtDataEntrega01->text();
    v.localEntrega = txtLocalEntrega->text();
    v.observacao = txtInfomacaoObservacao->text();
    return v;
}

// Tax and model must agree, as ICMS with P9; any other state gives an empty name, which exibe()
// treats as nothing to show. The last two characters matter as well, since exibe() takes the model
// from them.
QString frmRelParamResumosP9::janelaEscolhida() const
{
    if (optRegEntradas->isChecked() && opt1->isChecked())
        return u"frmRelatoriosResumoP9"_s;
    if (optResumoP8->isChecked() && opt2->isChecked())
        return u"frmRelatoriosResumoP8"_s;
    return {};
}

void frmRelParamResumosP9::exibe()
{
    // Checked before anything is collected or created; on failure the dialog stays open with its
    // boxes as they are.
    if (!DatasConferidas({txtDataIni, txtDataFim}))
        return;
    const ValoresResumo v = valores();
    const QString nome = janelaEscolhida();
    if (v.estabelecimento.isEmpty() || nome.isEmpty())
        return;
    // Without a window the method ends before accept(), so the chain stays open and keeps what was
    // typed.
    QWidget* janela = CriaJanelaDisponivel(nome);
    if (!janela)
        return;
    // JanelaResumo is a plain C++ interface, not a QObject, hence dynamic_cast. The values must
    // arrive before the window is shown, because it calculates its summary once, on its first
    // activation.
    if (auto* resumo = dynamic_cast<JanelaResumo*>(janela))
        resumo->defineValores(v);
    // "frmRelatoriosResumoP9" gives "P9". The window compares this label with its own model and
    // builds no summary unless they are equal, so the label too must be set before showing.
    if (auto* rotulo = janela->findChild<QLabel*>(u"lblRelatorio"_s))
        rotulo->setText(nome.right(2));
    MostraJanela(janela, true);
    // The book was shown: the chain of pages closes with it.
    accept();
}
