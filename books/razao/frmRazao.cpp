/*
 * Runs the window that shows one account's ledger at a time and prints the whole book. A complete
 * final date loads the accounts into contas_ and the combo; choosing one there lists its rows in
 * linhas_. Printing reads every account first to know the number of sheets, then prints the
 * opening term, the accounts in order and the closing term. The combo and contas_ share the same
 * indexes, so they have to be filled together. Three globals hold the sheet total, the current
 * sheet and the account's index.
 */
#include "frmRazao.h"

#include "ImpressaoRazao.h"
#include "TelasRazao.h"
#include "books/telas/ControlesLivro.h"
#include "books/telas/PeriodoLivro.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/ConferenciaValor.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/RegistroJanelas.h"
#include "core/interface/TeclasControle.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "core/relatorio/DocumentoImpressao.h"
#include "core/relatorio/TextoRelatorio.h"
#include "entries/nucleo/Regime.h"
#include "entries/nucleo/SaldoConta.h"
#include "frmRelRazaoConta.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Sheets of the whole book, both terms included. Set by imprimeLivro before the terms are built
// and back to 0 when the window unloads.
int TotalFolhasLivro = 0;
// While the book prints, the number of the last sheet done: 1 stands for the opening term, so the
// first ledger page is sheet 2.
int FolhaAtualRazao = 0;
// Index into contas_ of the account being previewed or printed.
int IndiceContaRazao = 0;

namespace {

const QString Aviso = QStringLiteral("Aviso");
const QString SemLancamentos = QStringLiteral("Não existe lançamentos neste período");

QPushButton* Botao(const QString& nome, const QString& texto)
{
    return Nomeado(new QPushButton(texto), nome);
}

} // namespace

