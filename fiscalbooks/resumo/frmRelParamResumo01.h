#pragma once

#include "CaixasResumo.h"
#include "core/interface/Formulario.h"

#include <QPointer>

class QPushButton;
class frmRelParamResumo02;
struct ValoresResumo;

// The first summary dialog: other debits (line 002) and credit reversals (line 003). "Próximo>>"
// opens the credit dialog over it; both keep their values while the chain stays open.
class frmRelParamResumo01 : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmRelParamResumo01(QWidget* parent = nullptr);

    std::array<QLineEdit*, 3> txtOutrosDebitosResumo01, txtOutrosDebitosValorResumo01;
    std::array<QLineEdit*, 3> txtEstornoCreditosResumo01, txtEstornoCreditosValorResumo01;
    QPushButton* cmdProximo;

    // This dialog's part of the summary's values.
    void preenche(ValoresResumo& valores) const;
    frmRelParamResumo02* credito() const;

private:
    void proximo();
    QPointer<frmRelParamResumo02> credito_;
};
