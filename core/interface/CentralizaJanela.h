#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

class QWidget;

// Windows that place themselves over the program's main window.

// The main window of the running program: the top-level window named "mdiPrincipal", or nullptr.
QWidget* JanelaPrincipal();

// A length in twips (1/1440 inch) in pixels of the widget's screen.
int TwipsEmPixels(int twips, const QWidget* referencia);

// The place of a window of size janela over a main window of size principal: centred across,
// and (main height - window height - descontoAltura) / 2 down. Either may be negative.
QPoint PosicaoNaPrincipal(const QSize& principal, const QSize& janela, int descontoAltura);

// Places the window (or its MDI sub-window, inside the main window's work area) at
// PosicaoNaPrincipal, kept inside the visible area (MantemNaAreaVisivel). Before the program's
// main window shows, a window of its own is centred on its screen's free area.
void PosicionaNaPrincipal(QWidget* janela, int descontoAltura);

// Centres the window on its screen's free area, its frame included, and keeps it whole there
// (MantemNaAreaVisivel): the windows that stand on their own, such as the launcher's.
void PosicionaNaTela(QWidget* janela);

// Keeps a window inside the visible area: an MDI sub-window inside the work area, a window of its
// own inside the main window's work area (beside the side bar, above the status bar; one taller
// than that area within its screen's free height) or, without a main window, inside its screen.
// A window larger than the area is made smaller, down to its minimum size, and then shows its
// top left corner.
void MantemNaAreaVisivel(QWidget* janela);

// The window (or the form it holds) keeps within the main window's work area, below its menu,
// even when taller: it is made smaller rather than covering the main window's bars (the entry
// windows, typed in all day with the menu's company and period in sight).
void MantemAbaixoDoMenu(QWidget* janela);

// From now on, the window's place and size are read as the program asked for them, not as the
// window system reports them while it answers older requests; a place or size the user gives
// it is taken. The placements here do it for the windows they place.
void AcompanhaGeometria(QWidget* janela);

// Whether the window system reports the window where the program last put it, and at that
// size: no answer to an older request is showing. A request's answers come in turn, so a window
// asked to move twice is shown for a moment at the first place; the user's own moves count as
// put there.
bool NoLugarPedido(const QWidget* janela);

// Whether the window's frame is known: it draws its own, or the window manager framed it.
bool MolduraConhecida(const QWidget* janela);

// Whether the window manager has taken the window in: its frame is known and it shows it.
bool Emoldurada(const QWidget* janela);

// What the frame adds to a window's size: its title bar and borders, as the style draws them
// while the window manager has not framed the window yet.
QSize BordaDaJanela(const QWidget* janela);

// The rectangle of the given size and place moved (and shrunk, not below minimo) into area.
QRect DentroDaArea(const QRect& janela, const QRect& area, const QSize& minimo);

// From now on, places the window by `coloca` each time it is shown, once the showing is done
// (at once when it is visible already). Never on activation: a window takes its place once per
// showing, and one the user moved stays where it is when it is activated again, after a
// preview, a message, a click or a return from another program. Asked again, nothing changes.
void ColocaAoMostrar(QWidget* janela, std::function<void(QWidget*)> coloca);

// Whether a window that takes its place when shown has taken it in this showing: placed once
// the window manager framed it (for a window of its own), no placement still to run. True for
// a window that does not place itself.
bool ColocacaoConcluida(const QWidget* janela);

// Places now a window that takes its place when shown: for the code that shows a window and
// then finishes its frame (the MDI area places and sizes a new sub-window as it shows it, and
// a window may run pending events while it is being shown).
void ColocaJaMostrada(QWidget* janela);

// Centres the window on the main window each time it is shown (ColocaAoMostrar), leaving 1680
// twips of the main window's height out for its menu, tool bar and status bar. Asked for when
// the window is made or loaded.
void CentralizaJanela(QWidget* janela);