frmRazao::frmRazao(QWidget* parent)
    : Formulario(parent), txtNumOrdem(Nomeado(new QLineEdit, QStringLiteral("txtNumOrdem"))),
      txtDataI(CaixaData(QStringLiteral("txtDataI"), this, QStringLiteral("Data Inicial"))),
      txtDataF(CaixaData(QStringLiteral("txtDataF"), this, QStringLiteral("Data Final"))),
      cboConta(Nomeado(new QComboBox, QStringLiteral("cboConta"))),
      lvwLista(ListaLivro(QStringLiteral("lvwLista"),
                          {QStringLiteral("Data"), QStringLiteral("Histórico"),
                           QStringLiteral("Nº Doc."), QStringLiteral("Débito"),
                           QStringLiteral("Crédito"), QStringLiteral("Saldo")},
                          {}, this)),
      lblPeriodoV(Rotulo(QStringLiteral("lblPeriodoV"), QStringLiteral("Defina o período"))),
      lblContaV(Rotulo(QStringLiteral("lblContaV"), QStringLiteral("Selecione a conta"))),
      lblAcao(Rotulo(QStringLiteral("lblAcao"))),
      lblMsg3(Rotulo(QStringLiteral("lblMsg3"),
                     QStringLiteral("Você pode VISUALIZAR conta por conta. Clicando em "
                                    "\"Imprimir\" você IMPRIMIRÁ o livro razão completo."))),
      cmdVisualizar(Botao(QStringLiteral("cmdVisualizar"), QStringLiteral("Visualizar"))),
      cmdImprimir(Botao(QStringLiteral("cmdImprimir"), QStringLiteral("&Imprimir"))),
      cmdSelecionar(Botao(QStringLiteral("cmdSelecionar"), QStringLiteral("Tipo de Impressão"))),
      cmdManual(Botao(QStringLiteral("cmdManual"), QStringLiteral("Ajuda/Vídeo"))),
      cmdFechar(Botao(QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"))),
      cmdExibir(Botao(QStringLiteral("cmdExibir"), QStringLiteral("&Exibir >>"))),
      cmdTermoAberturaEncerramento(Botao(QStringLiteral("cmdTermoAberturaEncerramento"),
                                         QStringLiteral("Termo Abert./Ence.")))
{
    setObjectName(QStringLiteral("frmRazao"));
    // The book's number: a whole count.
    ConfereContagem(txtNumOrdem);
    setWindowTitle(QStringLiteral("Livro Razão"));
    // Hidden controls still do work: lblAcao keeps the last action, "Vis" or "Imp", and is read by
    // cmdImprimir_Click. The print button and its message appear later, once there is a final
    // date.
    for (QWidget* oculto : {static_cast<QWidget*>(lblAcao), static_cast<QWidget*>(cmdExibir),
                            static_cast<QWidget*>(cmdTermoAberturaEncerramento),
                            static_cast<QWidget*>(lblMsg3), static_cast<QWidget*>(cmdImprimir)})
        oculto->hide();
    // Enabled by carregaContas when it finds accounts.
    cmdVisualizar->setEnabled(false);
    lblMsg3->setWordWrap(true);

    auto* titulo =
        Rotulo(QStringLiteral("lblTitulo"), QStringLiteral("Livro Razão - Impressão automática"));
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    auto* subtitulo = new QLabel(QStringLiteral(
        "Preencha os dados solicitados e seu livro será impresso automaticamente, inclusive os "
        "termos de Abertura e Encerramento."));
    subtitulo->setWordWrap(true);

    auto* dados = new QGridLayout;
    dados->addWidget(new QLabel(QStringLiteral("Número de Ordem")), 0, 0);
    dados->addWidget(new QLabel(QStringLiteral("Data inicial")), 0, 1);
    dados->addWidget(new QLabel(QStringLiteral("Data final")), 0, 2);
    dados->addWidget(new QLabel(QStringLiteral("Visualizar uma conta:")), 0, 3);
    dados->addWidget(txtNumOrdem, 1, 0);
    dados->addWidget(txtDataI, 1, 1);
    dados->addWidget(txtDataF, 1, 2);
    dados->addWidget(cboConta, 1, 3);
    dados->setColumnStretch(3, 1);
    // controles() can be called here because the initializer list has already created every
    // control it returns.
    QHBoxLayout* rotulos = LinhaPeriodoEConta(controles());
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(lblMsg3, 1);
    for (QPushButton* b : {cmdVisualizar, cmdImprimir, cmdSelecionar, cmdManual, cmdFechar})
        botoes->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addWidget(subtitulo);
    layout->addLayout(dados);
    layout->addLayout(rotulos);
    layout->addWidget(lvwLista, 1);
    layout->addLayout(botoes);
    // In the layout though hidden, so the window becomes their parent and frees them.
    for (QWidget* oculto : {static_cast<QWidget*>(lblAcao), static_cast<QWidget*>(cmdExibir),
                            static_cast<QWidget*>(cmdTermoAberturaEncerramento)})
        layout->addWidget(oculto);
    resize(860, 540);
    Teclas(cboConta).enterAvanca([this] { return cboConta->currentIndex() >= 0; });
    // Changing the start date hides the print button; coming back to a filled final date shows it
    // again.
    Teclas(txtDataF).aoEntrar([this] {
        if (!txtDataF->text().isEmpty()) {
            lblMsg3->show();
            cmdImprimir->show();
        }
    });

    // Either date typed before the book's number asks for it first, at every change; a whole
    // date leaves the focus in its box.
    connect(txtDataI, &QLineEdit::textChanged, this, [this] {
        // The loaded accounts belong to the dates before this change, so printing the book is
        // withdrawn until the final date is entered or the accounts are loaded again.
        lblMsg3->hide();
        cmdImprimir->hide();
        numeroInformado();
    });
    connect(txtDataF, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Ten characters are the length of a whole date such as 31/12/2024; shorter texts load
        // nothing. The number is tested first, so its message comes even for a partly typed date.
        if (numeroInformado() && t.size() == 10)
            SemFalhaBanco([this] { carregaContas(); });
    });
    connect(cboConta, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Index -1 means that no account is chosen, as after the list is emptied.
        if (i >= 0)
            SemFalhaBanco([this] { cmdExibir_Click(); });
    });
    LigaBotoesLivro(
        this, {cmdExibir, cmdImprimir, cmdManual, cmdFechar}, [this] { cmdExibir_Click(); },
        [this] { cmdImprimir_Click(); }, QStringLiteral("Livro Razao anual"));
    connect(cmdVisualizar, &QPushButton::clicked, this,
            [this] { SemFalhaBanco([this] { cmdVisualizar_Click(); }); });
    connect(cmdTermoAberturaEncerramento, &QPushButton::clicked, this,
            &frmRazao::cmdTermoAberturaEncerramento_Click);
    connect(cmdSelecionar, &QPushButton::clicked, this, [this] {
        // The cast gives null when the result is not a dialog, and then nothing opens. exec()
        // returns after the dialog closes, so it can be deleted at once.
        if (auto* escolha =
                qobject_cast<QDialog*>(CriaJanela(QStringLiteral("frmSelImpressora"), this))) {
            escolha->exec();
            delete escolha;
        }
    });
}

