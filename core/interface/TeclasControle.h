#pragma once

#include "MascaraCaixaTexto.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <initializer_list>

class QAbstractButton;
class QLineEdit;
class QRadioButton;

// The key and focus behaviour of a form's controls, declared per control:
//
//     Teclas(txtConta).baixoAbre(abrePlano).enterVaiPara(txtValor, temConta);
//
// Each call adds one rule to what the control already has; the first declaration installs one
// filter on the control, which belongs to the control and goes with it. A rule that acts on a
// key swallows it, so the control types nothing for it.
class Teclas {
public:
    using Condicao = std::function<bool()>;
    using Acao = std::function<void()>;

    explicit Teclas(QWidget* controle);

    // Enter moves the focus on as Tab does, when the condition holds (always without one);
    // Enter is swallowed either way.
    Teclas& enterAvanca(Condicao quando = {});
    // Enter moves the focus to destino when the condition holds.
    Teclas& enterVaiPara(QWidget* destino, Condicao quando = {});
    // Tab, Shift+Tab and Enter leave the control only when the condition holds (a typed code
    // looked up and taken); otherwise they are swallowed and the focus stays. Leaving it by any
    // other means (a click on another control, an access key) checks the same: refused, the focus
    // comes back and the click presses nothing.
    Teclas& saiSe(Condicao podeSair);
    // Enter runs acao (a lookup that decides where the focus goes).
    Teclas& enter(Acao acao);
    // The Down arrow opens a lookup.
    Teclas& baixoAbre(Acao abre);
    // That key runs acao (Delete in a list, Tab in a picker; Key_Return stands for both Enter
    // keys).
    Teclas& tecla(int tecla, Acao acao);
    // That key pressed alone (no modifier) presses the button: a lookup or add button beside the
    // box, out of the Tab order, reached from its box. The box takes the key before a shortcut of
    // the same key (a menu's F4).
    Teclas& teclaPressiona(int tecla, QAbstractButton* botao);
    // Any key opens a lookup, except those that leave the control (Tab, Shift+Tab, Enter), lone
    // modifiers and keys held with Ctrl, Alt or Meta (an access key); soCaracteres: only keys that
    // type a character. The character typed is the start of the lookup's search (TomaTextoDaBusca).
    // Delete and Backspace open nothing: they empty the box, taking its choice back.
    Teclas& teclaAbre(Acao abre, bool soCaracteres = false);
    // On the release of any key but Enter, Tab, the Down arrow and lone modifiers: the code
    // chosen for the control before is dropped, so typed text never stands for a choice.
    Teclas& outraTeclaDescarta(Acao descarta);
    // Every key that types a character (Enter and Esc included, Tab not) goes to acao with its
    // text instead of the control.
    Teclas& caracteres(std::function<void(const QString& texto)> acao);
    // Every key that types a character runs acao first and then reaches the control as well
    // (a list that acts on a key and still moves to the row the key names).
    Teclas& aoDigitar(Acao acao);
    // A handler on the release of a key, with the key's Qt code.
    Teclas& aoSoltar(std::function<void(int tecla)> acao);
    // A key filter on a text box (the mask functions of mod_Formatacao); the box also selects
    // its whole text on focus.
    Teclas& filtro(MascaraCaixaTexto::Filtro filtro);
    // Characters typed into the control are dropped (a list that changes only by choosing).
    Teclas& descartaCaracteres();
    // The whole text is selected when the control gets the focus.
    Teclas& selecionaAoEntrar();
    // A text box whose text is not selected when it gets the focus (as Tab would select it): the
    // caret stands at the end.
    Teclas& naoSelecionaAoEntrar();
    // A text box that shows the start of its text whenever it is without the focus: a text set
    // by a lookup and the text the focus passes through or leaves are shown from their first
    // character, not scrolled to their end.
    Teclas& mostraInicio();
    // Checks when the control gets or loses the focus. A focus that moves to another window (a
    // message box, a picker) or a pop-up list is no entering or leaving.
    Teclas& aoEntrar(Acao acao);
    Teclas& aoSair(Acao acao);
    // A list of names (a drop-down list) whose typed characters find the first item that begins
    // with them as the lists sort them: without accents or case ("Sao Joao" finds "São João").
    // Declared twice, it still acts once.
    Teclas& procuraPorNome();
    // A date box, named as its label names it: a whole date typed leaves the focus in the box
    // (Tab or Enter moves on), and a check of the window's dates names it.
    Teclas& data(const QString& nome);

private:
    class Regras;
    friend bool EscolhePorTeclas(const QWidget* controle);
    friend QString NomeDaData(const QWidget* controle);
    friend void SetasEscolhemResposta(QRadioButton* sim, QRadioButton* nao);
    Regras* regras_;
};

