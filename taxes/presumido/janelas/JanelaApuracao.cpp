/*
 * Runs one window for three taxes, with the definition choosing at construction which boxes, lists
 * and handlers exist. Choosing a period reads the books once and keeps them in creditos_,
 * documentos_ and acumulado_; later edits of the boxes recompute from those kept figures without
 * touching the database. Each computed table passes through mostra(), which adds the slip rows,
 * keeps the result in tabela_ and refreshes the list. Printing and slip generation read tabela_,
 * not the widgets. MontaTabela() has to create the list's rows before mostra() can write into
 * them.
 */
#include "JanelaApuracao.h"

#include "ControlesApuracao.h"
#include "EnderecosImpostos.h"
#include "chart/apoio/JanelasApoio.h"
#include "core/banco/LeituraInstantanea.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/ColunasLista.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/interface/NumeroDaCaixa.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/SemFalhaBanco.h"
#include "core/numeros/NumeroDigitado.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "core/relatorio/TextoRelatorio.h"
#include "frmCalcRaziviv1.h"
#include "frmRelDarfLP.h"
#include "statements/impressao/ImpressaoTela.h"
#include "taxes/presumido/CalculoCSLL.h"
#include "taxes/presumido/CalculoIRPJ.h"
#include "taxes/presumido/CalculoPisCofins.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Tributo = DefinicaoApuracao::Tributo;

namespace {

// The order counts: periodo() takes the chosen index plus one as the quarter's number.
const QStringList Trimestres{u"1º trimestre"_s, u"2º trimestre"_s, u"3º trimestre"_s,
                             u"4º trimestre"_s};

// The bar-code picture of the online DARF calculator's link.
QPixmap FiguraCodigoBarras()
{
    QPixmap figura(96, 28);
    figura.fill(Qt::white);
    QPainter pintor(&figura);
    const int larguras[] = {2, 1, 3, 1, 1, 2, 1, 3, 2, 1, 1, 3, 1, 2, 2, 1, 3, 1, 1, 2, 1, 2, 3};
    int x = 4;
    // Even positions paint a bar, odd ones only leave white, and one more pixel follows each. From
    // x = 4 a bar of 2 leads to 7, a gap of 1 leads to 9, and the next bar starts there.
    for (int i = 0; i < int(std::size(larguras)) && x < 92; ++i) {
        if (i % 2 == 0)
            pintor.fillRect(x, 3, larguras[i], 22, Qt::black);
        x += larguras[i] + 1;
    }
    return figura;
}

} // namespace

