#pragma once

#include "core/interface/Formulario.h"

#include <QPixmap>

class QLabel;
class QTimer;

// The dimming backdrop: a borderless window that lies over the main window's client area (its
// title bar stays the window manager's own), shows it darkened (a picture of it, taken as the
// backdrop shows and again every second, so the user still sees the main window, its clock
// running, where the platform cannot make windows translucent), fades in to about half opacity and
// then opens, modally in front of it, the window whose registered name stands in lblNomeForm. The
// caller writes that name and runs exec(); exec() returns when the backdrop has closed. The window
// opened through it, while it unloads, writes "Fechar" into lblNomeForm and starts Timer1
// (PedeFechamento does both), and the backdrop unloads itself.
class frmGray : public FormularioDialogo {
    Q_OBJECT
public:
    // The program's backdrop, created on first use and kept for the rest of the run.
    static frmGray* Padrao();
    // Opens the named window behind the program's backdrop; returns when the backdrop has closed.
    static void AbreAtrasDoFundo(const QString& nomeJanela);
    // Asks the program's backdrop to close. With no backdrop open, a hidden one is loaded and
    // unloads itself at its first tick.
    static void PedeFechamento();

    QLabel* lblNomeForm;
    QTimer* Timer1;
    // The current opacity step of the fade, 0 to 255.
    int Opacidade = 0;

    // Unloads the backdrop.
    void Fecha();
    // Applies an opacity of 192 at once.
    void AplicaOpacidade192();

protected:
    void aoCarregar() override;
    bool aoDescarregar() override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    explicit frmGray(QWidget* parent = nullptr);

    void Timer1_Timer();
    void abreJanelaNomeada();
    void descarregaFundo();
    void cobrePrincipal();

    void retrataPrincipal();

    QPixmap principal_; // the main window's client area, as last taken
    QTimer* retrato_;   // takes the picture again every second
};
