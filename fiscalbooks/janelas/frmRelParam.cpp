/*
 * Collects the parameters of a fiscal book and opens the window that shows it. The choice of
 * register decides which model options are visible, and register and model together give the short
 * code, such as P1A, that picks the window. exibe gathers everything into a ParametrosLivro,
 * completes the kept lines, creates the window by name and passes it the parameters before showing
 * it. The summary button takes a shorter path, open only to the ICMS and IPI assessments. The
 * connection, company and establishment are program-wide state.
 */
#include "frmRelParam.h"
#include "LinhasComProgresso.h"

#include "books/telas/ControlesLivro.h"
#include "company/cadastros/BarraCadastro.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/BotaoDaGeracao.h"
#include "core/interface/ConferenciaValor.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/interface/Mensagens.h"
#include "core/interface/MesDoPeriodo.h"
#include "core/interface/NumeroDaCaixa.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/TeclasControle.h"
#include "core/programa/EstadoPrograma.h"
#include "core/relatorio/TextoRelatorio.h"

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

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// This helper and the three after it set the object name, which findChild and other lookups by
// name depend on. The widgets have no parent until a layout takes them in.
QLineEdit* Caixa(const QString& nome)
{
    auto* c = new QLineEdit;
    c->setObjectName(nome);
    return c;
}

QRadioButton* Opcao(const QString& nome, const QString& texto)
{
    auto* o = new QRadioButton(texto);
    o->setObjectName(nome);
    return o;
}

QPushButton* Botao(const QString& nome, const QString& texto)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(nome);
    return b;
}

QGroupBox* Quadro(const QString& nome, const QString& titulo)
{
    auto* q = new QGroupBox(titulo);
    q->setObjectName(nome);
    return q;
}

// The window the model opens, by its registered name.
QString JanelaDoModelo(const QString& modelo)
{
    // P9 and P8 have windows of their own; the register models P1, P1Alt, P1A, P2 and P2A share
    // frmRelatorios, which tells them apart by the parameters it is given.
    if (modelo == u"P9"_s)
        return u"frmRelatoriosP9"_s;
    if (modelo == u"P8"_s)
        return u"frmRelatoriosP8"_s;
    return u"frmRelatorios"_s;
}

} // namespace

