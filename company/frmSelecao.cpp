/*
 * Shows the registered companies and makes the chosen one current, starts the new-company wizard
 * or deletes a company. Each row keeps its company's key in the Qt::UserRole data of column 0, and
 * the methods turn it back into a code with CodigoDaChave. A choice passes from
 * cmdSelecionar_Click to seleciona, which runs its checks before TornaEmpresaAtual, or to
 * selecionaModelo for the model company. The computer name in the hidden lblNomePC goes with the
 * calls that take, release or test a company's use on the network. CodEmpresaAtual is 0 while no
 * company is chosen, and the window then refuses to close.
 */
#include "frmSelecao.h"

#include "EmpresaAtual.h"
#include "ExclusaoEmpresa.h"
#include "SelecaoEmpresa.h"
#include "SelecionaEstab.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/config/Configuracoes.h"
#include "core/config/Ini.h"
#include "core/empresa/ControleEmpresaRede.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/CursorEspera.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/RegistroJanelas.h"
#include "core/interface/TeclasControle.h"
#include "core/programa/EstadoPrograma.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString Aviso = QStringLiteral("Aviso");

// What the window says differently in each program.
struct PerfilSelecao {
    QString legenda;
    QString titulo;
    QString fechar;
    // Name of the wizard window that ofereceAssistente opens when no company is registered.
    QString paginaInicialAssistente;
    QString colunaDocumento;
};

// Returns the texts of one program. The default branch also serves a program that has no case of
// its own, so a new one gets usable texts without a change here.
PerfilSelecao Perfil(Programa programa)
{
    const QString varnel = QStringLiteral("Varnel - Seleção de empresa");
    // Orlumo lists only CNPJs; the others show a CPF or another document as well.
    const QString documento = QStringLiteral("CNPJ/CPF/Outros");
    switch (programa) {
    case Programa::Tervano:
        return {QStringLiteral("Raziviv Nacional - Seleção de empresa"),
                QStringLiteral("Seleção de Empresa"), QStringLiteral("Fechar o Varnel"),
                QStringLiteral("frmNovaEmpresa1"), documento};
    case Programa::Orlumo:
        return {varnel, QStringLiteral("Seleção de empresa ativa"),
                QStringLiteral("&Fechar o Varnel"), QStringLiteral("frmNovaEmpresa0"),
                QStringLiteral("CNPJ")};
    default:
        return {varnel, QStringLiteral("Seleção de Empresa"), QStringLiteral("&Fechar o Varnel"),
                QStringLiteral("frmNovaEmpresa0"), documento};
    }
}

void MostraErro(const ErroBanco& e)
{
    Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
}

} // namespace

frmSelecao::frmSelecao(QWidget* parent)
    : Formulario(parent), lblTitulo(new QLabel),
      lblSubTitulo(new QLabel(QStringLiteral("Defina a empresa atualmente ativa no sistema"))),
      lblLista(new QLabel(QStringLiteral("Lista de empresas cadastradas no sistema"))),
      lvwEmpresas(new QTreeWidget), cmdSelecionar(new QPushButton(QStringLiteral("&Selecionar"))),
      cmdExlcuir(new QPushButton(QStringLiteral("&Excluir"))), cmdFechar(new QPushButton),
      lblNomePC(new QLabel(QStringLiteral("NomePC")))
{
    // Read once: the program decides the window title, the heading, the text of the closing button
    // and the heading of the document column.
    const PerfilSelecao perfil = Perfil(ProgramaAtual());
    setObjectName(QStringLiteral("frmSelecao"));
    setWindowTitle(perfil.legenda);
    lblTitulo->setText(perfil.titulo);
    cmdFechar->setText(perfil.fechar);

    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont titulo = lblTitulo->font();
    titulo.setBold(true);
    titulo.setPointSizeF(titulo.pointSizeF() * 1.4);
    lblTitulo->setFont(titulo);
    lblSubTitulo->setObjectName(QStringLiteral("lblSubTitulo"));
    lblLista->setObjectName(QStringLiteral("lblLista"));
    lvwEmpresas->setObjectName(QStringLiteral("lvwEmpresas"));
    lvwEmpresas->setColumnCount(3);
    lvwEmpresas->setHeaderLabels(
        {QStringLiteral("Razão social"), perfil.colunaDocumento, QStringLiteral("Enquadramento")});
    lvwEmpresas->setRootIsDecorated(false);
    lvwEmpresas->setUniformRowHeights(true);
    cmdSelecionar->setObjectName(QStringLiteral("cmdSelecionar"));
    cmdExlcuir->setObjectName(QStringLiteral("cmdExlcuir"));
    cmdFechar->setObjectName(QStringLiteral("cmdFechar"));
    lblNomePC->setObjectName(QStringLiteral("lblNomePC"));
    // Kept out of sight because it serves as storage: aoCarregar and aoAtivar write the computer
    // name into it, and choosing and deleting read it from there. Until then it holds just its
    // initial text.
    lblNomePC->setVisible(false);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(lblNomePC);
    botoes->addStretch();
    botoes->addWidget(cmdSelecionar);
    botoes->addWidget(cmdExlcuir);
    botoes->addWidget(cmdFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitulo);
    layout->addWidget(lblSubTitulo);
    layout->addWidget(lblLista);
    layout->addWidget(lvwEmpresas, 1);
    layout->addLayout(botoes);
    resize(640, 420);

    connect(cmdSelecionar, &QPushButton::clicked, this, &frmSelecao::cmdSelecionar_Click);
    connect(cmdExlcuir, &QPushButton::clicked, this, &frmSelecao::cmdExlcuir_Click);
    connect(cmdFechar, &QPushButton::clicked, this, &frmSelecao::cmdFechar_Click);
    connect(lvwEmpresas, &QTreeWidget::itemDoubleClicked, this, &frmSelecao::lvwEmpresas_DblClick);
    // Enter on a row chooses it, as a double click does.
    Teclas(lvwEmpresas).tecla(Qt::Key_Return, [this] { lvwEmpresas_DblClick(); });
}

