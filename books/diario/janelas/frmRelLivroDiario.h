#pragma once

#include "relatorio/frmImpressao.h"

#include <QPointer>

class frmLivroDiario;

// Print window of the numbered journal. Each activation takes the screen's values and, for a
// closed year, the year's statements; when the screen has been closed the window keeps the book
// it shows. "&Fechar" closes the screen with it.
class frmRelLivroDiario : public frmImpressao {
    Q_OBJECT
public:
    explicit frmRelLivroDiario(frmLivroDiario* tela);

    // The HTML copy of the book's entries. Nothing in the programs sends it: the numbered
    // journal is only previewed and printed.
    QString EmitirHTML() const;

protected:
    void leDados() override;

private:
    QPointer<frmLivroDiario> tela_;
};