// The control's keys open a lookup or run a handler of its own (Enter, Down, any key): a
// read-only box with such a rule is still changed by the user, through the lookup.
bool EscolhePorTeclas(const QWidget* controle);

// A text as the lists of names compare it when the user searches them: the letters without their
// accents, folded to one case (SemAcentos: the accents alone taken away).
QString SemAcentos(const QString& texto);
QString ChaveDeProcura(const QString& texto);

// The character typed to open the lookup that is opening now (Teclas::teclaAbre), handed once
// to the lookup as the start of its search, so the user types on; empty when no typed key
// opened it.
QString TomaTextoDaBusca();

// The name of a date box declared with Teclas::data; empty for any other control.
QString NomeDaData(const QWidget* controle);

// The dates of a window checked before it shows or writes anything: the first box that holds no
// valid date ("dd/mm/yyyy") is named ("Informe corretamente a Data Inicial.") and takes the
// focus; false then.
bool DatasConferidas(std::initializer_list<QLineEdit*> caixas);

// Conditions of the Enter rules: a box holding an amount above zero, a box holding a valid date
// ("dd/mm/yyyy").
Teclas::Condicao ValorAcimaDeZero(const QLineEdit* caixa);
Teclas::Condicao DataValida(const QLineEdit* caixa);

// Enter presses the window's push and tool buttons that have the focus, as in dialogs (whose
// buttons do so already).
void EnterPressionaBotoes(QWidget* janela);

class QPushButton;

// A dialog's button that Enter from a box never presses: a lookup's "...", the help button
// ("Ajuda/Vídeo") and a button that cancels or closes; it takes Enter only when it has the focus.
bool NuncaPadraoNoDialogo(const QPushButton* botao);

class QAbstractButton;

// A button that cancels or closes its window ("Cancelar...", "Fechar", "Sair", "Voltar").
bool CancelaOuFecha(const QAbstractButton* botao);

// Every push button of the form whose caption has letters and no access key gets one, once its
// neighbours have keys: the first letter of its words that no other caption of the form takes,
// else its first free letter. Run when the form loads.
void TeclasDeAcessoQueFaltam(QWidget* janela);

// A button's access key (Alt and the underlined letter) used in a form moves the focus to the
// button, so that the box it leaves runs its leaving checks, and presses it; a form's own button
// wins over the main window's menu bar with the same letter. In a window of its own that is not
// modal, a letter no button of the form takes opens the main window's menu of that letter, as it
// does from a work window inside the main window. An accented access letter answers the key of
// its plain letter ("&Última", Alt+U). Home and End in an open menu go to its first and last
// item. Ctrl+S presses the form's one "Salvar", as its access key would. Installed once for the
// program.
void TeclasDeAcessoDosFormularios();

// A yes/no question answered by two options that start with neither chosen: the arrows choose
// as they move between them (Left and Up "sim", Right and Down "nao"), as they do once one is
// chosen.
void SetasEscolhemResposta(QRadioButton* sim, QRadioButton* nao);

// Moves the focus on from a control as Tab does.
void AvancaFoco(QWidget* controle);

// Sends Tab keystrokes to the window as a typist would: each one, once the events before it
// ran, moves the focus on from wherever it then is (the focus-out checks of the fields it
// leaves run in between).
void EnviaTab(int vezes = 1);