void frmRazao::aoCarregar()
{
    CentralizaJanela(this);
    FolhaAtualRazao = 0;
    IndiceContaRazao = 0;
    // Opened from the menu, the window is typed in from its first box.
    txtNumOrdem->setFocus(Qt::OtherFocusReason);
}

void frmRazao::aoAtivar()
{
    FolhaAtualRazao = 1;
}

bool frmRazao::aoDescarregar()
{
    TotalFolhasLivro = 0;
    LiberaBarraLateral();
    return true;
}

bool frmRazao::numeroInformado()
{
    const QString numero = txtNumOrdem->text();
    // An empty box and the text "0" both count as no number.
    if (!numero.isEmpty() && numero != QStringLiteral("0"))
        return true;
    Mensagem(QStringLiteral("É necessário que você coloque primeiro o número de ordem."),
             BotoesMensagem::Ok, IconeMensagem::Nenhum, QString());
    return false;
}

ControlesRazao frmRazao::controles() const
{
    // The struct is filled by position, so this order must follow its fields. Swapping the two
    // date boxes or the two labels would still compile.
    return {txtDataI, txtDataF, cboConta, lblPeriodoV, lblContaV, lvwLista};
}

// Reloads the accounts for the dates in the boxes and lists the first one. contas_ is emptied
// first, so a failed load leaves no accounts of the earlier period behind.
void frmRazao::carregaContas()
{
    contas_.clear();
    {
        // Qt selects the first item added to an empty combo, which would list an account while
        // contas_ is still empty. The block ends with this scope, before escolheConta needs the
        // signal.
        const QSignalBlocker bloqueio(cboConta);
        const auto contas = CarregaContasRazao(controles(), MovimentoRazao::NoAno);
        // No result means that a date is not valid or the chart is not available, and ends without
        // a message here; an empty result means that the period has no accounts, which the user is
        // told below.
        if (!contas)
            return;
        contas_ = *contas;
        // With nothing selected, choosing index 0 below is a real change and emits the signal that
        // lists the account.
        cboConta->setCurrentIndex(-1);
    }
    if (contas_.isEmpty()) {
        Mensagem(SemLancamentos, BotoesMensagem::Ok, IconeMensagem::Informacao, Aviso);
        return;
    }
    escolheConta(0);
    lblMsg3->show();
    cmdImprimir->show();
    cmdVisualizar->setEnabled(true);
}

void frmRazao::escolheConta(int indice)
{
    // setCurrentIndex emits nothing when the index stays the same, so the account is listed
    // directly; otherwise the signal does it. Calling the click in both cases would read the
    // ledger twice.
    if (cboConta->currentIndex() == indice)
        cmdExibir_Click();
    else
        cboConta->setCurrentIndex(indice);
}

// Checks the two date boxes and moves the focus to the refused one. With focoNaFinal false, a
// refused final date leaves the focus where it is, while a refused start date still takes it.
bool frmRazao::datasValidas(bool focoNaFinal)
{
    const PeriodoDigitado lido = LePeriodoLivro(txtDataI, txtDataF, QStringLiteral("razão"));
    if (lido.valido())
        return true;
    if (lido.recusada != txtDataF || focoNaFinal)
        lido.recusada->setFocus();
    return false;
}

void frmRazao::cmdExibir_Click()
{
    // Tervano leaves the focus where it is after a bad final date.
    if (!datasValidas(ProgramaAtual() != Programa::Tervano) || cboConta->currentIndex() < 0)
        return;
    // contas_ is indexed by the combo's position, which holds because carregaContas fills both
    // from the same result.
    linhas_ = ListaContaRazao(controles(), contas_.value(cboConta->currentIndex()),
                              HistoricoEncerramento::Marca);
}

void frmRazao::cmdVisualizar_Click()
{
    // Set before the checks, so even a refused preview makes the next print go back to the first
    // account.
    lblAcao->setText(QStringLiteral("Vis"));
    if (!datasValidas(false))
        return;
    if (contas_.isEmpty()) {
        Mensagem(SemLancamentos, BotoesMensagem::Ok, IconeMensagem::Informacao, Aviso);
        return;
    }
    IndiceContaRazao = 0;
    // The first account is listed in this window before the preview opens on it.
    escolheConta(0);
    auto* previa = new frmRelRazaoConta(this);
    previa->exec();
}