// The list is filled when the window loads too: a program started while another one has the
// focus shows its companies before its window is first activated.
void frmSelecao::aoCarregar()
{
    CentralizaJanela(this);
    lblNomePC->setText(NomeComputador());
    preencheLista();
}

void frmSelecao::aoAtivar()
{
    // Lets pending events, painting among them, be handled before the database is read, since the
    // reading holds up the event loop.
    QApplication::processEvents();
    lblNomePC->setText(NomeComputador());
    preencheLista();
}

// Opens the database if it is not open yet and fills the list. A failure in either step is shown
// and goes no further, so the window stays usable and the next activation tries again.
void frmSelecao::preencheLista()
{
    try {
        if (!ConexaoBanco.isOpen())
            AbreBancoDados();
        CarregaEmpresas();
    } catch (const ErroBanco& e) {
        MostraErro(e);
    }
}

// Allows the window to close only when a company is current. Otherwise it explains why and returns
// false.
bool frmSelecao::aoDescarregar()
{
    if (CodEmpresaAtual != 0)
        return true;
    Mensagem(QStringLiteral("É necessário selecionar uma empresa antes de sair."),
             BotoesMensagem::Ok, IconeMensagem::Exclamacao, Aviso);
    return false;
}

// Closes the window in either of its settings: inside an MDI area its parent is the QMdiSubWindow,
// and that frame is what has to close; elsewhere the form closes itself.
void frmSelecao::fecha()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void frmSelecao::CarregaEmpresas()
{
    // Destroys the rows, so a pointer to an item taken before this call must not be used after it.
    lvwEmpresas->clear();
    // The row of the current company; before one is chosen (the start-up), of the company
    // worked last, as quillon.ini keeps it.
    const int marcada =
        CodEmpresaAtual != 0
            ? CodEmpresaAtual
            : LeIni(QStringLiteral("EMPRESA"), QStringLiteral("CodEmpresa"), ArquivoQuillonIni())
                  .trimmed()
                  .toInt();
    // A row is marked only if its code equals marcada. An entry in the ini file that is missing or
    // not a number reads as 0, and a company deleted since then matches no row.
    for (const LinhaEmpresa& l : ListaEmpresas(ConexaoBanco, ProgramaAtual())) {
        auto* item = new QTreeWidgetItem(lvwEmpresas, {l.nome, l.documento, l.enquadramento});
        item->setData(0, Qt::UserRole, l.chave);
        if (l.codigo == marcada) {
            lvwEmpresas->setCurrentItem(item);
            lvwEmpresas->scrollToItem(item);
        }
    }
}

// With an empty list the button offers the wizard instead; with rows but no current one it does
// nothing.
void frmSelecao::cmdSelecionar_Click()
{
    if (lvwEmpresas->topLevelItemCount() == 0) {
        ofereceAssistente();
        return;
    }
    const QTreeWidgetItem* item = lvwEmpresas->currentItem();
    if (!item)
        return;
    try {
        // The code and the name are taken from the row before the call, as values of their own.
        // This matters because seleciona may refill the list, which destroys item.
        seleciona(CodigoDaChave(item->data(0, Qt::UserRole).toString()), item->text(0));
    } catch (const ErroBanco& e) {
        MostraErro(e);
    }
}

