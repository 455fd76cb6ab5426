#pragma once

#include "core/interface/Formulario.h"
#include "xmlimport/mapeamento/VarianteImportacao.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// "Importação de NFC-e (.xml)": one consumer note (NFC-e) the company issued, checked as soon as
// its file is chosen and imported by "Importar" after the accounting complement. One window for
// the three programs; what they differ in is the window's variant.
class frmXMLNFC : public Formulario {
    Q_OBJECT
public:
    explicit frmXMLNFC(QWidget* parent = nullptr);

    QLabel* lblTitulo;
    QLabel* lblEscolha;
    QLineEdit* txtCaminho;
    QToolButton* cmdBuscaXML;
    QPushButton* cmdImportaXML;
    QPushButton* cmdNfePortal;
    QPushButton* cmdImporta; // never shown

    void cmdBuscaXML_Click();
    // The file checks, whenever the path changes.
    void txtCaminho_Change();
    void cmdImportaXML_Click();

private:
    // The checks of the file in the path box: false when it was refused (with its message).
    bool verificaArquivo();
    const VarianteImportacao& variante_;
};
