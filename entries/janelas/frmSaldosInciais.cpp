/*
 * Collects one balance per account for a single date in a list and posts them together once they
 * sum to zero. The hidden lblCodConta carries the chosen account, "0" meaning none: the picker and
 * the lookup of a typed code fill it, typing or adding a row resets it. Rows keep the amount as
 * typed text, which both the running total and the save parse again through ValorDoTexto. Leaving
 * the date box with a valid date that is not in the future rewrites all rows, so they share one
 * date. Nothing is written to the database before cmdSalvar_Click.
 */
#include "frmSaldosInciais.h"

#include "ApoioJanelas.h"
#include "chart/apoio/JanelasApoio.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/Recordset.h"
#include "core/interface/ConferenciaValor.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/mod_Formatacao.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "core/programa/mod_Inicializacao.h"
#include "entries/nucleo/Busca.h"
#include "entries/nucleo/Exercicio.h"
#include "entries/nucleo/Regime.h"
#include "entries/nucleo/SaldosIniciais.h"
#include "entries/nucleo/Verificacoes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString DataFutura = u"A data dos lançamentos não pode ser superior à data atual."_s;

void Aviso(const QString& texto)
{
    Mensagem(texto, BotoesMensagem::Ok, IconeMensagem::Exclamacao);
}

// Shared by the amount box's own check and by cmdAdicionar_Click, so both ask with the same words.
const QString MensagemValor = u"Por favor, informe o valor do lançamento."_s;

// Keeps the minus sign whether or not ConverteValor does. For "-12,50", a result of 12.5 is turned
// into -12.5, while a result already at -12.5 is left alone, so the sign is never applied twice.
double ValorDoTexto(QString texto)
{
    const bool negativo = texto.trimmed().startsWith(u'-');
    const double v = ConverteValor(texto, QStringLiteral("valor"));
    return negativo && v > 0 ? -v : v;
}

} // namespace