frmRelParam::frmRelParam(QWidget* parent) : Formulario(parent)
{
    setObjectName(u"frmRelParam"_s);
    setWindowTitle(u"Relatórios - Parâmetros"_s);

    fraParamRelatorios = Quadro(u"fraParamRelatorios"_s, u"Parâmetros"_s);
    txtEstabelecimento = Caixa(u"txtEstabelecimento"_s);
    // Disabled, so the code changes only through setText, as in aoCarregar.
    txtEstabelecimento->setEnabled(false);
    txtEstabelecimentoNome = Caixa(u"txtEstabelecimentoNome"_s);
    txtEstabelecimentoNome->setReadOnly(true);
    txtUltimaPaginaImpressa = Caixa(u"txtUltimaPaginaImpressa"_s);
    // A page number of up to nine digits: the book windows add 1 to it.
    txtUltimaPaginaImpressa->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"\\d{0,9}"_s), this));
    // Keeps the count within nine digits, so adding 1 to it gives at most 1,000,000,000, which an
    // int can hold.
    ConfereContagem(txtUltimaPaginaImpressa, 0, 999'999'999);
    auto* parametros = new QGridLayout(fraParamRelatorios);
    parametros->addWidget(new QLabel(u"Estabelecimento"_s), 0, 0);
    parametros->addWidget(new QLabel(u"Nome"_s), 0, 1);
    parametros->addWidget(txtEstabelecimento, 1, 0);
    parametros->addWidget(txtEstabelecimentoNome, 1, 1);
    parametros->addWidget(new QLabel(u"Última Página Impressa"_s), 2, 0);
    parametros->addWidget(txtUltimaPaginaImpressa, 3, 0);
    parametros->setColumnStretch(1, 1);

    fraPeriodo = Quadro(u"fraPeriodo"_s, u"Período de Impressão"_s);
    txtDataIni = CaixaData(u"txtDataIni"_s, this, u"Data Inicial"_s);
    txtDataFim = CaixaData(u"txtDataFim"_s, this, u"Data Final"_s);
    cboMeses = CaixaMeses(u"cboMeses"_s);
    auto* periodo = new QGridLayout(fraPeriodo);
    periodo->addWidget(new QLabel(u"Data Inicial"_s), 0, 0);
    periodo->addWidget(new QLabel(u"Data Final"_s), 0, 1);
    periodo->addWidget(new QLabel(u"Pelo mês"_s), 0, 2);
    periodo->addWidget(txtDataIni, 1, 0);
    periodo->addWidget(txtDataFim, 1, 1);
    periodo->addWidget(cboMeses, 1, 2);

    fraRegistros = Quadro(u"fraRegistros"_s, u"Registro"_s);
    optRegEntradas = Opcao(u"optRegEntradas"_s, u"Registro de Entradas"_s);
    optRegSaidas = Opcao(u"optRegSaidas"_s, u"Registro de Saídas"_s);
    optRegEntradasP9 = Opcao(u"optRegEntradasP9"_s, u"Apuração do ICMS"_s);
    optRegEntradasSaidasP8 = Opcao(u"optRegEntradasSaidasP8"_s, u"Apuração do IPI"_s);
    auto* registros = new QVBoxLayout(fraRegistros);
    // These four get fraRegistros as parent and the model options get fraModelos. Radio buttons
    // exclude each other per parent, so one register and one model can be checked at the same
    // time.
    for (QRadioButton* o : {optRegEntradas, optRegSaidas, optRegEntradasP9, optRegEntradasSaidasP8})
        registros->addWidget(o);

    fraModelos = Quadro(u"fraModelos"_s, u"Modelo"_s);
    // Stays disabled until escolheRegistro has given the options their texts and checked one of
    // them.
    fraModelos->setEnabled(false);
    opt1 = Opcao(u"opt1"_s, QString());
    opt2 = Opcao(u"opt2"_s, QString());
    optP1Alternativo = Opcao(u"optP1Alternativo"_s, QString());
    optP9 = Opcao(u"optP9"_s, QString());
    optP8 = Opcao(u"optP8"_s, QString());
    optP9->hide();
    optP8->hide();
    auto* modelos = new QGridLayout(fraModelos);
    modelos->addWidget(opt1, 0, 0);
    modelos->addWidget(optP1Alternativo, 0, 1);
    modelos->addWidget(opt2, 1, 0);
    modelos->addWidget(optP9, 2, 0);
    modelos->addWidget(optP8, 3, 0);

    cmdManual = Botao(u"cmdManual"_s, u"Ajuda/Vídeo"_s);
    cmdResumoIcms = Botao(u"cmdResumoIcms"_s, u"Resumo da Apuração"_s);
    // The summary button appears only with the assessment books; its place is kept from the start
    // so the window is wide enough for all four buttons once it shows.
    QSizePolicy reserva = cmdResumoIcms->sizePolicy();
    // sizePolicy() returns a copy, so the change counts only after setSizePolicy puts it back.
    reserva.setRetainSizeWhenHidden(true);
    cmdResumoIcms->setSizePolicy(reserva);
    cmdResumoIcms->hide();
    cmdTermos = Botao(u"cmdTermos"_s, u"Termo de Abert/Encer."_s);
    cmdExibir = BotaoDaGeracao(u"cmdExibir"_s, u"Exibir"_s);

    auto* titulo = new QLabel(u"Relatórios - Parâmetros"_s);
    QFont fonte = titulo->font();
    fonte.setPointSize(14);
    fonte.setBold(true);
    titulo->setFont(fonte);
    auto* meio = new QHBoxLayout;
    meio->addWidget(fraRegistros);
    meio->addWidget(fraModelos);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {cmdManual, cmdResumoIcms, cmdTermos, cmdExibir})
        botoes->addWidget(b);
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(titulo);
    tudo->addWidget(fraParamRelatorios);
    tudo->addWidget(fraPeriodo);
    tudo->addLayout(meio);
    tudo->addLayout(botoes);

    // Moving from one register to another toggles two buttons, one off and one on. Only the one
    // switched on acts, so the options are set up once, for the new register.
    for (QRadioButton* o : {optRegEntradas, optRegSaidas, optRegEntradasP9, optRegEntradasSaidasP8})
        connect(o, &QRadioButton::toggled, this, [this](bool marcada) {
            if (marcada)
                escolheRegistro();
        });
    // Choosing a month fills both dates, which can still be edited; the focus then goes to the
    // final date.
    LigaMesAoPeriodo(cboMeses, txtDataIni, txtDataFim, [this](int indice) {
        PeriodoDoMes(indice, txtDataIni, txtDataFim);
        txtDataFim->setFocus();
    });
    // Fires on setText too, so the name follows a code set by the program.
    connect(txtEstabelecimento, &QLineEdit::textChanged, this,
            [this] { SemFalhaBanco([this] { mostraNomeEstabelecimento(); }); });
    connect(cmdExibir, &QPushButton::clicked, this, [this] { exibe(); });
    connect(cmdResumoIcms, &QPushButton::clicked, this, [this] { mostraResumo(); });
    connect(cmdTermos, &QPushButton::clicked, this, [] {
        if (QWidget* termos = CriaJanelaDisponivel(u"frmAberturaEncerramento"_s))
            MostraJanela(termos, true);
    });
    connect(cmdManual, &QPushButton::clicked, this,
            [] { MostraAjudaCadastro(u"Livros fiscais geracao"_s); });
}

