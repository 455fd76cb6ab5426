#pragma once

#include "core/relatorio/frmImpressao.h"
#include "statements/impressao/ImpressaoTela.h"

class QLabel;

// The preview of a result statement (kinds 1 to 5): the header of the presumed-profit
// computations over the caller's rows; the e-mail sends its HTML copy.
class frmCalcLucPreImpTela : public frmImpressao {
    Q_OBJECT
public:
    // The company's name, CNPJ and address are the current company's.
    frmCalcLucPreImpTela(DadosTela dados, QWidget* parent = nullptr);

    QLabel* lblFormChamada;

    // The HTML copy of every page.
    QString html() const;

protected:
    void enviaEmail() override;

private:
    std::shared_ptr<ModeloTela> modelo_;
};
