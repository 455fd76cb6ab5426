#pragma once

#include "core/relatorio/LinhaLivro.h"
#include "core/relatorio/frmImpressao.h"
#include "statements/modelos/Demonstrativo.h"

#include <QDate>
#include <QPointer>

class frmLivroDiarioNormal;

// Print window of the periodic journal (portrait frmRelLivroDiarioVertical, landscape
// frmRelLivroDiarioHorizontal). Each activation takes the screen's last listing and book number
// and reads the company, representative and accountant again; when the screen has been closed
// the window keeps the book it shows. "&Fechar" closes the balance-sheet screen and the journal
// screen with it. Tervano sends the HTML copy by e-mail.
class frmRelLivroDiarioNormal : public frmImpressao {
    Q_OBJECT
public:
    frmRelLivroDiarioNormal(frmLivroDiarioNormal* tela, bool paisagem);

    // The income statement of the final date's year for a page before the closing term. Nothing
    // in the programs calls it: the periodic journal has no statement page.
    void EmiteResultado();

protected:
    void leDados() override;
    void enviaEmail() override;

private:
    QPointer<frmLivroDiarioNormal> tela_;
    bool paisagem_;
    LinhasLivro linhas_;
    QString periodo_;
    QDate fim_;
    QVector<LinhaDemonstrativo> resultado_;
};
