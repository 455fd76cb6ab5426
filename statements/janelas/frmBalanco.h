#pragma once

#include "interface/Formulario.h"
#include "modelos/BalancoPatrimonial.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

// The balance sheet of a closed year beside the year before, with notes; "&Imprimir" prints it
// at once.
class frmBalanco : public Formulario {
    Q_OBJECT
public:
    explicit frmBalanco(QWidget* parent = nullptr);

    QComboBox* cboAno;
    QTreeWidget* lvwAtivo;
    QTreeWidget* lvwPassivo;
    QPlainTextEdit* txtNotasExplicativas;
    QPushButton* cmdImprimir;
    QPushButton* cmdFechar;
    QPushButton* cmdManual;

    void cboAno_Click();
    void cmdImprimir_Click();

protected:
    void aoAtivar() override;

private:
    BalancoPatrimonial balanco_;
};

// The lists and notes of both balance-sheet screens, laid out alike.
class QBoxLayout;
QBoxLayout* LayoutBalanco(QTreeWidget* ativo, QTreeWidget* passivo, QPlainTextEdit* notas);
QTreeWidget* ListaBalanco(const QString& nome, QWidget* pai);
