/*
 * Builds the boxes, timers and rules shared by the entry windows and carries an entry from typing
 * to storage. A window adds its own rows to a Grade and hands it to montaJanela, which arranges
 * everything in one layout. For a save, pedeParcelas fills the instalments of the Gravacao that
 * grava then writes. After a save, grava leaves the note in CodLF and starts the timers, which
 * show a progress bar and then offer to finish that note in the invoice form; encerraOferta ends
 * that cycle from whatever point it has reached.
 */
#include "FormularioLancamento.h"

#include "ApoioJanelas.h"
#include "ConferenciaLancamento.h"
#include "PainelModelos.h"
#include "SituacaoNota.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/ExisteTabela.h"
#include "core/banco/Recordset.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/ConferenciaValor.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/interface/LarguraCaixa.h"
#include "core/interface/Mensagens.h"
#include "core/interface/NumeroDaCaixa.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/SemFalhaBanco.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/TrabalhoDigitado.h"
#include "core/interface/mod_Formatacao.h"
#include "core/numeros/FaixasCampos.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "core/programa/mod_Inicializacao.h"
#include "entries/nucleo/Busca.h"
#include "entries/nucleo/Consumidor.h"
#include "entries/nucleo/Regime.h"
#include "entries/nucleo/Verificacoes.h"
#include "entries/nucleo/VerificacoesLancamento.h"
#include "frmAltLancamentosNew.h"
#include "frmLancamentosParcelas.h"

#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// How often the window checks whether the note of the last save can be offered: the cash form
// alike in the three programs, the general form at Tervano's pace or at the presumed-profit
// programs'.
int IntervaloOferta(const QString& janela)
{
    if (janela == u"frmLancamento"_s)
        return 3500;
    return ProgramaAtual() == Programa::Tervano ? 4000 : 5000;
}

} // namespace