// Members are initialised in the order the class declares them, not in the order of this list.
// Because definicao_ moves the parameter away, it must stay declared after the members whose
// initialisers still read definicao.
JanelaApuracao::JanelaApuracao(DefinicaoApuracao definicao, QWidget* parent)
    : FormularioApuracao(parent), lblRodape(Negrito(Rotulo(u"lblRodape"_s, definicao.rodape), 1.3)),
      lblSubTitulo(Rotulo(u"lblSubTitulo"_s, definicao.subtitulo)),
      Label3(Negrito(Rotulo(u"Label3"_s, u"Período de Apuração"_s))),
      lblEmpresa(Rotulo(u"lblEmpresa"_s, u"Empresa:"_s)),
      lblMesReferencia(Rotulo(u"lblMesReferencia"_s, u"Selecione o período de referência:"_s)),
      cboPeriodo(Nomeado(new QComboBox, definicao.tributo == Tributo::PisCofins
                                            ? u"cboMes"_s
                                            : u"cboTrimestre"_s)),
      lvwTabela(Nomeado(new QTreeWidget, u"lvwTabela"_s)),
      cmdFechar(BotaoApuracao(u"cmdFechar"_s, u"&Fechar"_s)),
      cmdCalculo(BotaoApuracao(u"cmdCalculo"_s, u"&Imprimir tela"_s)),
      cmdEncargos(BotaoApuracao(u"cmdEncargos"_s, u"Gerar DARF &com encargos"_s)),
      cmdImprimir(BotaoApuracao(u"cmdImprimir"_s, u"&Gerar DARF"_s)),
      definicao_(std::move(definicao))
{
    setObjectName(definicao_.nome);
    setWindowTitle(u"Brevant"_s);
    const bool pis = definicao_.tributo == Tributo::PisCofins;
    cboPeriodo->addItems(pis ? MesesApuracao() : Trimestres);
    // Filling an empty combo box selects its first entry, which periodo() would report as period
    // 1. Clearing the choice keeps "nothing chosen" distinct until selecionaPeriodoAtual() runs.
    cboPeriodo->setCurrentIndex(-1);
    lvwTabela->setRootIsDecorated(false);
    lvwTabela->setUniformRowHeights(true);
    lvwTabela->setHeaderLabels({u"Descrição"_s, u"Valores"_s});
    lvwTabela->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    // Both columns in view: the captions take the room the amounts leave.
    ColunasComRegraPropria(lvwTabela);
    lvwTabela->header()->setStretchLastSection(false);
    lvwTabela->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lvwTabela->header()->setSectionResizeMode(1, QHeaderView::Fixed);
    lvwTabela->setColumnWidth(1, 130);

    auto* esquerda = new QVBoxLayout;
    auto* periodo = new QGridLayout;
    periodo->addWidget(Label3, 0, 0, 1, 3);
    periodo->addWidget(lblEmpresa, 1, 0);
    periodo->addWidget(lblEmpresaV, 1, 1, 1, 2);
    periodo->addWidget(lblMesReferencia, 2, 0);
    periodo->addWidget(cboPeriodo, 2, 1);
    periodo->addWidget(cboAno, 2, 2);
    esquerda->addLayout(periodo);
    // The PIS/COFINS choice exists in this one variant, which is why tributoDARF() tests optCofins
    // for null before asking whether it is checked.
    if (pis) {
        optPis = Nomeado(new QRadioButton(u"PIS"_s), u"optPis"_s);
        optCofins = Nomeado(new QRadioButton(u"COFINS"_s), u"optCofins"_s);
        optPis->setChecked(true);
        auto* opcoes = new QHBoxLayout;
        opcoes->addWidget(Rotulo(u"Label2"_s, u"PIS/COFINS:"_s));
        opcoes->addWidget(optPis);
        opcoes->addWidget(optCofins);
        opcoes->addStretch();
        esquerda->addLayout(opcoes);
        esquerda->addWidget(Negrito(Rotulo(u"Label4"_s, u"Retenção na Fonte"_s)));
    } else {
        esquerda->addWidget(Negrito(Rotulo(u"Label2"_s, u"Valores Complementares - INFORMAR"_s)));
    }
    // Rows close together: the contribution's sixteen boxes stand whole in the work area of a
    // 768-pixel screen beside its list.
    auto* grade = new QGridLayout;
    grade->setVerticalSpacing(2);
    int linha = 0;
    for (const DefinicaoApuracao::Caixa& c : definicao_.caixas) {
        // linha is the next free grid row, and a gap, a heading and a box each use one up. For
        // PIS/COFINS the PIS heading takes row 0, its boxes rows 1 to 4, the gap row 5, the COFINS
        // heading row 6 and its boxes rows 7 to 10.
        if (c.novoGrupo)
            grade->setRowMinimumHeight(linha++, 8);
        if (pis && (c.nome == u"txtPISVlrCompJ"_s || c.nome == u"txtCOFINSVlrCompJ"_s))
            grade->addWidget(
                Negrito(Rotulo(c.nome.startsWith(u"txtPIS"_s) ? u"Label11"_s : u"Label10"_s,
                               c.nome.startsWith(u"txtPIS"_s) ? u"PIS"_s : u"COFINS"_s)),
                linha++, 0);
        auto* caixa = CaixaValorApuracao(c.nome);
        auto* rotulo = new QLabel(c.rotulo);
        rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grade->addWidget(rotulo, linha, 0);
        grade->addWidget(caixa, linha++, 1);
        // IRPJ and CSLL follow the typing at once. PIS/COFINS has no such link: its withheld
        // amounts count when Recalcular is pressed.
        if (!pis)
            connect(caixa, &QLineEdit::textChanged, this, &JanelaApuracao::AtualizaValores);
        // The order of this list is the order of valores(), on which the calculations rely.
        caixas << caixa;
    }
    esquerda->addLayout(grade);
    if (pis) {
        cmdRecalcular = BotaoApuracao(u"cmdRecalcular"_s, u"Recalcular >>"_s);
        esquerda->addWidget(cmdRecalcular, 0, Qt::AlignRight);
        connect(cmdRecalcular, &QPushButton::clicked, this, &JanelaApuracao::Recalcular);
    }
    esquerda->addStretch();
    if (definicao_.codigoBarras) {
        imgCodigoBarras = Nomeado(new QPushButton, u"imgCodigoBarras"_s);
        imgCodigoBarras->setIcon(FiguraCodigoBarras());
        imgCodigoBarras->setIconSize(QSize(96, 28));
        imgCodigoBarras->setFlat(true);
        imgCodigoBarras->setCursor(Qt::PointingHandCursor);
        auto* barras = new QHBoxLayout;
        barras->addWidget(
            Rotulo(pis || definicao_.tributo == Tributo::CSLL ? u"Label19"_s : u"Label13"_s,
                   u"DARF com Código de Barras"_s));
        barras->addWidget(imgCodigoBarras);
        barras->addStretch();
        esquerda->addLayout(barras);
        connect(imgCodigoBarras, &QPushButton::clicked, this, [] { AbreSicalc(); });
    }

    auto* direita = new QVBoxLayout;
    auto* titulos = new QHBoxLayout;
    titulos->addWidget(Negrito(Rotulo(u"Label1"_s, u"    Descrição"_s)));
    titulos->addStretch();
    titulos->addWidget(Negrito(Rotulo(u"lblValores"_s, u"Valores (R$)"_s)));
    direita->addLayout(titulos);
    direita->addWidget(lvwTabela, 1);
    // PIS/COFINS gets neither the reversal notice nor the asset sale widgets. mostraBens() and
    // mostraParBem() return early when theirs are null, so escolhePeriodo() can call them for any
    // tax.
    if (!pis) {
        // Income of an earlier period reversed beyond this period's own, told under the list.
        lblEstornos = Rotulo(u"lblEstornos"_s, QString());
        lblEstornos->setWordWrap(true);
        lblEstornos->setVisible(false);
        direita->addWidget(lblEstornos);
        lvwBens = Nomeado(new QTreeWidget, u"lvwBens"_s);
        lvwBens->setRootIsDecorated(false);
        lvwBens->setUniformRowHeights(true);
        lvwBens->setHeaderLabels(
            {u"Venda"_s, u"Valor"_s, u"Baixa"_s, u"Valor da baixa"_s, u"Par"_s, u"Ganho"_s});
        for (const int c : {1, 3, 5})
            lvwBens->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        // A long pairing rule gives up its room before the gain leaves the list's sight.
        MantemUltimaColunaVisivel(lvwBens);
        // Room for about four lines of text under the header; further sales scroll, so the list
        // does not take height from the computation above it.
        lvwBens->setFixedHeight(4 * QFontMetrics(lvwBens->font()).height() +
                                lvwBens->header()->sizeHint().height() + 12);
        cboParBem = Nomeado(new QComboBox, u"cboParBem"_s);
        cboParBem->setEnabled(false);
        lblRegraBens = Rotulo(
            u"lblRegraBens"_s,
            u"Cada venda de bem (crédito em 3.4.1.1.1) tem por par a baixa (débito em 5.1.1.1.1) "
            "do mesmo Nº Doc.; sem número, a do mesmo dia, na ordem dos lançamentos. Uma venda "
            "sem baixa conta inteira como ganho."_s);
        lblRegraBens->setWordWrap(true);
        direita->addWidget(Negrito(Rotulo(u"lblBens"_s, u"Bens do ativo vendidos no período"_s)));
        direita->addWidget(lvwBens);
        auto* par = new QHBoxLayout;
        auto* rotuloPar = Rotulo(u"lblParBem"_s, u"Baixa da venda &escolhida:"_s);
        rotuloPar->setBuddy(cboParBem);
        par->addWidget(rotuloPar);
        par->addWidget(cboParBem, 1);
        direita->addLayout(par);
        direita->addWidget(lblRegraBens);
        connect(lvwBens, &QTreeWidget::currentItemChanged, this, &JanelaApuracao::mostraParBem);
        // activated comes only from the user's own choice. Refilling the box in mostraParBem()
        // therefore does not save a pair by accident, as a connection to currentIndexChanged
        // would.
        connect(cboParBem, &QComboBox::activated, this, &JanelaApuracao::escolheParBem);
    }

    auto* corpo = new QHBoxLayout;
    corpo->addLayout(esquerda);
    corpo->addLayout(direita, 1);

    auto* botoes = new QHBoxLayout;
    if (definicao_.manual) {
        cmdManual = BotaoApuracao(u"cmdManual"_s, u"Ajuda/Vídeo"_s);
        botoes->addWidget(cmdManual);
        connect(cmdManual, &QPushButton::clicked, this,
                [this] { AbreAjudaVideo(u"23 Brevant"_s, this); });
    }
    botoes->addStretch();
    for (QPushButton* b : {cmdFechar, cmdCalculo, cmdEncargos, cmdImprimir})
        botoes->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblRodape);
    layout->addWidget(lblSubTitulo);
    layout->addLayout(corpo, 1);
    layout->addLayout(botoes);
    // Comes after the layouts are in place, because the height left for the list is worked out
    // from layout(). The virtual MontaTabela() it calls runs this class's version, as a call made
    // during construction does.
    dimensionaTabela();
    resize(1040, 640);

    cmdFechar->setShortcut(Qt::Key_Escape);
    // Again activated, so that escolhePeriodo() can put back the former year and period after a
    // failed read without starting another read.
    connect(cboAno, &QComboBox::activated, this, &JanelaApuracao::escolhePeriodo);
    connect(cboPeriodo, &QComboBox::activated, this, &JanelaApuracao::escolhePeriodo);
    connect(cmdFechar, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdCalculo, &QPushButton::clicked, this, &JanelaApuracao::imprimeTela);
    connect(cmdImprimir, &QPushButton::clicked, this, [this] { geraDARF(false); });
    connect(cmdEncargos, &QPushButton::clicked, this, [this] { geraDARF(true); });
}

