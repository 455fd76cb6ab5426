#pragma once

#include <QString>
#include <QStringList>
#include <exception>

class QAction;
class QWidget;
class mdiPrincipal;

// Helpers of the walk through every command of a program's main window.

// A command of the main window: a menu item, a tool-bar button or a
// side-bar button, named for failure messages ("menu Arquivo > Selecionar Empresa
// [mnuCadastros_SelecionarEmpresa]").
struct ComandoAlcancavel {
    enum class Lugar { Menu, Ferramentas, Lateral };
    Lugar lugar;
    QString nome;      // the action's objectName
    QString descricao; // where the user finds it
};

// The commands of the main window in the order the user sees them: the menus depth first, then
// the tool bar, then the side bar (both tabs). Items hidden until a company is selected are
// included; disabled items, separators and the menu of open windows are left out.
QList<ComandoAlcancavel> ComandosDaJanela(const mdiPrincipal& principal);

// The command's action in that main window (the window may be a new one); nullptr when gone.
QAction* AcaoDoComando(const mdiPrincipal& principal, const ComandoAlcancavel& comando);

// The first line of a text that carries a database engine's own error text, or an empty text.
QString TextoDeMotor(const QString& texto);

// Every text a window shows (labels, boxes, lists, tables, its title), one per entry.
QStringList TextosDaJanela(const QWidget* janela);

// While alive, a crash, an escaped exception or a command that does not return within the
// limit stops the process with a line naming the command being run.
class GuardaPercurso {
public:
    explicit GuardaPercurso(int limiteSegundos);
    ~GuardaPercurso();
    GuardaPercurso(const GuardaPercurso&) = delete;
    GuardaPercurso& operator=(const GuardaPercurso&) = delete;

    // The command now running; an empty text between commands.
    void define(const QString& comando);

private:
    int limite_;
    std::terminate_handler terminoAnterior_;
};
