#pragma once

#include "core/interface/Formulario.h"
#include "statements/modelos/BalancoPatrimonial.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

// The balance sheet of a closed year beside the year before, with notes; "&Imprimir" prints it
// as the program does (ImprimeBalanco).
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
QBoxLayout* LayoutBalanco(QTreeWidget* ativo, QTreeWidget* passivo,
                          QPlainTextEdit* notas = nullptr);
QTreeWidget* ListaBalanco(const QString& nome, QWidget* pai);

// Prints a balance sheet of the year as the running program does: where its record says so,
// the notes are stored with the year's closing rows and the preview window of that name opens
// for the user to print from; otherwise every page goes to the printer at once.
class ModeloBalancoImpresso;
void ImprimeBalanco(const QString& janela, const ModeloBalancoImpresso& modelo, int ano,
                    const QString& notas);
