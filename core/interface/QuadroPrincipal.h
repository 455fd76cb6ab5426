#pragma once

#include <QList>
#include <QMainWindow>

class QAction;
class QFrame;
class QLabel;
class QPixmap;
class QMdiArea;
class QStatusBar;
class QTimer;
class QToolBar;

// Twips (the unit of the side bar's slide and of the windows that centre themselves) per pixel.
inline constexpr int TwipsPorPixel = 15;

// The side bar's width when collapsed, in twips.
inline constexpr int LarguraLateralRecolhida = 255;

// The program's main window as the other windows see it: the MDI area the work windows open
// in, the side bar and the tool bar that windows disable, hide or collapse, the slide timers,
// the status-bar panels and the menu items that company selection shows, hides or renames.
class QuadroPrincipal : public QMainWindow {
    Q_OBJECT
public:
    ~QuadroPrincipal() override;

    // The main window of the running program; nullptr while there is none.
    static QuadroPrincipal* atual();

    QMdiArea* areaJanelas;
    QToolBar* clbIcones;
    QFrame* clbSideIcon;
    // What the side bar holds beside its handle: shown only while the bar is wide enough for
    // all of it, so a collapsed or sliding bar shows no clipped letters.
    QWidget* conteudoLateral = nullptr;
    QStatusBar* staMensagem;
    QTimer* timHorairo;
    QTimer* timDesliza;
    QTimer* timDeslizaVolta;
    QTimer* timNotificaAlerta;

    // The side bar's width in twips.
    int larguraLateral() const { return larguraLateral_; }
    void defineLarguraLateral(int twips);

    // Collapses the side bar at once and stops its slide (the web portal, when resized).
    void recolheBarraLateral();

    // A status-bar panel by its index from 1 or by its key ("empresa"); nullptr when none.
    QLabel* painel(int indice) const;
    QLabel* painel(const QString& chave) const;

    // A menu item, or a submenu's own item, by name; nullptr when the program has none.
    QAction* itemMenu(const QString& nome) const;

protected:
    explicit QuadroPrincipal(QWidget* parent = nullptr);

    // Adds the next status-bar panel, named by its key, with a picture before its text when one
    // is given. Every panel but the clock's keeps the width its text needs.
    QLabel* acrescentaPainel(const QString& chave, const QString& texto, const QString& dica,
                             const QPixmap& imagem = {});

private:
    int larguraLateral_ = LarguraLateralRecolhida;
    QList<QLabel*> paineis_;
};

// The main window's side bar enabled again: a window that a side-bar button opened (and so
// disabled the bar) is closing.
void LiberaBarraLateral();

// Brevant and Orlumo: writes the operator and company panels from NomeUsuarioAtual and
// NomeEmpresaAtual.
void AtualizaBarraStatus();

// Tervano: writes the company panel from NomeEmpresaAtual.
void AtualizaBarraStatusEmpresa();

// Shows a window of the program and deletes it once it has closed. Not modal, a work window
// becomes a sub-window of the main window (a window of its own when there is no main window)
// and a dialog stands in front of the main window; modal, it returns when the window has
// closed.
void MostraJanela(QWidget* janela, bool modal);