// The name does two jobs: it becomes the object name and it picks the pace of Timer1. Controls
// such as txtData are constructed without a parent, so they belong to the window once they sit in
// a layout installed on it.
FormularioLancamento::FormularioLancamento(const QString& nome, const QString& modalidade,
                                           QWidget* parent)
    : Formulario(parent)
{
    setObjectName(nome);
    MantemAbaixoDoMenu(this);
    txtData = Nomeado(new QLineEdit, u"txtData"_s);
    txtData->setMaxLength(10);
    lblDtaEntradaSaida = Rotulo(u"lblDtaEntradaSaida"_s, u"Data de"_s);
    txtDtaEntradaSaida = Nomeado(new QLineEdit, u"txtDtaEntradaSaida"_s);
    txtDtaEntradaSaida->setMaxLength(10);
    cboHistorico = Nomeado(new QComboBox, u"cboHistorico"_s);
    cboHistorico->setEditable(true);
    // As wide as the stored history, so an imported one is edited whole.
    cboHistorico->lineEdit()->setMaxLength(int(LarguraDaColuna(u"lancamentos", u"historico")));
    txtValor = Nomeado(new QLineEdit, u"txtValor"_s);
    txtNoDoc = Nomeado(new QLineEdit, u"txtNoDoc"_s);
    txtNoDoc->setMaxLength(10);
    txtSerie = Nomeado(new QLineEdit, u"txtSerie"_s);
    txtSerie->setMaxLength(5);
    txtSubSerie = Nomeado(new QLineEdit, u"txtSubSerie"_s);
    txtSubSerie->setMaxLength(5);
    txtCfop = Nomeado(new QLineEdit, u"txtCfop"_s);
    txtCfop->setMaxLength(4);
    imgCFOP = Nomeado(new QPushButton(u"..."_s), u"imgCFOP"_s);
    txtEspecie = Nomeado(new QLineEdit(u"01"_s), u"txtEspecie"_s);
    cmdBuscaEspecie = Nomeado(new QPushButton(u"..."_s), u"cmdBuscaEspecie"_s);
    CriaSituacaoNota(cboSituacaoNota, lblChaveAcesso, txtChaveAcesso);
    cboEstabelecimento = Nomeado(new QComboBox, u"cboEstabelecimento"_s);
    for (QComboBox* lista : {cboHistorico, cboEstabelecimento})
        LarguraDaJanela(lista);
    fraParcelamento = Nomeado(new QGroupBox, u"fraParcelamento"_s);
    optAVista = Nomeado(new QRadioButton(u"À vista"_s), u"optAVista"_s);
    optAPrazo = Nomeado(new QRadioButton(u"A prazo"_s), u"optAPrazo"_s);
    optAVista->setChecked(true);
    auto* parcelas = new QHBoxLayout(fraParcelamento);
    parcelas->addWidget(optAVista);
    parcelas->addWidget(optAPrazo);
    fraParcelamento->hide();
    lvwLancamentos = new QTreeWidget;
    lvwLancamentos->setObjectName(u"lvwLancamentos"_s);
    lvwLancamentos->setRootIsDecorated(false);
    lvwLancamentos->setHeaderLabels(
        {u"Data"_s, u"Histórico"_s, u"Nº Doc."_s, u"Valor"_s, u"Conta"_s});
    lblCLFN = Rotulo(u"lblCLFN"_s, u"lblCLFN"_s);
    lblCLFN->hide();
    lblOpcional = Rotulo(u"lblOpcional"_s, u"Opcional >"_s);
    lblOpcionalSubTitulo = Rotulo(u"lblOpcionalSubTitulo"_s, u"(Impostos, produto por produto)"_s);
    cmdConcluirFiscal = Nomeado(new QPushButton(u"Concluir no Fiscal"_s), u"cmdConcluirFiscal"_s);
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblOpcional, lblOpcionalSubTitulo, cmdConcluirFiscal})
        w->hide();
    prbProgresso = Nomeado(new QProgressBar, u"prbProgresso"_s);
    prbProgresso->setRange(0, 100);
    prbProgresso->hide();
    // montaJanela places whatever these two pointers hold, at first the bare controls; a window
    // that wraps one of them in a row of its own has to change the pointer before that call.
    linhaParcelamento_ = fraParcelamento;
    linhaProgresso_ = prbProgresso;
    // Timer2 moves the bar by 20 each second, Timer1 looks whether the offer is due, and
    // timSomeBotoes withdraws it after 15 seconds. With Timer1 at 3500 ms, the first look comes at
    // 3.5 s with the bar at 60, too early, and the second at 7 s with it at 100, when the offer
    // appears.
    Timer1 = new QTimer(this);
    Timer1->setInterval(IntervaloOferta(nome));
    Timer2 = new QTimer(this);
    Timer2->setInterval(1000);
    timSomeBotoes = new QTimer(this);
    timSomeBotoes->setInterval(15000);
    cmdAltLancamentos = Nomeado(new QPushButton(u"Alterar/Excluir"_s), u"cmdAltLancamentos"_s);
    cmdFechar = Nomeado(new QPushButton(u"&Fechar"_s), u"cmdFechar"_s);
    cmdManual = Nomeado(new QPushButton(u"Ajuda/Vídeo"_s), u"cmdManual"_s);
    txtBuscaParametro = Nomeado(new QLineEdit, u"txtBuscaParametro"_s);
    txtDescricaoParam = Nomeado(new QLineEdit, u"txtDescricaoParam"_s);
    txtDescricaoParam->setReadOnly(true);
    txtDescricaoParam->setFocusPolicy(Qt::NoFocus); // shown, never typed: Tab passes over it
    cmdAbreListaParam = Nomeado(new QPushButton(u">>"_s), u"cmdAbreListaParam"_s);
    cmdFechaListaParam = Nomeado(new QPushButton(u"<Fechar<"_s), u"cmdFechaListaParam"_s);
    cmdAdicionaParametro = Nomeado(new QPushButton(u"+"_s), u"cmdAdicionaParametro"_s);
    cmdAdicionaParametro->setToolTip(u"Adiciona Parâmetro"_s);
    Frame1 = new PainelModelos(modalidade);
    // The lambda puts the reading of the window off until the panel asks for it, so nothing is
    // read from boxes that are still being built here.
    Frame1->modeloDaJanela = [this] { return modeloDaJanela(); };
    Frame1->hide();
    cmdFechaListaParam->hide();

    Teclas(txtData).filtro(MascaraDataKeyPress).enterAvanca(DataValida(txtData)).data(u"Data"_s);
    Teclas(txtDtaEntradaSaida).filtro(MascaraDataKeyPress).data(u"Data de Entrada/Saída"_s);
    Teclas(txtValor).filtro(MascaraValorKeyPress).enterAvanca(ValorAcimaDeZero(txtValor));
    DefineMensagemValor(txtValor, MensagemValorLancamento);
    Teclas(txtSerie).selecionaAoEntrar().enterAvanca();
    Teclas(cboEstabelecimento).enterAvanca();
    // A new document being typed withdraws the offer of the last one.
    Teclas(txtNoDoc).selecionaAoEntrar().enterAvanca().aoEntrar([this] {
        if (ofertaEmCurso())
            encerraOferta();
    });

    // The date mask writes the box itself: the entry/exit date follows every change.
    connect(txtData, &QLineEdit::textChanged, txtDtaEntradaSaida, &QLineEdit::setText);
    // Fewer than four digits become "0000", so "510" is not kept. tomaCfopDigitado lets short
    // codes pass because of this step.
    Teclas(txtCfop).aoSair([this] {
        if (txtCfop->text().size() < 4)
            txtCfop->setText(u"0000"_s);
        else if (LivrosPresumido())
            txtCfop->setText(txtCfop->text().trimmed());
    });
    // textChanged also fires when code sets the text, so a kind taken from the lookup brings in
    // the Consumidor customer just as a typed one does. Other kinds leave the customer alone.
    connect(txtEspecie, &QLineEdit::textChanged, this, [this](const QString& especie) {
        if (especie != u"65"_s && especie != u"02"_s)
            return;
        try {
            defineConsumidor(
                PessoaConsumidor(ConexaoBanco, CodEmpresaAtual, CodEstabelecimentoAtual));
        } catch (const ErroBanco& e) {
            AvisaFalha(u"Não foi possível ler o cliente Consumidor."_s, e.descricao());
        }
    });
    connect(cmdManual, &QPushButton::clicked, this, [this] { AbreAjudaLancamentos(this); });
    connect(imgCFOP, &QPushButton::clicked, this, [this] { escolheCfop(); });
    // The CFOP typed stays in its box and is looked up when the box is left; the lookup (its
    // button or the Down arrow) opens on the typed code.
    txtCfop->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), txtCfop));
    Teclas(txtCfop)
        .saiSe([this] {
            // It starts false, so a read that breaks off before tomaCfopDigitado answers does not
            // count the code as taken.
            bool tomado = false;
            SemFalhaBanco([&] { tomado = tomaCfopDigitado(); });
            return tomado;
        })
        .selecionaAoEntrar()
        .baixoAbre([this] { escolheCfop(); })
        .enterAvanca();
    // The document number takes digits, ":" and ";".
    txtNoDoc->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9:;]*"_s), txtNoDoc));
    connect(cmdBuscaEspecie, &QPushButton::clicked, this, [this] { EscolheEspecie(txtEspecie); });
    // activated fires when the user picks an item, not when code changes the index, so resetting
    // the box does not zero a value. Picking another situation after "02" enables the value box
    // again, but the 0 stays there until it is typed over.
    connect(cboSituacaoNota, &QComboBox::activated, this, [this] {
        const bool cancelada = cboSituacaoNota->currentText().startsWith(u"02"_s);
        if (cancelada)
            txtValor->setText(u"0"_s);
        txtValor->setEnabled(!cancelada);
    });
    // Whether the key is needed depends on both the situation and the kind, so a change of either
    // one runs the same test. currentIndexChanged is used here because it also covers changes made
    // by code.
    connect(cboSituacaoNota, &QComboBox::currentIndexChanged, this,
            [this] { mostraChaveAcesso(); });
    connect(txtEspecie, &QLineEdit::textChanged, this, [this] { mostraChaveAcesso(); });
    // Apostrophes go and letters become capitals: "d'obra" turns into "DOBRA". textEdited does not
    // fire for text set by code, so the rewrite does not call itself, and the box is rewritten
    // only when something changed, since setting the text moves the cursor to the end.
    connect(cboHistorico->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
        QString s = t;
        s.remove(u'\'');
        s = s.toUpper();
        if (s != t)
            cboHistorico->setEditText(s);
    });
    Teclas(cboHistorico).selecionaAoEntrar().enter([this] {
        // A history code typed and confirmed: its text, when exactly one history has it.
        try {
            if (ExisteTabela(ConexaoBanco, u"historico"_s)) {
                Recordset rs;
                rs.open(ConexaoBanco, u"SELECT descricao FROM historico WHERE identificacao = ?"_s,
                        {cboHistorico->currentText()});
                // No match, or several, leaves the typed text as it is. The space added after the
                // description lets the user go on typing the rest of the history.
                if (rs.recordCount() == 1)
                    cboHistorico->setEditText(rs.text(u"descricao"_s) + u" "_s);
            }
        } catch (const ErroBanco& e) {
            AvisaFalha(u"Não foi possível ler o histórico."_s, e.descricao());
        }
        // The cursor goes behind that space, with nothing selected, so the next key adds to the
        // text instead of replacing it.
        cboHistorico->lineEdit()->end(false);
        // Brevant and Orlumo then move on to the next field.
        if (aposHistorico_)
            aposHistorico_->setFocus(Qt::TabFocusReason);
        else if (LivrosPresumido())
            focusNextChild();
    });
    // The register button is made by each window and not here, so it is looked up by its name at
    // the moment of the change. "Continuar" announces the instalments step that pedeParcelas adds
    // before the save.
    connect(optAPrazo, &QRadioButton::toggled, this, [this](bool prazo) {
        if (QPushButton* registrar = findChild<QPushButton*>(u"cmdRegistrar"_s))
            registrar->setText(prazo ? u"&Continuar"_s : u"&Registrar"_s);
    });
    connect(Timer2, &QTimer::timeout, this, [this] {
        prbProgresso->show();
        for (QWidget* linha : linhasGuia_)
            linha->show();
        // Five ticks fill the bar: 20, 40, 60, 80, 100. Timer1 accepts anything above 79, so the
        // offer may already appear at the fourth tick, before this timer stops.
        ContadorProgresso += 20;
        if (ContadorProgresso <= 100)
            prbProgresso->setValue(ContadorProgresso);
        // A full bar ends the progress: the offer of the note takes over, and a save that wrote
        // no note has nothing to offer, so the bar goes at once.
        if (ContadorProgresso >= 100) {
            Timer2->stop();
            if (!CodLF)
                encerraOferta();
        }
    });
    // The offer is due when the last save left a note in CodLF and the bar has reached 80. This
    // timer keeps running after that, so the 15-second timer is started only when idle; starting
    // it again at every look would restart its count, and the offer would never lapse.
    connect(Timer1, &QTimer::timeout, this, [this] {
        const bool devida = CodLF != 0 && ContadorProgresso > 79;
        for (QWidget* w :
             std::initializer_list<QWidget*>{cmdConcluirFiscal, lblOpcional, lblOpcionalSubTitulo})
            w->setVisible(devida);
        if (devida) {
            if (!timSomeBotoes->isActive())
                timSomeBotoes->start();
        } else {
            timSomeBotoes->stop();
        }
    });
    connect(timSomeBotoes, &QTimer::timeout, this, [this] {
        encerraOferta();
        devolveSeta(false);
    });
    // encerraOferta clears the bar and the buttons but not CodLF, cfopDaNota_ or
    // ultimoLancamento_, which is why the note can still be opened after it. Going back to "À
    // vista" also gives the register button its usual caption through the toggled signal.
    connect(cmdConcluirFiscal, &QPushButton::clicked, this, [this] {
        encerraOferta();
        devolveSeta(true);
        optAVista->setChecked(true);
        AbreNotaFiscal(CodLF, cfopDaNota_, ultimoLancamento_, this);
        txtValor->clear();
    });
    // The search opens on the year of the entry date typed here (else on the year being worked).
    connect(cmdAltLancamentos, &QPushButton::clicked, this, [this] {
        QWidget* lista = CriaJanelaDisponivel(u"frmAltLancamentosNew"_s);
        if (!lista)
            return;
        // The year is handed over before the window is shown. An incomplete or invalid date passes
        // nothing on, and the search keeps its own year.
        if (auto* busca = qobject_cast<frmAltLancamentosNew*>(lista))
            if (const QDate data = LeData(txtData->text()); data.isValid())
                busca->buscaNoAno(data.year());
        MostraJanela(lista, false);
    });
    connect(cmdFechar, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdAbreListaParam, &QPushButton::clicked, this, [this] { abrePainel(true); });
    connect(cmdFechaListaParam, &QPushButton::clicked, this, [this] { abrePainel(false); });
    // The filter opens the template panel as soon as the mouse enters the "+" button; the click
    // opens it as well, for a user who reaches the button by keyboard, and then stores the
    // template.
    cmdAdicionaParametro->installEventFilter(this);
    connect(cmdAdicionaParametro, &QPushButton::clicked, this, [this] {
        abrePainel(true);
        Frame1->grava();
    });
    connect(Frame1, &PainelModelos::aplica, this,
            [this](const ModeloLancamento& m, bool duplo) { aplicaModelo(m, duplo); });
    // This runs at every change of the box, so typing "12" looks up "1" first and then "12"; if
    // both exist, the second template is applied over the first.
    connect(txtBuscaParametro, &QLineEdit::textChanged, this,
            [this](const QString& t) { recuperaModelo(t); });
}

