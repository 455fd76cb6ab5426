#pragma once

#include "core/interface/Formulario.h"
#include "xmlimport/mapeamento/VarianteImportacao.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The windows that import one NF-e file ("Importação de notas contábeis e fiscais"): the path is
// checked as soon as it is set, "Importar" asks the accounting complement for this note and
// writes it whole. An issued note (frmXML) and a received note (frmXMLEntrada) are this one
// window; a hidden "Importar" keeps the older one-pass import.
class JanelaArquivoXML : public Formulario {
    Q_OBJECT
public:
    JanelaArquivoXML(JanelaImportacao janela, QWidget* parent = nullptr);

    QLabel* lblTitulo;
    QGroupBox* Frame1;
    QLabel* lblEscolha;
    QLineEdit* txtCaminho;
    QToolButton* cmdBuscaXML;
    QPushButton* cmdImportaXML;
    QPushButton* cmdNfePortal;
    QPushButton* cmdInstrucoes = nullptr;
    QPushButton* cmdImporta; // never shown

    void cmdBuscaXML_Click();
    void txtCaminho_Change();
    void cmdImportaXML_Click();

private:
    const VarianteImportacao& variante_;
};
