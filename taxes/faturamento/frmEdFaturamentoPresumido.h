#pragma once

#include "HistoricoPresumido.h"
#include "core/interface/Formulario.h"

#include <QDate>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The presumed-profit programs' revenue history of a company (window frmEdFaturamento of
// Brevant and Orlumo): the months of a fiscal year with their sales, services and
// cancellations, saved over the company's whole history.
class frmEdFaturamentoPresumido : public Formulario {
    Q_OBJECT
public:
    explicit frmEdFaturamentoPresumido(QWidget* parent = nullptr);

    QLabel* lblDataInicioV;
    QLabel* lblClassificacaoV;
    QLabel* lblFaixaV;
    QLabel* lblAtividadeV;
    QComboBox* cboAno;
    QComboBox* cboMes;
    QLineEdit* txtVR;
    QLineEdit* txtSR;
    QLineEdit* txtDC;
    QPushButton* cmdAdicionar;
    QTreeWidget* lvwValores;
    QPushButton* cmdRemover;
    QLineEdit* txtTVR;
    QLineEdit* txtTSR;
    QLineEdit* txtTDC;
    QLineEdit* txtTG;
    QPushButton* cmdSalvar;
    QPushButton* cmdFechar;

protected:
    void aoAtivar() override;

private:
    // False when the company has no earlier year to list.
    bool carrega();
    void escolheAno();
    void adiciona();
    void remove();
    void salva();
    void CalculaTotal();
    void mostraMes(const MesFaturamento& m, QTreeWidgetItem* item);
    QVector<MesFaturamento> meses() const;

    bool carregada_ = false;
    QDate inicio_;
};