// Column 0 takes the label, column 1 the field and column 2 the extra control. linhaAtual is the
// next free row, and each helper moves it on by one after filling its row. The layout has no
// parent until montaJanela nests it in the window's own.
FormularioLancamento::Grade::Grade() : layout(new QGridLayout) {}

void FormularioLancamento::Grade::linha(QWidget* rotulo, QWidget* campo, QWidget* extra)
{
    layout->addWidget(rotulo, linhaAtual, 0);
    layout->addWidget(campo, linhaAtual, 1);
    if (extra)
        layout->addWidget(extra, linhaAtual, 2);
    ++linhaAtual;
}

void FormularioLancamento::Grade::linha(const QString& rotulo, QWidget* campo, QWidget* extra)
{
    linha(new QLabel(rotulo), campo, extra);
}

void FormularioLancamento::Grade::pessoa(QWidget* rotulo, QWidget* caixa, QPushButton* busca,
                                         QPushButton* inclui)
{
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(busca);
    botoes->addWidget(inclui);
    layout->addWidget(rotulo, linhaAtual, 0);
    layout->addWidget(caixa, linhaAtual, 1);
    // The row number goes up in this last call, because the label and the box above must still use
    // the same one.
    layout->addLayout(botoes, linhaAtual++, 2);
}