// Turns a date into a list index counted from 0. August gives 8 - 1 = 7 in the month list and (8 -
// 1) / 3 = 2, the third quarter, in the other.
void JanelaApuracao::selecionaPeriodoAtual(const QDate& hoje)
{
    cboPeriodo->setCurrentIndex(definicao_.tributo == Tributo::PisCofins ? hoje.month() - 1
                                                                         : (hoje.month() - 1) / 3);
}

// Fills either the quarter or the month and leaves the other 0, which callers use to tell the two
// kinds apart. With nothing chosen the index -1 becomes 0, and an empty year text also gives 0;
// geraDARF() refuses both.
PeriodoApuracao JanelaApuracao::periodo() const
{
    const int ano = cboAno->currentText().toInt();
    const int escolha = cboPeriodo->currentIndex() + 1;
    if (definicao_.tributo == Tributo::PisCofins)
        return {ano, 0, escolha};
    return {ano, escolha, 0};
}

// Amounts in centavos, one for each box and in the order of the definition. AtualizaValores() and
// Recalcular() pick them by position.
QVector<qint64> JanelaApuracao::valores() const
{
    QVector<qint64> v;
    for (const QLineEdit* caixa : caixas)
        v << CentavosDaCaixa(caixa);
    return v;
}

// The tax a slip is made for. Only PIS/COFINS leaves the switch by its break, and there the radio
// button decides.
TributoDARF JanelaApuracao::tributoDARF() const
{
    switch (definicao_.tributo) {
    case Tributo::IRPJ:
        return TributoDARF::IRPJ;
    case Tributo::CSLL:
        return TributoDARF::CSLL;
    case Tributo::PisCofins:
        break;
    }
    return optCofins && optCofins->isChecked() ? TributoDARF::COFINS : TributoDARF::PIS;
}

