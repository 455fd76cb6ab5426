#pragma once

#include "core/interface/Formulario.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace launcher {

// The maintenance tool: after the maintenance access code, the date of the next update check,
// the installation's own database script, the network wizard and the date repair.
class frmFerramentaSeguranca : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmFerramentaSeguranca(QWidget* parent = nullptr);

    QGroupBox* fraSenha;
    QLineEdit* txtSenha;
    QPushButton* cmdOkSenha;
    QGroupBox* fraControles;
    QLineEdit* txtDtaUpdate;
    QPushButton* cmdOkUpdateDta;
    QComboBox* cboModulos;
    QPushButton* cmdOkModulos;
    QPushButton* cmdRede;
    QPushButton* cmdReatualizarScript;
    QPushButton* cmdFixBanco;
    QProgressBar* prbProgresso;
    QLabel* lblStatus;

private:
    void cmdOkSenha_Click();
    void cmdOkUpdateDta_Click();
    void cmdRede_Click();
    void cmdReatualizarScript_Click();

    QStackedWidget* pilha_;
};

} // namespace launcher
