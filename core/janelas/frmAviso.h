#pragma once

#include "core/interface/Formulario.h"

class QLabel;
class QPushButton;
class QTimer;

// The timed notice, shown modally: the caller writes the message into lblMsg and runs exec().
// It closes after ten seconds or when the user presses its button, which counts the seconds
// down.
class frmAviso : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmAviso(QWidget* parent = nullptr);

    QLabel* imgSimbolo;
    QLabel* lblMsg;
    QPushButton* cmdOK;
    QTimer* timCounter;

protected:
    void aoCarregar() override;
    bool aoDescarregar() override;

private:
    void timCounter_Timer();

    int segundosRestantes_ = 0;
};
