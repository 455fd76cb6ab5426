#pragma once

#include "core/interface/Formulario.h"
#include "entries/nucleo/Parcelas.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The instalments of an entry paid on credit. The caller sets lblTipoLancamento ("E" or "S")
// and lblValorTotal (the entry's amount as typed), runs the dialog and, when it was accepted,
// takes parcelas() into its save: the dialog itself writes nothing. Cancelling (the button,
// Escape or the window's close button) asks first whether to cancel the entry: "Não" keeps the
// dialog as it was, "Sim" rejects it, and the caller then writes nothing of the entry.
class frmLancamentosParcelas : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmLancamentosParcelas(QWidget* parent = nullptr);
    const QList<Parcela>& parcelas() const { return parcelas_; }
    void reject() override;

    QLabel* lblCodLan;
    QLabel* lblTipoLancamento;
    QLabel* lblValorTotal;
    QLabel* lblNParcela;
    QLineEdit* txtNParcelas;
    QLineEdit* txtNParcela;
    QComboBox* cboIndicadorCredito;
    QLineEdit* txtDescricaoComplementar;
    QLineEdit* txtCodCredito;
    QLineEdit* txtDtaVencimentoParcela;
    QLineEdit* txtValorParcela;
    QPushButton* cmdRegistrar;
    QPushButton* cmdCancelar;

protected:
    void aoCarregar() override;

private:
    bool ValidaParcela();
    void cmdRegistrar_Click();
    void recomeca();
    double valorTotal() const;

    QList<Parcela> parcelas_;
};
