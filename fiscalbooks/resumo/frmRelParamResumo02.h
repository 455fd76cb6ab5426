#pragma once

#include "CaixasResumo.h"
#include "core/interface/Formulario.h"

#include <QPointer>

class QPushButton;
class frmRelParamResumo01;
class frmRelParamResumosP9;
struct ValoresResumo;

// The second summary dialog: other credits (line 006), debit reversals (line 007) and the
// credit balance of the previous period (line 009). "<< Voltar" goes back to the debit dialog,
// "Próximo>>" opens the period dialog; closing the window unloads it (its defaults return).
class frmRelParamResumo02 : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmRelParamResumo02(frmRelParamResumo01* debito);

    std::array<QLineEdit*, 3> txtOutrosCreditosResumo02, txtOutrosCreditosValorResumo02;
    std::array<QLineEdit*, 3> txtEstornoDebitosResumo02, txtEstornoDebitosValorResumo02;
    QLineEdit* txt009SaldoCredorRes2;
    QPushButton* cmdVoltar;
    QPushButton* cmdProximo;

    // The values of the chain up to this dialog.
    void preenche(ValoresResumo& valores) const;
    frmRelParamResumosP9* periodo() const;

    // done() result of "<< Voltar": the dialog is hidden and keeps its values.
    static constexpr int Voltou = 2;

private:
    void proximo();
    frmRelParamResumo01* debito_;
    QPointer<frmRelParamResumosP9> periodo_;
};
