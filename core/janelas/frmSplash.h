#pragma once

#include "core/interface/Formulario.h"

class QLabel;
class QProgressBar;

// How long Tervano's splash pauses when it loads, in milliseconds.
inline constexpr unsigned long PausaSplashMs = 100;

// The splash window with the program's version and a progress bar. No code shows it: the CFOP
// tree loader loads it (carrega()) and drives its prbProgresso. In Tervano its loading pauses
// briefly and then lets pending window events run.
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
