#pragma once

#include "core/interface/Formulario.h"

#include "ArrastoJanela.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace launcher {

// The network set-up wizard: work alone (LOCAL) or on one database server for the office
// (LAN). Shown with the mode "Não" chosen it completes by itself in local mode; the maintenance
// tool clears the mode first (limpaModo) so that the user sees its pages.
class frmConfigRede : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmConfigRede(QWidget* parent = nullptr);

    QLabel* lblVersao;
    QLabel* lblNomePC;
    QPushButton* cmdFechar;
    QPushButton* cmdOK;
    QStackedWidget* paginas;
    QWidget* picPasso1;
    QWidget* picPasso2;
    QWidget* picPasso3;
    QWidget* picPasso4;
    QWidget* picPasso5;
    QWidget* picPasso6;
    QWidget* picHelp1;
    QWidget* picHelp2;
    QWidget* picHelp3;
    QPushButton* cmdProsseguir1;
    QRadioButton* optUsarRedeSim;
    QRadioButton* optUsarRedeNao;
    QPushButton* cmdProsseguir2;
    QPushButton* cmdVoltar2;
    QRadioButton* optServerSim;
    QRadioButton* optServerNao;
    QPushButton* cmdHelp1;
    QPushButton* cmdVoltar3;
    QPushButton* cmdProsseguir3;
    QPushButton* cmdVoltar4;
    QPushButton* cmdProsseguir4;
    QLineEdit* txtNomeServer;
    QLineEdit* txtPath;
    QPushButton* cmdHelp2;
    QPushButton* cmdHelp3;
    QPushButton* cmdVoltar5;
    QPushButton* cmdProsseguir5;
    QPushButton* cmdVoltarHelp1;
    QPushButton* cmdVoltarHelp2;
    QPushButton* cmdVoltarHelp3;

    // Neither mode chosen: the wizard then waits for the user.
    void limpaModo();
    void MostraPasso(int passo);
    // True once the user closed the wizard with "Fechar" and confirmed.
    bool abandonado() const { return abandonado_; }

protected:
    void aoAtivar() override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void mostraAjuda(QWidget* pagina);
    void cmdOK_Click();
    void cmdFechar_Click();
    void optServerSim_Click();
    void optServerNao_Click();

    bool abandonado_ = false;
    ArrastoJanela arrasto_;
};

} // namespace launcher