void frmRazao::cmdImprimir_Click()
{
    // Lists the first account again unless the last action was already a print; the mark set below
    // keeps a second click from reading it once more.
    if (lblAcao->text() != QStringLiteral("Imp") && !contas_.isEmpty())
        escolheConta(0);
    lblAcao->setText(QStringLiteral("Imp"));
    if (!datasValidas(false))
        return;
    if (contas_.isEmpty()) {
        Mensagem(SemLancamentos, BotoesMensagem::Ok, IconeMensagem::Informacao, Aviso);
        return;
    }
    imprimeLivro();
}

// Works in two passes over the accounts, because the opening term is printed first but needs the
// total of sheets. Accounts of 1, 2 and 1 pages make 4 + 2 = 6 sheets: the opening term is 1, the
// ledger runs from 2 to 5 and the closing term is 6. All rows stay in memory between the passes,
// so the pages printed are those counted.
void frmRazao::imprimeLivro()
{
    const QDate inicio = LeDataLivro(txtDataI->text());
    const QDate fim = LeDataLivro(txtDataF->text());
    const QString periodo = txtDataI->text() + QStringLiteral(" a ") + txtDataF->text();
    // Every account's rows first, so the terms state the sheets the book will have.
    QVector<LinhasLivro> livro;
    livro.reserve(contas_.size());
    int paginas = 0;
    for (const ContaRazao& conta : contas_) {
        livro.append(LinhasRazao(ConexaoBanco, CodEmpresaAtual, RegimeLancamentos(), conta, inicio,
                                 fim, HistoricoEncerramento::Marca));
        // This model only counts pages; the folio 1 given here does not affect the count.
        paginas +=
            ModeloRazao(livro.back(), periodo, conta.texto, NomeEmpresaAtual, 1).totalPaginas();
        // Lets waiting window events through between accounts, since the reading runs on the
        // interface's own thread.
        QApplication::processEvents();
    }
    // The 2 are the opening and closing terms. Both globals have to be set before DadosTermoRazao
    // gathers the terms' data.
    TotalFolhasLivro = paginas + 2;
    FolhaAtualRazao = 1;
    const ModeloTermosRazao termos(DadosTermoRazao(*this));

    DocumentoImpressao documento;
    if (!documento.abre(QPageLayout::Portrait, QStringLiteral("Livro Razão")))
        return;
    // FolhaAtualRazao rises only after a ledger page is done, so the page that failed in an
    // account is the next number: with 7 done, the message names sheet 8.
    const auto falha = [&](const QString& conta) {
        Mensagem(QStringLiteral("A impressão do livro parou na conta %1, folha %2.")
                     .arg(conta)
                     .arg(FolhaAtualRazao + 1),
                 BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
    };
    if (!documento.pagina(DesenhaPagina(termos, 1, Destino::Papel))) {
        falha(QStringLiteral("(termo de abertura)"));
        return;
    }
    for (int i = 0; i < contas_.size(); ++i) {
        IndiceContaRazao = i;
        {
            // Without the block, the change of index would run cmdExibir_Click, which reads the
            // account again and replaces linhas_. The screen follows the printing with the rows of
            // the first pass.
            const QSignalBlocker bloqueio(cboConta);
            cboConta->setCurrentIndex(i);
        }
        linhas_ = livro[i];
        lblContaV->setText(contas_[i].texto);
        lblPeriodoV->setText(periodo);
        PreencheLista(lvwLista, linhas_);
        // The model copies the first folio when it is built, so raising the counter in the loop
        // does not shift its pages. Starting at 1, an account of 3 pages takes sheets 2 to 4 and
        // leaves the counter at 4, so the next begins at 5.
        const ModeloRazao paginasConta(linhas_, periodo, contas_[i].texto, NomeEmpresaAtual,
                                       FolhaAtualRazao + 1);
        for (int p = 1; p <= paginasConta.totalPaginas(); ++p) {
            if (!documento.pagina(DesenhaPagina(paginasConta, p, Destino::Papel))) {
                falha(contas_[i].texto);
                return;
            }
            ++FolhaAtualRazao;
        }
        QApplication::processEvents();
    }
    // The document is closed only if the closing term was printed; a failure of either ends in the
    // same message, and the window stays open.
    if (!documento.pagina(DesenhaPagina(termos, 2, Destino::Papel)) || !documento.fecha()) {
        falha(QStringLiteral("(termo de encerramento)"));
        return;
    }
    // Reached only when the whole book went through. The terms dialog runs to its end before this
    // window, its parent, closes.
    cmdTermoAberturaEncerramento_Click();
    close();
}

void frmRazao::cmdTermoAberturaEncerramento_Click()
{
    auto* termos = new frmAberturaEncerramentoRazao(this);
    termos->exec();
}