void FormularioLancamento::Grade::faixa(QLayout* l)
{
    // The strip spans the three columns, so its contents do not follow their widths.
    layout->addLayout(l, linhaAtual++, 0, 1, 3);
}

void FormularioLancamento::linhasDocumento(Grade& g)
{
    g.linha(u"Nº Doc. Fiscal"_s, txtNoDoc);
    // Series and sub-series share a row, so the list of entries keeps its rows on 768 pixels.
    auto* subSerie = new QWidget;
    auto* linhaSubSerie = new QHBoxLayout(subSerie);
    linhaSubSerie->setContentsMargins(0, 0, 0, 0);
    linhaSubSerie->addWidget(new QLabel(u"Sub-Série"_s));
    linhaSubSerie->addWidget(txtSubSerie);
    g.linha(u"Série"_s, txtSerie, subSerie);
    g.linha(u"CFOP"_s, txtCfop, imgCFOP);
    g.linha(u"Espécie"_s, txtEspecie, cmdBuscaEspecie);
}

void FormularioLancamento::linhaChaveAcesso(Grade& g)
{
    g.linha(lblChaveAcesso, txtChaveAcesso);
}

// The display of the key box and the test in grava both ask here, so the key is demanded under the
// same condition that shows its box.
bool FormularioLancamento::exigeChaveAcesso() const
{
    return ExigeChaveAcesso(txtEspecie->text(), cboSituacaoNota->currentText());
}

