#pragma once

#include "ArrastoJanela.h"
#include "ImagemClicavel.h"

#include "core/interface/Formulario.h"

class QLabel;
class QPushButton;

namespace launcher {

// The about window: the version and the maker's web address; a double click on the logo opens
// the maintenance tool.
class frmSobre : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmSobre(QWidget* parent = nullptr);

    ImagemClicavel* imgLogo;
    QLabel* lblInfo1;
    QLabel* lblVersao;
    QLabel* lblInfo2;
    ImagemClicavel* lblInfo3;
    QPushButton* cmdFechar;

protected:
    void aoAtivar() override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    ArrastoJanela arrasto_;
};

} // namespace launcher
