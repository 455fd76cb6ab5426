#pragma once

#include "HistoricoPresumido.h"
#include "JanelaFaturamento.h"

class QLineEdit;
class QTreeWidgetItem;

// The presumed-profit programs' revenue history of a company (window frmEdFaturamento of
// Brevant and Orlumo): the months of a fiscal year with their sales, services and
// cancellations, saved over the company's whole history.
class frmEdFaturamentoPresumido : public JanelaFaturamento {
    Q_OBJECT
public:
    explicit frmEdFaturamentoPresumido(QWidget* parent = nullptr);

    QLineEdit* txtVR;
    QLineEdit* txtSR;
    QLineEdit* txtDC;
    QLineEdit* txtTVR;
    QLineEdit* txtTSR;
    QLineEdit* txtTDC;
    QLineEdit* txtTG;

private:
    // False when the company has no earlier year to list.
    bool carrega() override;
    void CalculaTotal();
    void escolheAno() override;
    void adiciona() override;
    void remove() override;
    void salva() override;
    void mostraMes(const MesFaturamento& m, QTreeWidgetItem* item);
    QVector<MesFaturamento> meses() const;
};
