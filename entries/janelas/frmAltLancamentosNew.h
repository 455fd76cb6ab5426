#pragma once

#include "ListaLancamentos.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

// The entry search list of the three programs, with optional filters; the chosen entry is
// changed in the edit dialog or deleted with everything that hangs on it.
class frmAltLancamentosNew : public ListaLancamentos {
    Q_OBJECT
public:
    explicit frmAltLancamentosNew(QWidget* parent = nullptr);

    QCheckBox* chkIntervalo;
    QLineEdit* txtDtaInicial;
    QLineEdit* txtDtaFinal;
    QCheckBox* chkNota;
    QLineEdit* txtNota;
    QCheckBox* chkFornClie;
    QLineEdit* txtFornClie;
    QCheckBox* chkCfop;
    QLineEdit* txtCfop;
    QCheckBox* chkTipolancamento;
    QRadioButton* optContabil;
    QRadioButton* optEntrada;
    QRadioButton* optSaida;
    QPushButton* cmdLocalizar;
    QPushButton* cmdAlterar;
    QPushButton* cmdExcluir;
    QPushButton* cmdFechar;

    // Opens the search on a year (the entry window's): the interval set to it and searched.
    void buscaNoAno(int ano);

protected:
    void aoCarregar() override;
    void aoAtivar() override;
    void localiza() override;

private:
    void cmdLocalizar_Click();
    void CarregaLancamentos();
    void cmdAlterar_Click();
    void cmdExcluir_Click();
};
