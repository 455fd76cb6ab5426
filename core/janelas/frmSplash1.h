#pragma once

#include "core/interface/Formulario.h"

class QLabel;
class QPushButton;

// The about box, shown modally: the suite's name, the program's version and the suite's web
// site, whose link opens the maker's web site in the user's browser.
class frmSplash1 : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmSplash1(QWidget* parent = nullptr);

    QLabel* imgMoldura;
    QLabel* imgLogo;
    QLabel* lblInfo1;
    QLabel* lblVersao;
    QLabel* lblInfo2;
    QLabel* lblInfo3;
    QPushButton* cmdFechar;

protected:
    void aoAtivar() override;
    bool eventFilter(QObject* objeto, QEvent* e) override;
};
