#pragma once

#include "core/interface/Formulario.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// "ISS - Dados Municipais": the ISS data of a service tax on an invoice (CST of the ISS, CFPS,
// situation of the invoice, withheld at source). No database access: the invoice windows set
// and read its controls. "Confirmar" hides it and keeps the values; closing it by its close box
// unloads it, so its values are the defaults again at the next use.
class frmISSDados : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmISSDados(QWidget* parent = nullptr);

    // Back to "0", "0", "Ativa", not ticked.
    void padroes();

    QComboBox* cboSituacaoNota;
    QLineEdit* txtCSTISS;
    QLineEdit* txtCFPS;
    QCheckBox* chkRetencaoFonte;
    QPushButton* cmdSalvar;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    bool aoDescarregar() override;
};