void frmRelParam::aoCarregar()
{
    txtUltimaPaginaImpressa->setText(u"0"_s);
    optRegEntradas->setChecked(true);
    // setChecked emits toggled only when the state changes. The direct call makes sure the options
    // are set up even if the entries were already checked.
    escolheRegistro();
    // Zero means no current establishment: the box stays empty, and exibe then opens nothing.
    if (CodEstabelecimentoAtual != 0)
        txtEstabelecimento->setText(QString::number(CodEstabelecimentoAtual));
}

void frmRelParam::escolheRegistro()
{
    const bool entradas = optRegEntradas->isChecked();
    const bool saidas = optRegSaidas->isChecked();
    const bool icms = optRegEntradasP9->isChecked();
    const bool ipi = optRegEntradasSaidasP8->isChecked();
    // opt1 and opt2 serve both registers, with texts that change below; the alternative model
    // exists for the entries alone.
    opt1->setVisible(entradas || saidas);
    opt2->setVisible(entradas || saidas);
    optP1Alternativo->setVisible(entradas);
    optP9->setVisible(icms);
    optP8->setVisible(ipi);
    // The texts are for the user only. modeloEscolhido works from the checked buttons, so a new
    // wording here doesn't change the code it returns.
    opt1->setText(saidas ? u"P2"_s : u"P1"_s);
    opt2->setText(saidas ? u"P2A"_s : u"P1A"_s);
    optP1Alternativo->setText(u"P1 (Opcional)"_s);
    optP9->setText(u"P9 - Entradas/Saídas"_s);
    optP8->setText(u"P8 - Entradas/Saídas"_s);
    // Hiding a radio button doesn't uncheck it, so a visible one has to be checked for each
    // register. Going from entries with P1A to exits therefore lands on P2, not P2A.
    if (entradas || saidas)
        opt1->setChecked(true);
    else if (icms)
        optP9->setChecked(true);
    else if (ipi)
        optP8->setChecked(true);
    // Once shown, the summary button stays (it does nothing for the registers).
    if (icms || ipi)
        cmdResumoIcms->show();
    fraModelos->setEnabled(true);
}