void frmSelecao::ofereceAssistente()
{
    if (Mensagem(QStringLiteral("Não há empresas cadastradas atualmente no sistema. "
                                "Deseja cadastrar uma empresa agora?"),
                 BotoesMensagem::SimNao, IconeMensagem::Pergunta, Aviso) != RespostaMensagem::Sim)
        return;
    // Fetched before the window closes; nothing of this object is used after fecha.
    const QString pagina = Perfil(ProgramaAtual()).paginaInicialAssistente;
    fecha();
    AbreJanelaDaEmpresa(pagina, false);
}

// Nothing changes until the user has agreed to work on the company: the company that was
// current stays current and locked after a refusal.
void frmSelecao::seleciona(int codigo, const QString& nome)
{
    const Programa programa = ProgramaAtual();
    const QString nomePC = lblNomePC->text();
    // A refusal ends the choice before anything is read or changed, with no message from this
    // method.
    if (!ControlaEmpresaRede(ConexaoBanco, codigo, nomePC, 1))
        return;
    // The company is read again by its code because the list may be out of date: it can have been
    // deleted elsewhere since the rows were filled. The list is then refreshed so that the row
    // disappears.
    const std::optional<EmpresaSelecao> empresa = LeEmpresaSelecao(ConexaoBanco, codigo);
    if (!empresa) {
        Mensagem(QStringLiteral("Esta empresa não está mais cadastrada."), BotoesMensagem::Ok,
                 IconeMensagem::Exclamacao, Aviso);
        CarregaEmpresas();
        return;
    }
    // Worked out once and used three times: for the test of other programs, for the question, and
    // in the options handed to TornaEmpresaAtual. The user thus agrees to the same change that is
    // passed on.
    const MudancaRegime mudanca = MudancaRegimeNecessaria(programa, *empresa);
    // The change waits for the other programs that work in the company: not asked in vain.
    if (mudanca.necessaria) {
        if (const QString outro = OutroProgramaComEmpresa(ConexaoBanco, codigo); !outro.isEmpty()) {
            AvisaMudancaComEmpresaEmUso(outro);
            return;
        }
    }
    // Comes after the test above, so the question appears only when no other program has the
    // company. Any answer but Yes leaves the current company as it was.
    if (mudanca.necessaria &&
        Mensagem(PerguntaMudancaRegime(programa), BotoesMensagem::SimNao, IconeMensagem::Nenhum,
                 TituloMudancaRegime(programa)) != RespostaMensagem::Sim) {
        Mensagem(QStringLiteral("Por favor selecione outra empresa!"), BotoesMensagem::Ok,
                 IconeMensagem::Exclamacao, NomePrograma(programa));
        return;
    }
    // Tested before EmpresaAceitaPeloPrograma, so the model company leads to the wizard even if
    // its regime is one the program would refuse.
    if (codigo == CodigoEmpresaModelo) {
        selecionaModelo(*empresa, nome);
        return;
    }
    if (!EmpresaAceitaPeloPrograma(programa, *empresa)) {
        Mensagem(QStringLiteral("Por favor selecione uma empresa cujo enquadramento seja: GERAL!"),
                 BotoesMensagem::Ok, IconeMensagem::Exclamacao, NomePrograma(programa));
        return;
    }
    // The options carry the change the user has just accepted, or one marked as not necessary.
    OpcoesEmpresaAtual opcoes;
    opcoes.mudanca = mudanca;
    TornaEmpresaAtual(*empresa, nome, nomePC, opcoes);
}

// The model company is not worked on: choosing it leaves the current company (and its lock)
// and starts the new-company wizard, whose last page makes its new company current and closes
// this window.
void frmSelecao::selecionaModelo(const EmpresaSelecao& modelo, const QString& nome)
{
    const QString nomePC = lblNomePC->text();
    // At the start-up no company is current and there is nothing to release. The release has to
    // come before DefineEmpresaSemTrava, while CodEmpresaAtual still names the company being left.
    if (CodEmpresaAtual != 0)
        LiberaEmpresaRede(ConexaoBanco, CodEmpresaAtual, nomePC);
    DefineEmpresaSemTrava(modelo, 0, nome);

    // The wizard may close this window while the call below runs, and the object may be destroyed
    // with it. The QPointer becomes null in that case, and isVisible covers a window that is
    // closed but still exists, so the list is refilled only for a window still on screen.
    QPointer<frmSelecao> janela(this);
    AbreJanelaDaEmpresa(QStringLiteral("frmNovaEmpresa1"), true);
    if (janela && janela->isVisible())
        janela->CarregaEmpresas();
}