frmSaldosInciais::frmSaldosInciais(QWidget* parent) : Formulario(parent)
{
    setObjectName(u"frmSaldosInciais"_s);
    setWindowTitle(ProgramaAtual() == Programa::Tervano
                       ? u"Raziviv Nacional - Cadastro de saldos iniciais"_s
                       : u"Varnel - Cadastro de saldos iniciais"_s);
    txtData = Nomeado(new QLineEdit, u"txtData"_s);
    txtConta = Nomeado(new QLineEdit, u"txtConta"_s);
    imgConta = Nomeado(new QPushButton(u"..."_s), u"imgConta"_s);
    // Holds the account's codigo, not the dotted code shown in txtConta. "0" stands for no
    // account, and cmdAdicionar_Click refuses it.
    lblCodConta = Rotulo(u"lblCodConta"_s, u"0"_s);
    lblCodConta->hide();
    txtDescricao = Nomeado(new QLineEdit, u"txtDescricao"_s);
    txtDescricao->setReadOnly(true);
    txtDescricao->setFocusPolicy(Qt::NoFocus); // shown, never typed: Tab passes over it
    txtValor = Nomeado(new QLineEdit, u"txtValor"_s);
    cmdAdicionar = Nomeado(new QPushButton(u"&Adicionar >>"_s), u"cmdAdicionar"_s);
    cmdRemover = Nomeado(new QPushButton(u"&Remover lançamento"_s), u"cmdRemover"_s);
    cmdPlano = Nomeado(new QPushButton(u"&Plano de contas"_s), u"cmdPlano"_s);
    cmdCancelar = Nomeado(new QPushButton(u"&Cancelar"_s), u"cmdCancelar"_s);
    cmdManual = Nomeado(new QPushButton(u"Ajuda/Vídeo"_s), u"cmdManual"_s);
    cmdSalvar = Nomeado(new QPushButton(u"&Salvar"_s), u"cmdSalvar"_s);
    // Both stay disabled while the list is empty: cmdAdicionar_Click enables them and
    // cmdRemover_Click disables them again with the last row.
    cmdRemover->setEnabled(false);
    cmdSalvar->setEnabled(false);
    lvwLancamentos = new QTreeWidget;
    lvwLancamentos->setObjectName(u"lvwLancamentos"_s);
    lvwLancamentos->setRootIsDecorated(false);
    lvwLancamentos->setHeaderLabels(
        {u"Data"_s, u"Conta"_s, u"Histórico"_s, u"Valor"_s, u"Código da conta"_s});
    // The hidden column carries the account's codigo for the duplicate check and the save. Its
    // index and that of "Valor" (3) are used as plain numbers in the methods below, so reordering
    // the columns means changing those too.
    lvwLancamentos->setColumnHidden(4, true);
    txtSaldo = Nomeado(new QLineEdit, u"txtSaldo"_s);
    txtSaldo->setReadOnly(true);
    txtSaldo->setFocusPolicy(Qt::NoFocus); // shown, never typed: Tab passes over it
    FiltroContaNaCaixa(txtConta);
    // Enter goes on to the account only with a valid date. Leaving the box runs dataMudou, which
    // carries the new date into the rows.
    Teclas(txtData)
        .filtro(MascaraDataKeyPress)
        .enterVaiPara(txtConta, DataValida(txtData))
        .aoSair([this] { dataMudou(); });
    // The account box: the Down arrow opens the picker, Enter with a code moves to the amount,
    // and typing drops the account chosen before; a four-level code is looked up on leaving.
    Teclas(txtConta)
        .baixoAbre([this] { escolheConta(); })
        .enterVaiPara(txtValor, [this] { return !txtConta->text().isEmpty(); })
        .outraTeclaDescarta([this] {
            lblCodConta->setText(u"0"_s);
            txtDescricao->clear();
        })
        .aoEntrar([this] { entraComData(txtConta); })
        .aoSair([this] { contaDigitada(); });
    Teclas(txtValor).filtro(MascaraValorKeyPress).aoEntrar([this] { entraComData(txtValor); });
    DefineMensagemValor(txtValor, MensagemValor);
    // The picker image and the shown description take no focus: Tab goes from the account to
    // the amount.
    imgConta->setFocusPolicy(Qt::NoFocus);
    txtDescricao->setFocusPolicy(Qt::NoFocus);

    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(u"Cadastro de saldos contábeis"_s));
    v->addWidget(new QLabel(
        u"Informe os saldos contábeis selecionando as contas a partir do plano de contas"_s));
    // The three notes, each behind an alert image; the third ends in a large minus sign.
    const QPixmap alerta = style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16);
    // Adds one note to the window and returns its row, so that the caller can append to it; the
    // third note needs this for its sign and closing text.
    const auto aviso = [&](int n, const QString& texto) {
        auto* linha = new QHBoxLayout;
        auto* imagem = Rotulo(u"imgAlerta%1"_s.arg(n), QString());
        imagem->setPixmap(alerta);
        linha->addWidget(imagem);
        linha->addWidget(new QLabel(texto));
        v->addLayout(linha);
        return linha;
    };
    aviso(1, u"1. Este formulário deverá ser utilizado por empresas já existentes e que desejam "
             "cadastrar saldos de suas contas."_s);
    aviso(2, u"2. Recomendamos utilizar as contas do plano padrão ou incluir suas contas "
             "adequando aos títulos já existentes."_s);
    QHBoxLayout* terceiro =
        aviso(3, u"3. Atenção! Os saldos credores devem ser digitados precedidos do sinal"_s);
    QLabel* sinal = Rotulo(u"lblSinal"_s, u"-"_s);
    QFont grande = sinal->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 2);
    sinal->setFont(grande);
    terceiro->addWidget(sinal);
    terceiro->addWidget(Rotulo(u"lblInfo3a"_s, u"(negativo)."_s));
    terceiro->addStretch();
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(u"Data dos saldos"_s), 0, 0);
    g->addWidget(txtData, 1, 0);
    g->addWidget(new QLabel(u"Conta"_s), 0, 1);
    g->addWidget(txtConta, 1, 1);
    g->addWidget(imgConta, 1, 2);
    g->addWidget(new QLabel(u"Descrição"_s), 0, 3);
    g->addWidget(txtDescricao, 1, 3);
    g->addWidget(new QLabel(u"Valor"_s), 0, 4);
    g->addWidget(txtValor, 1, 4);
    g->addWidget(cmdAdicionar, 1, 5);
    v->addLayout(g);
    v->addWidget(cmdRemover, 0, Qt::AlignRight);
    v->addWidget(lvwLancamentos);
    // The final balance stands under the "Valor" column and follows it (alinhaSaldo).
    linhaSaldo_ = new QHBoxLayout;
    // Starts with no width; alinhaSaldo sets it once the window is visible and the columns have
    // their positions.
    espacoSaldo_ = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    lblSaldo_ = Rotulo(u"lblSaldo"_s, u"Saldo final"_s);
    linhaSaldo_->addSpacerItem(espacoSaldo_);
    linhaSaldo_->addWidget(lblSaldo_);
    linhaSaldo_->addWidget(txtSaldo);
    linhaSaldo_->addStretch();
    v->addLayout(linhaSaldo_);
    auto* b = new QHBoxLayout;
    b->addWidget(cmdPlano);
    b->addStretch();
    b->addWidget(cmdManual);
    b->addWidget(cmdCancelar);
    b->addWidget(cmdSalvar);
    v->addLayout(b);
    // Hidden, yet placed in the layout so that the window becomes its parent and destroys it.
    v->addWidget(lblCodConta);

    // The columns' changes are followed once the events that change them have run.
    timColunas = new QTimer(this);
    // Starting a running timer restarts it, so a burst of header and scroll signals ends in a
    // single alinhaSaldo call.
    timColunas->setSingleShot(true);
    timColunas->setInterval(0);
    connect(timColunas, &QTimer::timeout, this, &frmSaldosInciais::alinhaSaldo);
    // The timer, not the window: the header still resizes while the window is destroyed.
    const auto segue = [timer = timColunas] { timer->start(); };
    connect(lvwLancamentos->header(), &QHeaderView::sectionResized, timColunas, segue);
    connect(lvwLancamentos->header(), &QHeaderView::geometriesChanged, timColunas, segue);
    connect(lvwLancamentos->horizontalScrollBar(), &QScrollBar::valueChanged, timColunas, segue);
    connect(cmdAdicionar, &QPushButton::clicked, this, [this] { cmdAdicionar_Click(); });
    connect(cmdRemover, &QPushButton::clicked, this, [this] { cmdRemover_Click(); });
    connect(cmdSalvar, &QPushButton::clicked, this, [this] { cmdSalvar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdManual, &QPushButton::clicked, this,
            [this] { AbreAjudaVideo(u"Saldos contabeis"_s, this); });
    connect(cmdPlano, &QPushButton::clicked, this, [] {
        if (QWidget* plano = CriaJanelaDisponivel(u"frmPlano"_s))
            MostraJanela(plano, false);
    });
    // The date is checked before the picker opens; on a bad date the warning is shown and the
    // focus goes to txtData.
    connect(imgConta, &QPushButton::clicked, this, [this] {
        if (dataValida())
            escolheConta();
    });
    // A credit balance is typed with "-" in front: the mask keeps it.
}