void FormularioLancamento::mostraChaveAcesso()
{
    MostraChaveAcesso(lblChaveAcesso, txtChaveAcesso, exigeChaveAcesso());
}

// The caller's rows must already be in the Grade, because the shared rows are added below them.
// The layout is installed on the window at the end, and a widget holds one layout, so this runs
// once for each window.
void FormularioLancamento::montaJanela(Grade& g, QPushButton* registrar, const QString& tituloLista,
                                       QLayout* abaixoDaLista, QPushButton* plano, QWidget* rodape,
                                       const QList<QWidget*>& ocultos)
{
    registrar_ = registrar;
    QGridLayout* grade = g.layout;
    // Tight rows leave the list of entries its room on a 768-pixel screen, and the offer's
    // controls keep theirs while hidden, so the window does not grow when the offer comes.
    grade->setVerticalSpacing(2);
    QList<QWidget*> oferta{cmdConcluirFiscal, lblOpcional, lblOpcionalSubTitulo, prbProgresso};
    // The guide rows are read at this point; a row added to linhasGuia_ later would not keep its
    // space while hidden.
    oferta += linhasGuia_;
    for (QWidget* w : oferta) {
        QSizePolicy politica = w->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        w->setSizePolicy(politica);
    }
    // Controls that share a row use the same number, and the last one placed moves it on. Entering
    // with linhaAtual at 12, the payment choice goes in row 12, the register button and
    // cmdConcluirFiscal in 13, the two optional labels in 14, the progress bar in 15 and the
    // template search in 16.
    grade->addWidget(linhaParcelamento_, g.linhaAtual++, 1);
    grade->addWidget(registrar, g.linhaAtual, 1);
    grade->addWidget(cmdConcluirFiscal, g.linhaAtual++, 2);
    grade->addWidget(lblOpcional, g.linhaAtual, 1);
    grade->addWidget(lblOpcionalSubTitulo, g.linhaAtual++, 2);
    grade->addWidget(linhaProgresso_, g.linhaAtual++, 1);
    auto* recupera = new QHBoxLayout;
    recupera->addWidget(new QLabel(u"Buscar Código Reduzido "_s));
    recupera->addWidget(txtBuscaParametro);
    recupera->addWidget(txtDescricaoParam);
    recupera->addWidget(cmdAdicionaParametro);
    recupera->addWidget(cmdAbreListaParam);
    g.faixa(recupera);

    auto* esquerda = new QVBoxLayout;
    esquerda->setSpacing(2);
    esquerda->addWidget(new QLabel(u"Inclusão de lançamentos contábeis e fiscais"_s));
    esquerda->addLayout(grade);
    esquerda->addWidget(new QLabel(tituloLista));
    esquerda->addWidget(lvwLancamentos);
    if (abaixoDaLista)
        esquerda->addLayout(abaixoDaLista);
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(cmdAltLancamentos);
    baixo->addWidget(plano);
    baixo->addWidget(cmdManual);
    baixo->addStretch();
    if (rodape)
        baixo->addWidget(rodape);
    baixo->addWidget(cmdFechar);
    esquerda->addLayout(baixo);
    // These controls are placed so that the window becomes their parent, which lets findChild
    // reach them and destroys them with it. Nothing here hides them, so the caller must have done
    // that.
    for (QWidget* w : ocultos)
        esquerda->addWidget(w);
    // Giving the window to this layout makes it the parent of every control nested below. The side
    // margins stay as the style sets them; the top and bottom ones are cut to 4 to save height.
    auto* tudo = new QHBoxLayout(this);
    const QMargins margens = tudo->contentsMargins();
    tudo->setContentsMargins(margens.left(), 4, margens.right(), 4);
    tudo->addLayout(esquerda);
    tudo->addWidget(Frame1);
    tudo->addWidget(cmdFechaListaParam);
}

void FormularioLancamento::aoCarregar()
{
    lblCLFN->clear();
    iniciaDocumento();
    try {
        // What carrega returns decides whether the panel starts open. If the read throws,
        // abrePainel is not reached and the panel stays as it was.
        abrePainel(Frame1->carrega());
    } catch (const ErroBanco& e) {
        AvisaFalha(u"Não foi possível ler os parâmetros."_s, e.descricao());
    }
}

void FormularioLancamento::recuperaModelo(const QString& codigo)
{
    // The search is limited to the templates under the panel's key, and a code of 0 in the result
    // means that none was found. The description is written after aplicaModelo, so it appears only
    // once the template has been applied.
    try {
        const ModeloLancamento m = BuscaModelo(ConexaoBanco, Frame1->chave(), codigo);
        // A code no template has (one still being typed) replaces nothing the user typed.
        if (!m.codigo) {
            txtDescricaoParam->clear();
            return;
        }
        aplicaModelo(m, false);
        txtDescricaoParam->setText(m.historico);
    } catch (const ErroBanco& e) {
        AvisaFalha(u"Não foi possível ler o parâmetro."_s, e.descricao());
    }
}