// Serves the double click and the Enter key. On an empty list it does nothing, so Enter does not
// bring up the wizard offer that the button gives.
void frmSelecao::lvwEmpresas_DblClick()
{
    if (lvwEmpresas->topLevelItemCount() > 0)
        cmdSelecionar_Click();
}

// Asks for confirmation and leaves the deletion itself to ExcluiEmpresa. The model company is
// turned away before the question is put.
void frmSelecao::cmdExlcuir_Click()
{
    const QTreeWidgetItem* item = lvwEmpresas->currentItem();
    if (!item)
        return;
    if (CodigoDaChave(item->data(0, Qt::UserRole).toString()) == CodigoEmpresaModelo) {
        Mensagem(QStringLiteral("Não é possível excluir este item."), BotoesMensagem::Ok,
                 IconeMensagem::Exclamacao, Aviso);
        cmdFechar->setFocus();
        return;
    }
    const QString pergunta =
        QStringLiteral("Você optou pela exclusão da empresa abaixo:\r\r") + item->text(0) +
        QStringLiteral("\r\rSe você optar pela exclusão todos os dados da empresa e de suas "
                       "filiais serão removidos! \r\rConfirma a exclusão desta empresa?");
    if (Mensagem(pergunta, BotoesMensagem::SimNao, IconeMensagem::Pergunta,
                 QStringLiteral("Confirmação")) != RespostaMensagem::Sim) {
        // After a refusal the focus moves away from the delete button, so another Enter or space
        // does not start the deletion again.
        cmdFechar->setFocus();
        return;
    }
    // A named local, so it lives until the method ends and covers the whole of ExcluiEmpresa, its
    // messages included.
    const CursorEspera espera(true);
    ExcluiEmpresa();
}

// Deletes the company of the current row and then brings the list into line. If it was the current
// company, the model company is chosen in its place.
void frmSelecao::ExcluiEmpresa()
{
    QTreeWidgetItem* item = lvwEmpresas->currentItem();
    if (!item)
        return;
    const int codigo = CodigoDaChave(item->data(0, Qt::UserRole).toString());
    ResultadoExclusao resultado;
    QString outroPC;
    try {
        // The leading :: selects the free function; without it the name would mean this method,
        // which takes no arguments.
        resultado = ::ExcluiEmpresa(ConexaoBanco, codigo, lblNomePC->text());
        // The name of the other computer is looked up inside the try because this too reads the
        // database; the message that uses it comes later.
        if (resultado == ResultadoExclusao::EmUsoOutroPC)
            outroPC = OutroPCComEmpresa(ConexaoBanco, codigo, lblNomePC->text());
    } catch (const ErroBanco& e) {
        Mensagem(QStringLiteral("Não foi possível excluir a empresa: ") + e.descricao(),
                 BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
        return;
    }
    // Only Excluida goes on past the switch. In the other cases the row stays in the list, as the
    // company still exists.
    switch (resultado) {
    case ResultadoExclusao::EmpresaModelo:
        cmdFechar->setFocus();
        return;
    case ResultadoExclusao::EmUsoOutroPC:
        AvisaEmpresaEmUso(outroPC, QStringLiteral("Não é possível excluí-la agora."));
        return;
    case ResultadoExclusao::Excluida:
        break;
    }
    // The row goes only after the database has deleted the company. Its code was copied earlier,
    // since item cannot be read from here on.
    delete item;
    if (codigo != CodEmpresaAtual)
        return;
    Mensagem(QStringLiteral("Você optou por excluir a empresa atualmente selecionada.\r"
                            "O sistema selecionará automaticamente a Empresa Modelo."),
             BotoesMensagem::Ok, IconeMensagem::Exclamacao, Aviso);
    // The model row is looked for by its key, made current and chosen through cmdSelecionar_Click,
    // so the usual path applies: seleciona and, from there, selecionaModelo with the wizard.
    const QString modelo = ChaveEmpresa(CodigoEmpresaModelo);
    for (int i = 0; i < lvwEmpresas->topLevelItemCount(); ++i) {
        QTreeWidgetItem* candidato = lvwEmpresas->topLevelItem(i);
        if (candidato->data(0, Qt::UserRole).toString() == modelo) {
            lvwEmpresas->setCurrentItem(candidato);
            cmdSelecionar_Click();
            // Leaves the loop at once: the choice may have refilled the list, and candidato and
            // the row count would no longer hold.
            return;
        }
    }
}

// The check in aoDescarregar is therefore not met, and the user can leave the program from here
// without having chosen a company.
void frmSelecao::cmdFechar_Click()
{
    // Ends the program at once: no window's closing steps run.
    QCoreApplication::exit(0);
}