void frmSaldosInciais::alinhaSaldo()
{
    // Before the window is shown its layout has not settled, and positions mapped from the list
    // would be meaningless.
    if (!isVisible())
        return;
    const int valor = 3;
    const QHeaderView* cabecalho = lvwLancamentos->header();
    // The header gives the column's position inside the viewport, already shifted by horizontal
    // scrolling; mapTo turns it into window coordinates, which the margin below is also measured
    // in.
    const int x = lvwLancamentos->viewport()
                      ->mapTo(this, QPoint(cabecalho->sectionViewportPosition(valor), 0))
                      .x();
    // Follows the column but never gets narrower than the box's own minimum: with a hint of 60, a
    // column of 40 still gives 60.
    txtSaldo->setFixedWidth(
        std::max(cabecalho->sectionSize(valor), txtSaldo->minimumSizeHint().width()));
    // What is left for the spacer once the margin, label and gap are taken from the column's
    // position. With x = 300, a margin of 9, a label of 60 and a spacing of 6 it is 225. With x =
    // 50 it is -25, which is used as 0, so the box then stands to the right of the column's start.
    const int antes = x - layout()->contentsMargins().left() - lblSaldo_->sizeHint().width() -
                      linhaSaldo_->spacing();
    // An unchanged width ends here, so the layout is not invalidated again for nothing.
    if (espacoSaldo_->sizeHint().width() == std::max(0, antes))
        return;
    espacoSaldo_->changeSize(std::max(0, antes), 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    // changeSize alone does not make the layout recompute; without this call the old spacer width
    // would stay on screen.
    linhaSaldo_->invalidate();
}

bool frmSaldosInciais::dataValida()
{
    // Today is accepted, later days are not. Either failure shows one warning and puts the focus
    // back in the date box.
    const QDate data = LeData(txtData->text());
    if (!data.isValid())
        Aviso(u"A data dos lançamentos informada é inválida."_s);
    else if (data > QDate::currentDate())
        Aviso(DataFutura);
    else
        return true;
    txtData->setFocus();
    return false;
}

void frmSaldosInciais::escolheConta()
{
    // Closing the picker without a choice leaves the account, the description and the focus as
    // they were.
    if (const std::optional<ContaEscolhida> c = EscolheConta(u"frmPlano2"_s, this)) {
        txtConta->setText(c->conta);
        txtDescricao->setText(c->nome);
        lblCodConta->setText(QString::number(c->codigo));
        txtValor->setFocus();
    }
}

// A box reached before the date is typed is entered all the same: the date is asked for when an
// account is picked or the balance added.
void frmSaldosInciais::entraComData(QLineEdit* caixa)
{
    if (LeData(txtData->text()).isValid())
        SelecionaTexto(caixa);
}

void frmSaldosInciais::contaDigitada()
{
    // A four-level code of the legacy chart typed by hand.
    const QStringList partes = txtConta->text().split(u'.');
    // Other shapes are left alone, so an account picked with a different code format keeps its
    // lblCodConta. Typed by hand, such a code stays at "0", because typing has already dropped the
    // account.
    if (partes.size() != 4)
        return;
    // Cleared before the query, so that no match, several matches or a database error all leave no
    // account chosen.
    txtDescricao->clear();
    lblCodConta->setText(u"0"_s);
    QVariantList n;
    // A part that is not a number becomes 0: "1.1.2.x" is searched as 1, 1, 2, 0 and cannot pass
    // the idnivel4 check below.
    for (const QString& p : partes)
        n << p.toInt();
    try {
        Recordset rs;
        // The values are bound by position: the four levels first, then the company. Accounts with
        // codempresa 0 are found for any company.
        rs.open(ConexaoBanco,
                u"SELECT codigo, idnivel1, idnivel2, idnivel3, idnivel4, descricao FROM plano "
                "WHERE idnivel1 = ? AND idnivel2 = ? AND idnivel3 = ? AND idnivel4 = ? AND "
                "(codempresa = ? OR codempresa = 0)"_s,
                n + QVariantList{CodEmpresaAtual});
        // Exactly one row is required. If the same four levels exist under both the company and
        // codempresa 0, none is chosen. The fourth level must also be above zero.
        if (rs.recordCount() != 1 || rs.field(u"idnivel4"_s).toInt() <= 0)
            return;
        txtConta->setText(QStringList{rs.text(u"idnivel1"_s), rs.text(u"idnivel2"_s),
                                      rs.text(u"idnivel3"_s), rs.text(u"idnivel4"_s)}
                              .join(u'.'));
        txtDescricao->setText(rs.text(u"descricao"_s));
        lblCodConta->setText(rs.text(u"codigo"_s));
    } catch (const ErroBanco& e) {
        AvisaFalha(u"Não foi possível ler a conta."_s, e.descricao());
    }
}

void frmSaldosInciais::dataMudou()
{
    const QDate data = LeData(txtData->text());
    // An empty or unfinished date gives no warning here and leaves the rows with their earlier
    // date; adding a row checks it again.
    if (!data.isValid())
        return;
    if (data > QDate::currentDate()) {
        Aviso(DataFutura);
        // One program empties the box, the other leaves the refused date in it to be corrected.
        // The rows are untouched in both.
        if (ProgramaAtual() == Programa::Tervano)
            txtData->clear();
        txtData->setFocus();
        return;
    }
    // Keeps one date across the list, which cmdSalvar_Click depends on when it reads the date from
    // the first row alone.
    for (int i = 0; i < lvwLancamentos->topLevelItemCount(); ++i)
        lvwLancamentos->topLevelItem(i)->setText(0, TextoData(data));
}

void frmSaldosInciais::cmdAdicionar_Click()
{
    // The checks run in the order of the boxes, and each failure puts the focus where the
    // correction is needed. Nothing is added or cleared until all of them have passed.
    const QDate data = LeData(txtData->text());
    if (!data.isValid()) {
        Aviso(u"Informe a data dos saldos que pretende inserir."_s);
        txtData->setFocus();
        return;
    }
    if (data > QDate::currentDate()) {
        Aviso(DataFutura);
        txtData->setFocus();
        return;
    }
    const int conta = lblCodConta->text().toInt();
    if (!conta) {
        Aviso(u"Por favor, selecione a conta do lançamento."_s);
        txtConta->setFocus();
        return;
    }
    const double valor = ValorDoTexto(txtValor->text());
    // Zero is refused, while negative amounts are valid: they are the credit balances.
    if (valor == 0) {
        Aviso(MensagemValor);
        txtValor->setFocus();
        return;
    }
    // One row per account, compared by codigo and not by the displayed code. To correct an amount,
    // the row has to be removed and added again.
    for (int i = 0; i < lvwLancamentos->topLevelItemCount(); ++i)
        if (lvwLancamentos->topLevelItem(i)->text(4).toInt() == conta) {
            Aviso(u"O saldo desta conta já foi registrado."_s);
            txtConta->setFocus();
            return;
        }
    const QString codigo = txtConta->text();
    const bool credora = codigo.startsWith(u"2."_s) || codigo.startsWith(u"3."_s);
    const bool devedora = codigo.startsWith(u"1."_s) || codigo.startsWith(u"4."_s);
    if ((credora && valor > 0) || (devedora && valor < 0)) {
        const QString natureza = credora ? u"credor"_s : u"devedor"_s;
        if (Mensagem(u"Atenção!\n\nNormalmente o saldo da conta escolhida é %1.\nConfirma a "
                     "inclusão deste lançamento?"_s.arg(natureza),
                     BotoesMensagem::SimNao, IconeMensagem::Pergunta,
                     u"Confirmação"_s) != RespostaMensagem::Sim) {
            txtValor->setFocus();
            return;
        }
    }
    // Grows with each added row and is not lowered on removal, so row keys do not repeat: after C1
    // and C2, removing C2 makes the next one C3.
    ++contador_;
    // Passing the list as parent inserts the row and gives the list its ownership. The amount is
    // stored as typed, sign included.
    auto* item = new QTreeWidgetItem(lvwLancamentos, {TextoData(data), codigo, u"Saldo da conta "_s,
                                                      txtValor->text(), QString::number(conta)});
    item->setData(0, Qt::UserRole, u"C"_s + QString::number(contador_));
    txtConta->clear();
    txtValor->clear();
    txtDescricao->clear();
    // Without this reset the hidden code would still name the account just added while its box is
    // empty. The date stays for the next balance.
    lblCodConta->setText(u"0"_s);
    txtConta->setFocus();
    SaldosContabeis();
    cmdRemover->setEnabled(true);
    cmdSalvar->setEnabled(true);
}

void frmSaldosInciais::cmdRemover_Click()
{
    // Deleting the item also takes it out of the list, so the count below already excludes it.
    // With no current row nothing is removed.
    if (QTreeWidgetItem* item = lvwLancamentos->currentItem())
        delete item;
    const bool vazia = lvwLancamentos->topLevelItemCount() == 0;
    cmdRemover->setEnabled(!vazia);
    cmdSalvar->setEnabled(!vazia);
    // Selects the row that became current after the removal, so repeated clicks remove row after
    // row.
    if (QTreeWidgetItem* atual = lvwLancamentos->currentItem())
        atual->setSelected(true);
    SaldosContabeis();
    lvwLancamentos->setFocus();
}

void frmSaldosInciais::SaldosContabeis()
{
    QList<SaldoInicial> saldos;
    // The account code is left at 0 because only the amounts enter this total.
    for (int i = 0; i < lvwLancamentos->topLevelItemCount(); ++i)
        saldos << SaldoInicial{0, ValorDoTexto(lvwLancamentos->topLevelItem(i)->text(3))};
    // Each amount is rounded to whole cents before adding, so binary fractions cannot build up:
    // 0.10, 0.20 and -0.30 add as 10 + 20 - 30 and give exactly 0.
    qint64 centavos = 0;
    for (const SaldoInicial& s : saldos)
        centavos += qRound64(s.valor * 100);
    txtSaldo->setText(ValorDaLista(double(centavos) / 100.0));
}

void frmSaldosInciais::cmdSalvar_Click()
{
    if (lvwLancamentos->topLevelItemCount() == 0) {
        Aviso(u"Cadastre um ou mais lançamentos antes de salvar."_s);
        txtData->setFocus();
        return;
    }
    QList<SaldoInicial> saldos;
    for (int i = 0; i < lvwLancamentos->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lvwLancamentos->topLevelItem(i);
        saldos << SaldoInicial{item->text(4).toInt(), ValorDoTexto(item->text(3))};
    }
    // Opening balances must balance: 1000 with -1000 passes, 1000 with -400 is refused and the
    // rows stay for correction.
    if (!SaldosSomamZero(saldos)) {
        Aviso(u"Revise os registros efetuados.\rO somatório das contas deve ser zero.\rSe o "
              "somatório não for zero os registros não serão salvos.\r"_s);
        lvwLancamentos->setFocus();
        return;
    }
    // Taken from the list and not from txtData, whose text may have become invalid since the rows
    // were added.
    const QDate data = LeData(lvwLancamentos->topLevelItem(0)->text(0));
    try {
        GravaSaldosIniciais(ConexaoBanco, CodEmpresaAtual, RegimeLancamentos(), data, saldos);
    } catch (const ErroExercicioEncerrado& e) {
        // A closed year has its own notice, built from the check's result; other database errors
        // show their description. Both leave the window open with its rows.
        AvisaExercicio(e.resultado());
        return;
    } catch (const ErroBanco& e) {
        AvisaFalha(u"Os saldos não foram gravados."_s, e.descricao());
        return;
    }
    // Reached only after the balances were written; an earlier return keeps the typed rows on
    // screen.
    close();
}