void FormularioLancamento::iniciaDocumento()
{
    // Forgetting the accepted CFOP makes the next document look its code up and count it again,
    // even when it is the same as the last one.
    cfopTomado_.clear();
    IniciaDocumento({txtValor, txtNoDoc, txtSerie, txtSubSerie, txtCfop, txtEspecie,
                     cboSituacaoNota, txtChaveAcesso, caixasPessoa()});
}

// Timers, controls and counter are reset together: a counter left above 79 would let Timer1 show
// the offer at its first look after the next save. registrar_ is null until montaJanela has run,
// hence the test.
void FormularioLancamento::encerraOferta()
{
    for (QTimer* t : {Timer1, Timer2, timSomeBotoes})
        t->stop();
    for (QWidget* w : std::initializer_list<QWidget*>{cmdConcluirFiscal, lblOpcional,
                                                      lblOpcionalSubTitulo, prbProgresso})
        w->hide();
    for (QWidget* linha : linhasGuia_)
        linha->hide();
    prbProgresso->setValue(0);
    ContadorProgresso = 0;
    if (registrar_)
        registrar_->setEnabled(true);
}

bool FormularioLancamento::ofertaEmCurso() const
{
    // Any one of the three signs is enough, because Timer2 stops at a full bar while Timer1 and
    // the button may go on.
    return Timer1->isActive() || Timer2->isActive() || cmdConcluirFiscal->isVisible();
}

bool FormularioLancamento::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == cmdAdicionaParametro && evento->type() == QEvent::Enter)
        abrePainel(true);
    return Formulario::eventFilter(objeto, evento);
}

void FormularioLancamento::abrePainel(bool abre)
{
    Frame1->setVisible(abre);
    cmdFechaListaParam->setVisible(abre);
}

void FormularioLancamento::carregaListas()
{
    try {
        // The establishments once per opening, so the user's choice stays; the histories while
        // the history box is empty.
        if (!estabelecimentosLidos_) {
            // The flag is set before the read, so a read that fails is reported once and not
            // repeated at each later call.
            estabelecimentosLidos_ = true;
            PreencheEstabelecimentos(cboEstabelecimento);
            // With no establishment the index is -1, which preencheLancamento stores as an empty
            // branch code.
            cboEstabelecimento->setCurrentIndex(cboEstabelecimento->count() ? 0 : -1);
        }
        if (cboHistorico->currentText().isEmpty()) {
            PreencheHistoricos(cboHistorico);
            // Filling an empty QComboBox makes its first item the current one, so the text is
            // cleared again to keep a history nobody chose out of the entry.
            cboHistorico->setEditText(QString());
        }
    } catch (const ErroBanco& e) {
        AvisaFalha(u"Não foi possível ler as listas da janela."_s, e.descricao());
    }
}

namespace {

// The description of a CFOP code, empty when the table lacks it; a heading of the table has
// capitals among its characters 2 to 5.
QString DescricaoCfop(const QString& codigo)
{
    // The code is compared as a number, so "0512" and "512" find the same row.
    return ValorSQL(ConexaoBanco, u"SELECT descricao FROM cfop WHERE codigo = ?"_s,
                    {codigo.toInt()})
        .toString();
}

bool TituloCfop(const QString& descricao)
{
    // For "Compra" the four characters are "ompr", equal to their small-letter form, so it is an
    // operation; for "COMPRA" they are "OMPR", so it is a heading. An empty description gives
    // false, so tomaCfopDigitado tests for emptiness separately.
    return descricao.mid(1, 4) != descricao.mid(1, 4).toLower();
}

} // namespace

void FormularioLancamento::escolheCfop()
{
    // "0000" is the filler for a missing code and not something to search for, so the lookup then
    // opens empty.
    const QString texto = txtCfop->text() == u"0000"_s ? QString() : txtCfop->text();
    const QString codigo = BuscaCfop(texto);
    try {
        if (!codigo.isEmpty() && !TituloCfop(DescricaoCfop(codigo))) {
            // A code is brought to four digits, "512" becoming "0512". Remembering it in
            // cfopTomado_ keeps tomaCfopDigitado from looking it up and counting it a second time
            // when the box is left.
            txtCfop->setText(codigo.rightJustified(4, u'0'));
            cfopTomado_ = txtCfop->text();
        }
        if (!txtCfop->text().isEmpty())
            ContaUsoCFOP(txtCfop->text());
    } catch (const ErroBanco& e) {
        AvisaFalha(u"Não foi possível ler o CFOP."_s, e.descricao());
    }
}

// True lets the focus leave the box; false comes after the warning, with the text selected so that
// it can be typed over. A database failure is not handled here but goes to the caller.
bool FormularioLancamento::tomaCfopDigitado()
{
    const QString codigo = txtCfop->text().trimmed();
    // A short code becomes "0000" when the box is left.
    if (codigo.size() < 4 || codigo == u"0000"_s || codigo == cfopTomado_)
        return true;
    const QString descricao = DescricaoCfop(codigo);
    if (descricao.isEmpty() || TituloCfop(descricao)) {
        Mensagem(descricao.isEmpty()
                     ? u"O CFOP \"%1\" não existe na tabela de CFOP."_s.arg(codigo)
                     : u"O código \"%1\" é um título da tabela de CFOP, e não uma operação."_s.arg(
                           codigo),
                 BotoesMensagem::Ok, IconeMensagem::Exclamacao, u"Aviso"_s);
        txtCfop->selectAll();
        return false;
    }
    // The code is remembered before it is counted, so if the counting fails, the next attempt to
    // leave the box does not repeat the lookup.
    cfopTomado_ = codigo;
    ContaUsoCFOP(codigo);
    return true;
}

