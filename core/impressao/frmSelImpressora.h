#pragma once

#include "core/interface/Formulario.h"

class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The printer choice, shown modally by the print windows' "Selecionar" buttons. It lists the
// system's printers and PDF output; "Selecionar" makes the chosen row the program's printer
// (ImpressoraPrograma.h) for the rest of the run.
class frmSelImpressora : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmSelImpressora(QWidget* parent = nullptr);

    QLabel* lblTitulo;
    QLabel* lblSubTitulo;
    QLabel* imgSimbolo;
    // One row per printer, key (Qt::UserRole) and text its device name; PDF output last.
    QTreeWidget* lvwImpressoras;
    QFrame* itcSeparador1;
    QPushButton* cmdSelecionar;
    QPushButton* cmdFechar;

protected:
    void aoAtivar() override;

private:
    void listaImpressoras();
    void cmdSelecionar_Click();

    QTreeWidgetItem* linhaPDF_ = nullptr;
    int impressorasListadas_ = 0;
};
