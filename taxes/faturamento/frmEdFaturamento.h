#pragma once

#include "JanelaFaturamento.h"

class QLineEdit;

// The gross revenue of the months of the previous year before the company kept its books
// here, typed month by month and stored together.
class frmEdFaturamento : public JanelaFaturamento {
    Q_OBJECT
public:
    explicit frmEdFaturamento(QWidget* parent = nullptr);

    QLineEdit* txtRecBruta;

private:
    bool carrega() override;
    void escolheAno() override;
    void adiciona() override;
    void remove() override;
    void salva() override;

    int mesesAtividade_ = 0;
};