bool FormularioLancamento::pedeParcelas(Gravacao& g, const QString& tipoLancamento)
{
    // Clearing first keeps instalments of an earlier attempt out of an entry now paid at once.
    // True means the save may go on, with or without instalments; cancelling the dialog gives
    // false and puts the focus back on "A prazo".
    g.parcelas.clear();
    if (!optAPrazo->isChecked())
        return true;
    frmLancamentosParcelas dialogo(this);
    dialogo.lblTipoLancamento->setText(tipoLancamento);
    dialogo.lblValorTotal->setText(txtValor->text());
    if (dialogo.exec() != QDialog::Accepted) {
        optAPrazo->setFocus(Qt::OtherFocusReason);
        return false;
    }
    g.parcelas = dialogo.parcelas();
    return true;
}

// It works on a copy because the typed access key is added to the note. A missing or wrong key
// ends the save before anything is written, and when GravaLancamento throws, the boxes keep what
// was typed because they are cleared after it returns.
std::optional<LancamentoGravado> FormularioLancamento::grava(const Gravacao& gravacao)
{
    Gravacao g = gravacao;
    if (g.nota && exigeChaveAcesso()) {
        const std::optional<QString> chave = ChaveAcessoDigitada(txtChaveAcesso);
        if (!chave)
            return std::nullopt;
        g.nota->chaveAcesso = *chave;
    }
    try {
        const LancamentoGravado r = GravaLancamento(ConexaoBanco, g);
        ultimoLancamento_ = r.codigo;
        // Only the note of this save is offered, with its own CFOP.
        CodLF = qint32(r.cdDoc);
        // The CFOP comes from the saved data, since iniciaDocumento below resets its box. The old
        // offer must also end before the timers are started further down, or the new one would be
        // stopped with it.
        cfopDaNota_ = g.lancamento.cfop;
        encerraOferta();
        iniciaDocumento();
        // What stays in the boxes for the next entry (dates, history, accounts) is saved work.
        TrabalhoGravado(this);
        // A cancelled note, situation "02", or an entry without a document number starts no
        // progress and no offer.
        if (g.lancamento.situacaoNota.left(2) != u"02"_s && !g.lancamento.noDoc.isEmpty()) {
            ContadorProgresso = 0;
            Timer2->start();
            Timer1->start();
        }
        return r;
    } catch (const ErroBanco& e) {
        AvisaFalha(u"O lançamento não foi gravado."_s, e.descricao());
        return std::nullopt;
    }
}

// Lists the entries of one account from a date on, newest first, each with the name of its other
// account. With contaOculta 5, debit 5 and credit 30 shows account 30, while debit 12 and credit 5
// shows account 12. soDebito turns the credit half of the filter off. The values must follow the
// order of the question marks, and a failed read goes to the caller.
void FormularioLancamento::atualizaLista(const QDate& desde, int conta, bool soDebito,
                                         int contaOculta)
{
    Recordset rs;
    rs.open(ConexaoBanco,
            u"SELECT l.codigo, l.lancamento, l.historico, l.fornecedor, l.no_doc, l.valor, "
            "p.Descricao FROM lancamentos l LEFT JOIN planoLPSS p ON p.codigo = CASE WHEN "
            "l.codcdebito <> ? THEN l.codcdebito ELSE l.codccredito END AND (p.codEmpresa = ? "
            "OR p.codEmpresa = 0) WHERE l.lancamento >= ? AND (l.codcdebito = ? OR "
            "(l.codccredito = ? AND ? = 0)) AND l.codempresa = ? ORDER BY l.lancamento DESC, "
            "l.codigo DESC"_s,
            {contaOculta, CodEmpresaAtual, desde, conta, conta, soDebito ? 1 : 0, CodEmpresaAtual});
    preencheLista(rs);
}

// Shows the whole month of the given day, oldest first, with the debit account. For 15/02/2024 the
// limits are 01/02/2024 and 29/02/2024, both included: one month forward from the first day, then
// one day back. An invalid date empties the list.
void FormularioLancamento::listaDoMes(const QDate& dia)
{
    if (!dia.isValid()) {
        lvwLancamentos->clear();
        return;
    }
    const QDate inicio(dia.year(), dia.month(), 1);
    Recordset rs;
    rs.open(ConexaoBanco,
            u"SELECT l.codigo, l.lancamento, l.historico, l.fornecedor, l.no_doc, l.valor, "
            "p.Descricao FROM lancamentos l LEFT JOIN planoLPSS p ON p.codigo = l.codcdebito AND "
            "(p.codEmpresa = ? OR p.codEmpresa = 0) WHERE l.codempresa = ? AND l.lancamento "
            ">= ? AND l.lancamento <= ? ORDER BY l.lancamento, l.codigo"_s,
            {CodEmpresaAtual, CodEmpresaAtual, inicio, inicio.addMonths(1).addDays(-1)});
    preencheLista(rs);
}