void frmRelParam::mostraNomeEstabelecimento()
{
    // Emptied first, so that clearing the code also clears the name.
    txtEstabelecimentoNome->clear();
    const QString codigo = txtEstabelecimento->text();
    if (codigo.isEmpty())
        return;
    txtEstabelecimentoNome->setText(
        ValorSQL(ConexaoBanco,
                 u"SELECT DsPessoa FROM CGePessoa WHERE CdPessoa = ? AND CodEmpresa = ?"_s,
                 {codigo, CodEmpresaAtual})
            .toString());
}

QString frmRelParam::modeloEscolhido() const
{
    // The register is tested before the model because opt1 and opt2 mean different things under
    // each: opt2 gives P1A with the entries and P2A with the exits. An empty string means nothing
    // usable is checked, and exibe stops on it.
    if (optRegEntradasP9->isChecked())
        return optP9->isChecked() ? u"P9"_s : QString();
    if (optRegEntradasSaidasP8->isChecked())
        return optP8->isChecked() ? u"P8"_s : QString();
    if (optRegEntradas->isChecked()) {
        if (opt1->isChecked())
            return u"P1"_s;
        // The code is P1Alt although the button reads P1 (Opcional).
        if (optP1Alternativo->isChecked())
            return u"P1Alt"_s;
        return opt2->isChecked() ? u"P1A"_s : QString();
    }
    if (optRegSaidas->isChecked()) {
        if (opt1->isChecked())
            return u"P2"_s;
        return opt2->isChecked() ? u"P2A"_s : QString();
    }
    return {};
}

ParametrosLivro frmRelParam::parametros() const
{
    ParametrosLivro p;
    p.modelo = modeloEscolhido();
    p.empresa = CodEmpresaAtual;
    // The establishment and both dates travel as the text typed; only the last printed page is
    // turned into a number.
    p.estabelecimento = txtEstabelecimento->text();
    p.dataInicial = txtDataIni->text();
    p.dataFinal = txtDataFim->text();
    p.ultimaPaginaImpressa = ContagemDaCaixa(txtUltimaPaginaImpressa);
    return p;
}

void frmRelParam::exibe()
{
    if (!DatasConferidas({txtDataIni, txtDataFim}))
        return;
    const ParametrosLivro p = parametros();
    // Stops before the lines are completed, so incomplete input doesn't start work on the
    // database.
    if (p.estabelecimento.isEmpty() || p.modelo.isEmpty())
        return;
    // Done before the book's window exists, so the book is opened after the kept lines have been
    // brought up to date. It covers the whole company, not just the establishment or period
    // chosen.
    CompletaLinhasComProgresso(this, ConexaoBanco, p.empresa);
    QWidget* janela = CriaJanelaDisponivel(JanelaDoModelo(p.modelo));
    // No window under that name ends the request here, before anything is set on it.
    if (!janela)
        return;
    // The parameters go in before MostraJanela, so the window already has them when it appears.
    // The cast lets a window that isn't a JanelaLivroFiscal through without them.
    if (auto* livro = dynamic_cast<JanelaLivroFiscal*>(janela))
        livro->defineParametros(p);
    // A label named lblRelatorio, if the window has one, receives the model's code, for example
    // P2A.
    if (auto* rotulo = janela->findChild<QLabel*>(u"lblRelatorio"_s))
        rotulo->setText(p.modelo);
    MostraJanela(janela, true);
}

void frmRelParam::mostraResumo()
{
    // The button remains visible after a return to the entries or exits, so the click has to test
    // the register itself.
    if (!optRegEntradasP9->isChecked() && !optRegEntradasSaidasP8->isChecked())
        return;
    // The summary needs the same completed lines as the books. Neither the dates nor the
    // establishment are checked or passed on here.
    CompletaLinhasComProgresso(this, ConexaoBanco, CodEmpresaAtual);
    if (QWidget* resumo = CriaJanelaDisponivel(u"frmRelParamResumo01"_s))
        MostraJanela(resumo, true);
}
