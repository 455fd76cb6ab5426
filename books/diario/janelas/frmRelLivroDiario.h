#pragma once

#include "core/relatorio/frmImpressao.h"

#include <QPointer>

class frmLivroDiario;

// Print window of the numbered journal. Its first activation takes the screen's values and, for a
// closed year, the year's statements; the window then keeps that book, whatever the screen shows
// later or whether it is still open. "&Fechar" closes the screen with it.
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
    bool livroLido_ = false;
};