// Both list queries must return the columns read here under these names. The outer join keeps an
// entry whose account is not in the plan, with an empty last column.
void FormularioLancamento::preencheLista(Recordset& rs)
{
    lvwLancamentos->clear();
    for (; !rs.eof(); rs.moveNext()) {
        auto* item = new QTreeWidgetItem(
            lvwLancamentos,
            {TextoData(rs.field(u"lancamento"_s).toDate()),
             rs.text(u"historico"_s) + u" "_s + rs.text(u"fornecedor"_s),
             rs.text(u"no_doc"_s) + u" "_s, ValorDaLista(rs.field(u"valor"_s).toDouble()),
             rs.text(u"Descricao"_s)});
        // Code 123 is kept as "C123" in the first column's data, the key by which the list
        // functions find a row.
        item->setData(0, Qt::UserRole, u"C"_s + rs.text(u"codigo"_s));
    }
}

// grava does not call these checks, so a window has to run them first and save only on true.
bool FormularioLancamento::conferido(const std::function<QList<Verificacao>()>& verificacoes)
{
    return LancamentoConferido(this, verificacoes, u"Não foi possível conferir o lançamento."_s);
}

void FormularioLancamento::avisaDocumentoRepetido(const QString& documento)
{
    // One entry with the number is accepted, which after a save is the saved one itself; the
    // warning needs a second. It is a notice and undoes nothing.
    if (ContaDocumentos(ConexaoBanco, CodEmpresaAtual, RegimeLancamentos(), documento) > 1)
        Mensagem(u"Existe lançamento em duplicidade sob o Nº Doc. Fiscal: "_s + documento);
}

// Fills the fields that the windows have in common; dates and accounts are left to the caller.
// Trimming the history also removes the space added after a history code.
void FormularioLancamento::preencheLancamento(DadosLancamento& l) const
{
    l.empresa = CodEmpresaAtual;
    l.regime = RegimeLancamentos();
    l.historico = cboHistorico->currentText().trimmed();
    l.valor = ValorDaCaixa(txtValor);
    l.noDoc = txtNoDoc->text();
    l.serie = txtSerie->text();
    l.subserie = txtSubSerie->text();
    l.codfilial = cboEstabelecimento->currentIndex() >= 0
                      ? CodigoFilial(cboEstabelecimento->currentText())
                      : QString();
    // Only the two-digit code at the start of the text is stored, the form grava compares with
    // "02".
    l.situacaoNota = cboSituacaoNota->currentText().left(2);
    l.cfop = txtCfop->text();
}

std::optional<FormularioLancamento::Pessoa>
FormularioLancamento::cadastroPessoa(const QString& janela, const QString& tipo, bool busca,
                                     QComboBox* caixaNome)
{
    QWidget* cadastro = CriaJanelaDisponivel(janela);
    if (!cadastro)
        return std::nullopt;
    // The name of a customer or a supplier reaches the caller's box as it is typed in the
    // register's name box (the register belongs to the company: asked by its named controls).
    auto* nomeNoCadastro = cadastro->findChild<QLineEdit*>(u"txtNome"_s);
    auto* tipoDoCadastro = cadastro->findChild<QLabel*>(u"lblCadastro"_s);
    // The type is read at each change and not once, because the label is filled further down. The
    // box is the receiver of the connection, so the link ends when either window's control is
    // destroyed.
    if (nomeNoCadastro && tipoDoCadastro && caixaNome)
        QObject::connect(nomeNoCadastro, &QLineEdit::textChanged, caixaNome,
                         [caixaNome, tipoDoCadastro](const QString& nome) {
                             const QString tipoAgora = tipoDoCadastro->text();
                             if (tipoAgora == u"CLIE"_s || tipoAgora == u"FORN"_s)
                                 caixaNome->setEditText(nome);
                         });
    if (auto* rotulo = cadastro->findChild<QLabel*>(u"lblCadastro"_s))
        rotulo->setText(tipo);
    // The name is kept before the register opens, since typing there overwrites the box. The
    // chosen code is read after MostraJanela returns, so the register has to be shown modally.
    const QString anterior = caixaNome ? caixaNome->currentText() : QString();
    PreparaCadastroPessoa(busca);
    MostraJanela(cadastro, true);
    const qint64 codigo = PessoaDoCadastro();
    if (!codigo) {
        // Cancelled: the name typed there does not stay in the box.
        if (caixaNome)
            caixaNome->setEditText(anterior);
        return std::nullopt;
    }
    // The name is read again from the table for this company and type, so it is the stored one and
    // not what was last typed. If no such row exists, the person is still returned, with an empty
    // name.
    const QString nome = ValorSQL(ConexaoBanco,
                                  u"SELECT DsPessoa FROM CGePessoa WHERE CdPessoa = ? AND "
                                  "CodEmpresa = ? AND TipoRelCom = ?"_s,
                                  {QString::number(codigo), CodEmpresaAtual, tipo})
                             .toString();
    return Pessoa{codigo, nome};
}
