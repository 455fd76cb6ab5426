/*
 * Lists the commands a user can reach in a main window, finds each one's action again, and
 * collects a window's texts to look for database engine messages. A command is kept as its place
 * plus objectName, not as a pointer, so a list made from one window can be used on another. The
 * guard reports through file-level state: define() writes the command name and the deadline, while
 * the signal handler, the terminate handler and the watchdog thread read them.
 */
#include "PercursoComandos.h"

#include "core/programa/Programa.h"
#include "programs/principal/MenusPrograma.h"
#include "programs/principal/mdiPrincipal.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <thread>
#include <unistd.h>

namespace {

// Whether the user can use the action: enabled, or hidden (Qt disables what it hides) while its
// row of the program's menu table is enabled.
bool Utilizavel(const QAction* acao)
{
    if (acao->isEnabled())
        return true;
    // Visible yet disabled means the action was disabled in its own right, so the menu table is
    // not asked.
    if (acao->isVisible())
        return false;
    const Programa programa = ProgramaAtual();
    // A row counts only if it belongs to the running program, as the name alone does not settle
    // it. A hidden action with no such row is taken as usable.
    for (const ItemMenu& item : ItensMenu())
        if (item.nome == acao->objectName() && Pertence(item.em, programa))
            return Pertence(item.habilitado, programa);
    return true;
}

// Walks depth first, lengthening the path at each level: "menu Arquivo" becomes "menu Arquivo >
// Selecionar Empresa". A submenu is not a command itself, and a disabled one drops its whole
// branch.
void AcrescentaMenu(const QMenu* menu, const QString& caminho, QList<ComandoAlcancavel>& comandos)
{
    for (QAction* acao : menu->actions()) {
        if (acao->isSeparator() || !Utilizavel(acao))
            continue;
        const QString aqui = caminho + QStringLiteral(" > ") + acao->text().remove(u'&');
        if (QMenu* sub = acao->menu()) {
            if (sub->objectName() != QStringLiteral("mnuJanelas"))
                AcrescentaMenu(sub, aqui, comandos);
            continue;
        }
        comandos.append({ComandoAlcancavel::Lugar::Menu, acao->objectName(),
                         QStringLiteral("%1 [%2]").arg(aqui, acao->objectName())});
    }
}

QString Rotulo(const char* onde, const QAction* acao)
{
    return QStringLiteral("%1 %2 [%3]")
        .arg(QLatin1String(onde), acao->text().remove(u'&'), acao->objectName());
}

// The engine texts: SQLite's and PostgreSQL's messages and the Qt drivers' own.
const char* const MarcasDeMotor[] = {
    "no such table",
    "no such column",
    "syntax error",
    "does not exist",
    "ERROR:",
    "Unable to ",
    "Parameter count",
    "Driver not loaded",
    "QSQLITE",
    "QPSQL",
    "SQLSTATE",
    "constraint failed",
    "violates",
    "unrecognized token",
    "ambiguous column",
    "datatype mismatch",
    "database is locked",
    "near \"",
    "has no column",
    "misuse of",
};

// What the crash and time-out handlers print: a fixed buffer, readable from a signal handler.
char comandoAtual[1024] = {};
// In seconds of the steady clock; 0 means that no command is being timed. Atomic because the
// watchdog thread reads it while the walk writes it.
std::atomic<long long> prazo{0};
std::atomic<bool> vigiando{false};

// Uses write() and strlen() because printf and Qt strings may allocate or lock, which a signal
// handler must not do. The results are stored and discarded because a failed write has nowhere to
// be reported.
void Relata(const char* oque)
{
    const ssize_t a = write(STDERR_FILENO, oque, std::strlen(oque));
    const ssize_t b = write(STDERR_FILENO, comandoAtual, std::strlen(comandoAtual));
    const ssize_t c = write(STDERR_FILENO, "\n", 1);
    (void)a, (void)b, (void)c;
}

void AoSinal(int sinal)
{
    Relata(sinal == SIGABRT ? "\nCommand walk: abort (escaped exception or assertion) in "
                            : "\nCommand walk: crash in ");
    // With the default action back, raising the signal again ends the process by that same signal,
    // so the parent still sees a crash and not a normal exit.
    std::signal(sinal, SIG_DFL);
    std::raise(sinal);
}

// The steady clock does not follow changes to the system time, so such a change can't trigger or
// postpone a time-out.
long long Agora()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

QList<ComandoAlcancavel> ComandosDaJanela(const mdiPrincipal& principal)
{
    QList<ComandoAlcancavel> comandos;
    for (QAction* acao : principal.menuBar()->actions()) {
        if (!Utilizavel(acao))
            continue;
        if (QMenu* menu = acao->menu()) {
            if (menu->objectName() != QStringLiteral("mnuJanelas"))
                AcrescentaMenu(menu, QStringLiteral("menu ") + acao->text().remove(u'&'), comandos);
        } else {
            comandos.append(
                {ComandoAlcancavel::Lugar::Menu, acao->objectName(), Rotulo("menu", acao)});
        }
    }
    // Unnamed actions are left out because AcaoDoComando could not find them again by name.
    for (QAction* acao : principal.clbIcones->actions())
        if (!acao->isSeparator() && Utilizavel(acao) && !acao->objectName().isEmpty())
            comandos.append({ComandoAlcancavel::Lugar::Ferramentas, acao->objectName(),
                             Rotulo("tool bar", acao)});
    // findChildren descends through the whole side bar, so buttons on a tab that is not showing
    // are found too.
    for (const QToolButton* botao : principal.clbSideIcon->findChildren<QToolButton*>()) {
        QAction* acao = botao->defaultAction();
        if (acao && Utilizavel(acao))
            comandos.append(
                {ComandoAlcancavel::Lugar::Lateral, acao->objectName(), Rotulo("side bar", acao)});
    }
    return comandos;
}

QAction* AcaoDoComando(const mdiPrincipal& principal, const ComandoAlcancavel& comando)
{
    switch (comando.lugar) {
    case ComandoAlcancavel::Lugar::Menu:
        // Other actions may carry the same objectName. The one wanted opens no submenu and is a
        // direct child of a menu or of the menu bar.
        for (QAction* acao : principal.findChildren<QAction*>(comando.nome))
            if (!acao->menu() &&
                (qobject_cast<QMenu*>(acao->parent()) || qobject_cast<QMenuBar*>(acao->parent())))
                return acao;
        return nullptr;
    case ComandoAlcancavel::Lugar::Ferramentas:
        for (QAction* acao : principal.clbIcones->actions())
            if (acao->objectName() == comando.nome)
                return acao;
        return nullptr;
    case ComandoAlcancavel::Lugar::Lateral:
        for (const QToolButton* botao : principal.clbSideIcon->findChildren<QToolButton*>())
            if (botao->defaultAction() && botao->defaultAction()->objectName() == comando.nome)
                return botao->defaultAction();
        return nullptr;
    }
    return nullptr;
}

QString TextoDeMotor(const QString& texto)
{
    // The order of the table decides, not the order of the text: the first marker found anywhere
    // wins, and the first line holding it is returned. "Falha\nno such table: x" gives "no such
    // table: x".
    for (const char* marca : MarcasDeMotor)
        if (texto.contains(QLatin1String(marca), Qt::CaseInsensitive)) {
            for (const QString& linha : texto.split(u'\n'))
                if (linha.contains(QLatin1String(marca), Qt::CaseInsensitive))
                    return linha;
        }
    return {};
}

QStringList TextosDaJanela(const QWidget* janela)
{
    QStringList textos{janela->windowTitle()};
    for (const QLabel* w : janela->findChildren<QLabel*>())
        textos << w->text();
    for (const QLineEdit* w : janela->findChildren<QLineEdit*>())
        textos << w->text();
    for (const QTextEdit* w : janela->findChildren<QTextEdit*>())
        textos << w->toPlainText();
    for (const QPlainTextEdit* w : janela->findChildren<QPlainTextEdit*>())
        textos << w->toPlainText();
    for (const QAbstractButton* w : janela->findChildren<QAbstractButton*>())
        textos << w->text();
    for (const QComboBox* w : janela->findChildren<QComboBox*>())
        for (int i = 0; i < w->count(); ++i)
            textos << w->itemText(i);
    for (const QListWidget* w : janela->findChildren<QListWidget*>())
        for (int i = 0; i < w->count(); ++i)
            textos << w->item(i)->text();
    for (const QTreeWidget* w : janela->findChildren<QTreeWidget*>())
        for (int i = 0; i < w->topLevelItemCount(); ++i)
            for (int c = 0; c < w->columnCount(); ++c)
                textos << w->topLevelItem(i)->text(c);
    // A cell that was never filled has no item, so item() returns null there.
    for (const QTableWidget* w : janela->findChildren<QTableWidget*>())
        for (int l = 0; l < w->rowCount(); ++l)
            for (int c = 0; c < w->columnCount(); ++c)
                if (const QTableWidgetItem* item = w->item(l, c))
                    textos << item->text();
    return textos;
}

GuardaPercurso::GuardaPercurso(int limiteSegundos) : limite_(limiteSegundos)
{
    // The handlers run on a stack of their own, so that a stack overflow is reported too.
    static char pilha[1 << 16];
    stack_t alternativa{};
    alternativa.ss_sp = pilha;
    alternativa.ss_size = sizeof pilha;
    // The alternate stack belongs to the calling thread, so the guard must be created on the
    // thread that runs the commands for an overflow there to be reported.
    sigaltstack(&alternativa, nullptr);
    struct sigaction acao {};
    acao.sa_handler = AoSinal;
    acao.sa_flags = SA_ONSTACK;
    for (int sinal : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL})
        sigaction(sinal, &acao, nullptr);
    // Leaving by _Exit keeps the default terminate from calling abort, which would make AoSinal
    // report the same failure a second time.
    terminoAnterior_ = std::set_terminate([] {
        Relata("\nCommand walk: an exception escaped in ");
        std::_Exit(1);
    });
    // Set before the thread starts, or its loop could end at the first test.
    vigiando = true;
    std::thread([] {
        while (vigiando) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const long long p = prazo;
            // With a limit of 10 set at second 100 the deadline is 110, and the process stops once
            // the clock reads 111.
            if (p != 0 && Agora() > p) {
                Relata("\nCommand walk: no return within the time limit from ");
                std::_Exit(1);
            }
        }
    }).detach();
}

GuardaPercurso::~GuardaPercurso()
{
    vigiando = false;
    // The thread may already be past its loop test; a deadline of 0 keeps it from ending the
    // process.
    prazo = 0;
    for (int sinal : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL})
        std::signal(sinal, SIG_DFL);
    std::set_terminate(terminoAnterior_);
}

void GuardaPercurso::define(const QString& comando)
{
    // At most 1023 bytes are kept, so the buffer still ends in a zero byte.
    const QByteArray texto = comando.toUtf8().left(sizeof comandoAtual - 1);
    // The deadline is off while the buffer changes, so that a time-out does not print a
    // half-written name. It is set again last, and an empty text leaves it at 0.
    prazo = 0;
    std::memset(comandoAtual, 0, sizeof comandoAtual);
    std::memcpy(comandoAtual, texto.constData(), texto.size());
    prazo = comando.isEmpty() ? 0 : Agora() + limite_;
}
