#pragma once

#include "MenusPrograma.h"
#include "core/interface/QuadroPrincipal.h"

#include <QDateTime>
#include <QIcon>
#include <QPixmap>
#include <QVector>
#include <optional>

class QGroupBox;
class QGridLayout;
class QLabel;
class QMenu;
class QRadioButton;

// The date and time of the status bar's clock in the default locale's words:
// "05 de março de 2024 - 14:07:33".
QString TextoRelogio(const QDateTime& momento);

// Whether the installation holds the special-tools access code, which shows Tervano's menu
// "Ferramentas Especiais": the setting FerramentasEspeciais of quillon.ini [SERVICOS] equals
// CodigoFerramentasEspeciais, a code of ten characters.
bool FerramentasEspeciaisLiberadas();

// The main window of Tervano, Brevant and Orlumo: the MDI frame of every work window, with the
// running program's menus, tool bar, sliding side bar and status bar. Closing it ends the
// program: it releases this PC's company lock, unloads every window and starts the launcher.
class mdiPrincipal : public QuadroPrincipal {
    Q_OBJECT
public:
    explicit mdiPrincipal(QWidget* parent = nullptr);
    // A company lost with the connection goes back to the company selection only while the main
    // window lives.
    ~mdiPrincipal() override;

    QLabel* lblNomePC;
    QLabel* imgSeta;
    QLabel* Label1;
    QLabel* imgInconsistencia;
    // The side bar's tabs; Orlumo has none (nullptr).
    QGroupBox* fraClickFacilAba1 = nullptr;
    QGroupBox* fraClickFacilAba2 = nullptr;
    QRadioButton* optAba1 = nullptr;
    QRadioButton* optAba2 = nullptr;
    QLabel* Label2 = nullptr;
    // The side bar's decoration of wide screens (Brevant, Tervano; nullptr in Orlumo).
    QLabel* imgHexa7 = nullptr;
    // The drawn menus' background picture and their icons (an item, a submenu).
    QLabel* picBackMenu;
    QVector<QIcon> imgMenus;

    // The current steps of the side bar's slide, in twips.
    qint32 PassoDesliza = 0;
    qint32 PassoDeslizaVolta = 0;

    // The timers' ticks.
    void timHorairoTimer();
    void timDeslizaTimer();
    void timDeslizaVoltaTimer();

    // The start step's choice by the screen's width in pixels: the background picture of
    // frmFundos for that width (none below 640) and, wider than 1024, imgHexa7.
    void escolheFundo(int larguraTela);
    // The name of the background picture chosen (a picture control of frmFundos), or "".
    const QString& fundo() const { return fundo_; }
    // Whether the program draws the menus (picBackMenu behind them, the icons of imgMenus).
    bool menusDesenhados() const { return menusDesenhados_; }

    // Releases the company lock this PC holds for the program; a database error is shown.
    void liberaEmpresa();
    // Ends the program at once, without the closing steps.
    void terminaPrograma();

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaMenus(Programa programa);
    void montaFerramentas(Programa programa);
    void montaBarraLateral(Programa programa);
    void montaBarraStatus(Programa programa);
    QAction* acaoComando(const QString& nome, const QString& legenda, const Comando& comando,
                         QObject* dono);
    // The program's side-bar buttons of one place (all of them when none is given).
    void acrescentaBotoes(QGridLayout* grade, Programa programa, std::optional<LocalLateral> local);
    void listaJanelas(QMenu* menu);

    void deslizaParaFora();
    void deslizaDeVolta();
    void escolheAba(QRadioButton* opcao);
    void mostraAlertas();
    void encerra();

    void desenhaMenus(const QList<QMenu*>& menus);
    void pintaFundo();

    // The closing steps have run, or are to be skipped.
    bool encerramentoFeito_ = false;
    QString fundo_;
    QPixmap imagemFundo_;
    bool menusDesenhados_ = false;
};
