#pragma once

#include "LivroCaixa.h"
#include "core/relatorio/frmImpressao.h"

// Print window of the cash book (portrait frmRelLivroCaixa, landscape
// frmRelLivroCaixaHorizontal): the screen's snapshot of rows, period and book number; the
// company, representative and accountant are read again at every activation.
class frmRelLivroCaixa : public frmImpressao {
    Q_OBJECT
public:
    struct Livro {
        LivroCaixa caixa;
        QString periodo;
        qint64 numero = 1;
        QDate inicio, fim;
        QString textoInicio, textoFim;
    };

    frmRelLivroCaixa(Livro livro, bool paisagem, QWidget* parent = nullptr);

protected:
    void leDados() override;
    void enviaEmail() override;

private:
    Livro livro_;
    bool paisagem_;
};
