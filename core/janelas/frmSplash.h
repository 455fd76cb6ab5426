#pragma once

#include "interface/Formulario.h"

class QLabel;
class QProgressBar;

// The splash window with the program's version and a progress bar. No code shows it: the CFOP
// tree loader loads it (carrega()) and drives its prbProgresso.
class frmSplash : public Formulario {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    QLabel* imgMoldura;
    QLabel* imgLogo;
    QLabel* lblVersao;
    QLabel* lblStatus;
    QProgressBar* prbProgresso;

protected:
    void aoCarregar() override;
};