namespace {

// Room for a window manager's title bar and frame, in pixels.
constexpr int BarraDeTitulo = 32;

// The height a computation window opens in: the main window's work area, else the screen's
// free height.
int AlturaDaArea()
{
    // An area that has no height yet is passed over in favour of the screen. Without a screen the
    // result is 0, which makes dimensionaTabela() stop limiting the list's height.
    if (const QWidget* principal = JanelaPrincipal())
        if (const auto* area = principal->findChild<QMdiArea*>(); area && area->height() > 0)
            return area->viewport()->height();
    const QScreen* tela = QGuiApplication::primaryScreen();
    return tela ? tela->availableGeometry().height() : 0;
}

} // namespace

// The list holds every row of the computation and every caption whole: its least size is
// taken from the rows themselves, so no row hides under the buttons and no caption is cut.
void JanelaApuracao::dimensionaTabela()
{
    // The rows are built here with zero figures just to be measured, and are cleared again at the
    // end. Measuring real items takes in their captions and bold fonts.
    MontaTabela();
    int legenda = 0;
    int altura = 0;
    for (int i = 0; i < lvwTabela->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lvwTabela->topLevelItem(i);
        // A slip's row is as wide as its caption for an amount carried on.
        const QString maior = i == linhaDARF_ || i == linhaDARFCofins_
                                  ? LegendaDARF(item->text(0).section(u' ', 0, 0), 1)
                                  : item->text(0);
        // Each row is measured in its own font, since a bold caption is wider than the same text
        // in the list's normal one.
        legenda = std::max(legenda, QFontMetrics(item->font(0)).horizontalAdvance(maior));
        // A row the view gives no height for is estimated from its font, so that it still counts
        // towards the total.
        altura += lvwTabela->sizeHintForRow(i) > 0 ? lvwTabela->sizeHintForRow(i)
                                                   : QFontMetrics(item->font(0)).height() + 2;
    }
    const int moldura = 2 * lvwTabela->frameWidth();
    const int margem = 4 * lvwTabela->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
    lvwTabela->setMinimumWidth(legenda + margem + lvwTabela->columnWidth(1) + moldura +
                               lvwTabela->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // As tall as its rows while the screen has room for them and the rest of the window (its
    // frame's title bar included); beyond that the list scrolls, so the window stays whole.
    const int resto = layout() ? layout()->sizeHint().height() - lvwTabela->sizeHint().height() : 0;
    // An area of 700 pixels with 200 taken by the rest of the window leaves 700 - 200 - 64 = 436.
    // A list needing 520 then gets 436 and scrolls, while one needing 300 gets its 300.
    const int cabe = AlturaDaArea() - resto - 2 * BarraDeTitulo;
    const int inteira = altura + lvwTabela->header()->sizeHint().height() + moldura;
    lvwTabela->setMinimumHeight(cabe > 0 ? std::min(inteira, cabe) : inteira);
    lvwTabela->clear();
}

// Gets the captions, their order and the bold marks by running the real calculation on empty
// input, so the template cannot drift from the computed table. Later results are written over
// these rows by position, so a calculation has to give the same rows whatever the amounts.
void JanelaApuracao::MontaTabela()
{
    lvwTabela->clear();
    TabelaApuracao zeros;
    switch (definicao_.tributo) {
    case Tributo::IRPJ:
        zeros = CalculaIRPJ({}, {}, {}, {});
        break;
    case Tributo::CSLL:
        zeros = CalculaCSLL({}, {});
        break;
    case Tributo::PisCofins:
        zeros = CalculaPisCofins({});
        break;
    }
    // Must be emptied before mostra(), which builds the slip rows from it; otherwise amounts
    // carried from a former choice would show in the blank table.
    acumulado_ = {};
    // The list is still empty here, so this call only adds the slip rows and fills tabela_. The
    // loop below then creates one item for each of its rows.
    mostra(zeros);
    for (const LinhaApuracao& l : tabela_) {
        auto* item = new QTreeWidgetItem(lvwTabela, {l.legenda, TextoApuracao(l.valor)});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        if (l.negrito) {
            QFont fonte = item->font(0);
            fonte.setBold(true);
            item->setFont(0, fonte);
            item->setFont(1, fonte);
        }
    }
}

// Reads everything for the chosen period into locals and replaces the window's state only after
// the whole read has succeeded, so figures of two periods never mix. Also serves as the refresh
// after a sale's pair is changed.
void JanelaApuracao::escolhePeriodo()
{
    const PeriodoApuracao p = periodo();
    std::optional<CreditosAno> lidos;
    ContribuicoesDocumentos documentos;
    AcumuladoDARF acumulado;
    const bool lido = SemFalhaBanco([&] {
        // The books and the month's notes read from one state of the database.
        const LeituraInstantanea instantaneo(ConexaoBanco);
        lidos = LeCreditosAno(ConexaoBanco, CodEmpresaAtual, p.ano);
        if (definicao_.tributo == Tributo::PisCofins)
            documentos = LeContribuicoesDocumentos(ConexaoBanco, CodEmpresaAtual, p.ano, p.mes);
        // Works from the credits just read, so it has to follow LeCreditosAno(): before that call
        // lidos is empty and must not be dereferenced.
        acumulado = LeAcumuladoDARF(ConexaoBanco, CodEmpresaAtual, p, inicio(),
                                    QDate::currentDate(), *lidos);
    });
    // A failed read keeps the computation shown, with the choice it was made for, and nothing
    // acts on the one that was not made until a read succeeds.
    for (QPushButton* b : {cmdCalculo, cmdEncargos, cmdImprimir})
        b->setEnabled(lido);
    if (!lido) {
        if (anoLido_ >= 0)
            cboAno->setCurrentIndex(anoLido_);
        if (periodoLido_ >= 0)
            cboPeriodo->setCurrentIndex(periodoLido_);
        return;
    }
    // Remembered only after a good read, as the choice to return to when a later one fails.
    anoLido_ = cboAno->currentIndex();
    periodoLido_ = cboPeriodo->currentIndex();
    // Withheld amounts belong to the month they were typed for, so a new read starts them at zero.
    // In the IRPJ and CSLL windows the typed amounts stay and enter the new period's computation.
    if (definicao_.tributo == Tributo::PisCofins)
        for (QLineEdit* caixa : caixas)
            caixa->setText(u"0,00"_s);
    creditos_ = std::move(lidos);
    documentos_ = documentos;
    acumulado_ = acumulado;
    // Needs the members assigned just above, as it computes from them and not from the locals.
    AtualizaValores();
    mostraBens();
    if (definicao_.tributo == Tributo::IRPJ && creditos_)
        avisaReceitaAcumulada(SomasIRPJDe(*creditos_, p, QDate::currentDate()).receitaAcumulada);
}

namespace {

// An entry as the list names it, its date and code; with its history where room allows.
QString TextoLancamentoBem(const LancamentoBem& l, bool comHistorico = false)
{
    const QString texto =
        u"%1, lançamento %2"_s.arg(l.data.toString(u"dd/MM/yyyy"_s)).arg(l.codigo);
    return comHistorico ? texto + u" - "_s + l.historico : texto;
}

// Tells how the sale got its write-off. "sem baixa (escolhido)" is the user's decision, while
// plain "sem baixa" means that no pair was found. The document case reads the sale's first entry,
// so a sale must have at least one.
QString TextoPar(const VendaBem& v)
{
    switch (v.regra) {
    case RegraPar::Documento:
        return u"Nº Doc. %1"_s.arg(v.vendas.first().documento);
    case RegraPar::Dia:
        return u"mesmo dia"_s;
    case RegraPar::Escolhido:
        return u"escolhida"_s;
    case RegraPar::SemBaixa:
        return u"sem baixa (escolhido)"_s;
    case RegraPar::Nenhuma:
        break;
    }
    return u"sem baixa"_s;
}

} // namespace

// The period's sales, each with its write-offs and gain, then the period's write-offs no sale
// took; the chosen sale stays chosen.
void JanelaApuracao::mostraBens()
{
    if (!lvwBens)
        return;
    // Taken before clear() destroys the items. 0 stands for no sale: it is the result both without
    // a current row and on a write-off row, which stores no code.
    const int escolhida =
        lvwBens->currentItem() ? lvwBens->currentItem()->data(0, Qt::UserRole).toInt() : 0;
    lvwBens->clear();
    const PeriodoApuracao p = periodo();
    // Comparing months is enough, as the credits were read for the single year p.ano.
    const auto noPeriodo = [&p](const QDate& d) {
        return d.month() >= p.primeiroMes() && d.month() <= p.ultimoMes();
    };
    const BensDoAno bens = creditos_ ? creditos_->bens() : BensDoAno();
    const auto direita = [](QTreeWidgetItem* item) {
        for (const int c : {1, 3, 5})
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    };
    for (const VendaBem& v : bens.vendas) {
        if (v.mes() < p.primeiroMes() || v.mes() > p.ultimoMes())
            continue;
        QStringList baixas;
        for (const LancamentoBem& b : v.baixas)
            baixas << TextoLancamentoBem(b);
        auto* item = new QTreeWidgetItem(
            lvwBens, {TextoLancamentoBem(v.vendas.first()), TextoValor(v.preco()),
                      baixas.isEmpty() ? u"sem baixa"_s : baixas.join(u"; "_s),
                      v.baixas.isEmpty() ? QString() : TextoValor(v.baixa()), TextoPar(v),
                      TextoValor(v.ganho())});
        // The first entry's code stands for the whole sale, even one made of several entries.
        // mostraParBem() finds the sale by it and escolheParBem() saves the pair under it.
        item->setData(0, Qt::UserRole, v.vendas.first().codigo);
        item->setToolTip(0, v.vendas.first().historico);
        direita(item);
        if (v.vendas.first().codigo == escolhida)
            lvwBens->setCurrentItem(item);
    }
    // These rows get no code, so selecting one leaves the pair box disabled. They show an amount
    // but no gain, as there is no sale to set it against.
    for (const LancamentoBem& b : bens.baixasSemVenda) {
        if (!noPeriodo(b.data))
            continue;
        direita(new QTreeWidgetItem(lvwBens, {u"sem venda"_s, QString(), TextoLancamentoBem(b),
                                              TextoValor(b.centavos), u"não deduz"_s, QString()}));
    }
    for (int c = 0; c < lvwBens->columnCount(); ++c)
        lvwBens->resizeColumnToContents(c);
    // Called directly because the choices must be renewed even when no row is current and no
    // change of selection announces it.
    mostraParBem();
}

// The choices for the chosen sale: the rule's pair, no write-off, or any write-off of the year.
void JanelaApuracao::mostraParBem()
{
    if (!cboParBem)
        return;
    cboParBem->clear();
    const QTreeWidgetItem* item = lvwBens->currentItem();
    const int venda = item ? item->data(0, Qt::UserRole).toInt() : 0;
    cboParBem->setEnabled(venda != 0);
    if (venda == 0 || !creditos_)
        return;
    // The entry's data carries the choice: -1 for the rule, 0 for no write-off, and a positive
    // number for the code of a write-off. escolheParBem() decodes the same three cases.
    cboParBem->addItem(u"Pela regra (Nº Doc., ou o mesmo dia na ordem dos lançamentos)"_s, -1);
    cboParBem->addItem(u"Sem baixa: a venda conta inteira"_s, 0);
    const BensDoAno& bens = creditos_->bens();
    int atual = 0;
    // Finds the entry that matches how the sale is paired now. A sale the user tied to write-off
    // 57 gives 57, one set to have none gives 0, and one paired by document or day gives -1, as
    // does one without a match.
    for (const VendaBem& v : bens.vendas)
        if (v.vendas.first().codigo == venda)
            atual = v.regra == RegraPar::Escolhido  ? v.baixas.first().codigo
                    : v.regra == RegraPar::SemBaixa ? 0
                                                    : -1;
    for (const LancamentoBem& b : bens.baixas)
        if (b.centavos > 0)
            cboParBem->addItem(TextoLancamentoBem(b, true) + u" - R$ "_s + TextoValor(b.centavos),
                               b.codigo);
    // findData() returns -1 for a code not offered, for instance a write-off whose amount is not
    // above 0. The list then falls back to its first entry, the rule.
    cboParBem->setCurrentIndex(std::max(0, cboParBem->findData(atual)));
}

// Saves the user's pairing and then reads the period again, so that the gain, the tax and the slip
// amount all follow from what was stored. After a failed save nothing is recomputed.
void JanelaApuracao::escolheParBem(int indice)
{
    const QTreeWidgetItem* item = lvwBens->currentItem();
    if (!item || indice < 0)
        return;
    const int venda = item->data(0, Qt::UserRole).toInt();
    const int escolha = cboParBem->itemData(indice).toInt();
    const bool guardado = SemFalhaBanco([&] {
        // The last two arguments carry the three cases: 57 passes the code 57 and false, 0 passes
        // no code and false, and -1 passes no code and true, which returns the sale to the rule.
        GuardaParDoBem(ConexaoBanco, CodEmpresaAtual, venda,
                       escolha > 0 ? std::optional<int>(escolha) : std::nullopt, escolha < 0);
    });
    if (guardado)
        escolhePeriodo();
}

void JanelaApuracao::avisaReceitaAcumulada(qint64 receitaAcumulada)
{
    // Only the quarter being assessed now, of this year, is recomputed: an earlier year's
    // quarter of the same number is not.
    const PeriodoApuracao p = periodo();
    const QDate hoje = QDate::currentDate();
    // August gives (8 - 1) / 3 + 1 = 3, so during that month only the third quarter of the current
    // year can bring the message. Revenue exactly at LimiteReceita32 does not.
    if (receitaAcumulada <= LimiteReceita32 || p.ano != hoje.year() ||
        (hoje.month() - 1) / 3 + 1 != p.trimestre)
        return;
    Mensagem(u"A Receita Bruta Acumulada desta empresa superou R$ 120.000,00!\r\rOs cálculos serão "
             "refeitos automaticamente desde o início do ano e\ras diferenças deverão ser "
             "recolhidas sem encargos!"_s,
             BotoesMensagem::Ok, IconeMensagem::Exclamacao, windowTitle());
}

// Recomputes from the figures already kept and the boxes as they stand, so it can run on each
// keystroke. Before a first successful read the credits count as empty.
void JanelaApuracao::AtualizaValores()
{
    // A box whose text is not an amount computes nothing: leaving it brings back 0.
    for (const QLineEdit* caixa : caixas)
        if (!caixa->text().trimmed().isEmpty() && !LeValorDigitado(caixa->text()))
            return;
    const CreditosAno creditos = creditos_.value_or(CreditosAno());
    const PeriodoApuracao p = periodo();
    const QVector<qint64> v = valores();
    switch (definicao_.tributo) {
    case Tributo::IRPJ: {
        ValoresIRPJ irpj{};
        // Copies by position: the array needs at least as many places as the definition has boxes,
        // or the copy would write past its end. Places without a box stay 0.
        std::copy(v.begin(), v.end(), irpj.begin());
        const SomasIRPJ somas = SomasIRPJDe(creditos, p, QDate::currentDate());
        mostraEstornos(somas.rendimentos);
        mostra(CalculaIRPJ(somas, irpj, inicio(), p));
        break;
    }
    case Tributo::CSLL: {
        ValoresCSLL csll{};
        std::copy(v.begin(), v.end(), csll.begin());
        const SomasCSLL somas = SomasCSLLDe(creditos, p);
        mostraEstornos(somas.rendimentos);
        mostra(CalculaCSLL(somas, csll));
        break;
    }
    case Tributo::PisCofins:
        // Leaves the withheld amounts out. That agrees with the boxes, which escolhePeriodo() has
        // just set to zero; typed ones enter through Recalcular().
        mostra(CalculaPisCofins(somasPisCofins()));
        break;
    }
}

// Has no null test for lblEstornos, which PIS/COFINS does not create, so it may be called for IRPJ
// and CSLL only. An empty text hides the label and gives its room back to the list.
void JanelaApuracao::mostraEstornos(const RendimentosPeriodo& rendimentos)
{
    const QString texto = TextoEstornosAnteriores(rendimentos);
    lblEstornos->setText(texto);
    lblEstornos->setVisible(!texto.isEmpty());
}

// Takes the table by value because the slip rows are added to it before it is kept. The row
// numbers returned are stored for linhaDARF(), so they must come from the same table that ends up
// in tabela_.
void JanelaApuracao::mostra(TabelaApuracao tabela)
{
    switch (definicao_.tributo) {
    case Tributo::IRPJ:
        linhaDARF_ = AcrescentaLinhasDARF(tabela, u"IRPJ"_s, LinhaIRPJAPagar, acumulado_.irpj);
        break;
    case Tributo::CSLL:
        linhaDARF_ = AcrescentaLinhasDARF(tabela, u"CSLL"_s, LinhaCSLLAPagar, acumulado_.csll);
        break;
    case Tributo::PisCofins:
        linhaDARF_ = AcrescentaLinhasDARF(tabela, u"PIS"_s, LinhaPisAPagar, acumulado_.pis);
        linhaDARFCofins_ =
            AcrescentaLinhasDARF(tabela, u"COFINS"_s, LinhaCofinsAPagar, acumulado_.cofins);
        break;
    }
    tabela_ = std::move(tabela);
    // The slip's rows name the amount carried on when it prints none.
    for (int i = 0; i < tabela_.size() && i < lvwTabela->topLevelItemCount(); ++i) {
        // Captions are rewritten along with amounts, since a slip row's wording depends on its
        // value. The loop stops at the shorter of table and list, which lets MontaTabela() call
        // this with no items yet.
        lvwTabela->topLevelItem(i)->setText(0, tabela_[i].legenda);
        lvwTabela->topLevelItem(i)->setText(1, TextoApuracao(tabela_[i].valor));
    }
}

// IRPJ, CSLL and PIS share linhaDARF_, as a window shows only one of them; COFINS needs its own
// row because it stands in the same table as PIS.
int JanelaApuracao::linhaDARF(TributoDARF tributo) const
{
    return tributo == TributoDARF::COFINS ? linhaDARFCofins_ : linhaDARF_;
}

SomasPisCofins JanelaApuracao::somasPisCofins() const
{
    return SomasPisCofinsDe(periodo().mes, documentos_);
}

// Applies the typed withholdings to the month's documents already read. Boxes of 10,00 and 5,00
// under PIS with the other two at zero give 1500 centavos withheld. It needs all eight boxes, so
// only the PIS/COFINS window connects it.
void JanelaApuracao::Recalcular()
{
    const QVector<qint64> v = valores();
    const RetencoesPisCofins retencoes{v[0] + v[1] + v[2] + v[3], v[4] + v[5] + v[6] + v[7]};
    mostra(CalculaPisCofins(somasPisCofins(), retencoes));
}

void JanelaApuracao::imprimeTela()
{
    DadosTela dados;
    switch (definicao_.tributo) {
    case Tributo::IRPJ:
        dados.tipo = 1;
        break;
    case Tributo::CSLL:
        dados.tipo = 2;
        break;
    case Tributo::PisCofins:
        dados.tipo = 3;
        break;
    }
    // The period heads the HTML copy and the e-mail's subject; the printed page shows none.
    dados.periodo = cboPeriodo->currentText() + u" de "_s + cboAno->currentText();
    // Copies the kept table, so the print shows the last computed figures. A row without an amount
    // stays without one instead of turning into 0.
    for (const LinhaApuracao& l : tabela_)
        dados.linhas << LinhaTela{
            l.legenda, l.valor ? std::optional<qint64>(EmCentavos(*l.valor)) : std::nullopt,
            std::nullopt, l.negrito};
    MostraImpressaoTela(std::move(dados));
}

// Goes through the checks in order: a chosen period, an amount large enough for a slip, then the
// payment date if charges are wanted. Each failure ends with a message and no slip.
void JanelaApuracao::geraDARF(bool comEncargos)
{
    const PeriodoApuracao p = periodo();
    if (p.ano == 0 || (p.trimestre == 0 && p.mes == 0)) {
        Mensagem(u"Por favor, selecione o período de referência."_s, BotoesMensagem::Ok,
                 IconeMensagem::Exclamacao);
        return;
    }
    DadosDARF dados;
    dados.tributo = tributoDARF();
    // One field holds the month for PIS/COFINS and the quarter for the others; the tax set above
    // tells which it is.
    dados.periodo = p.mes != 0 ? p.mes : p.trimestre;
    dados.ano = p.ano;
    // Falls to 0 both when the slip's row is outside the table and when it has no amount, so
    // either case ends in the message below.
    dados.principal = EmCentavos(tabela_.value(linhaDARF(dados.tributo)).valor.value_or(0));
    // Zero or less means there is nothing to pay. A positive amount below MinimoDARF gets the
    // other message, which names the amount and says it carries over. An amount equal to the
    // minimum goes on to a slip.
    if (dados.principal < MinimoDARF) {
        const QString nome = NomeTributo(dados.tributo);
        Mensagem(
            dados.principal <= 0
                ? u"Não há valor de %1 a recolher neste período: nenhum DARF é emitido."_s.arg(nome)
                : u"O valor de %1 deste período é de R$ %2, menor que R$ 10,00: nenhum "
                  "DARF é emitido. Ele será somado ao valor de %1 do próximo período (Lei "
                  "9.430/1996, artigo 68)."_s.arg(nome, TextoApuracao(DeCentavos(dados.principal))),
            BotoesMensagem::Ok, IconeMensagem::Informacao, windowTitle());
        return;
    }
    if (comEncargos) {
        // Asked last, so the user is not prompted for a date when no slip can follow. Cancelling
        // the prompt gives up the slip rather than making one without charges.
        const std::optional<QDate> pagamento = PedeDataPagamento(this);
        if (!pagamento) {
            Mensagem(u"Por favor, informe a data de vencimento."_s, BotoesMensagem::Ok,
                     IconeMensagem::Critico, u"Aviso"_s);
            return;
        }
        dados.pagamento = *pagamento;
    }
    AbreDARF(dados);
}
