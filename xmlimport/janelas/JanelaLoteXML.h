#pragma once

#include "core/interface/Formulario.h"
#include "xmlimport/mapeamento/VarianteImportacao.h"

#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The NF-e batch windows ("Importação de notas contábeis e fiscais"): the user picks XML files,
// "Importar" asks the accounting complement once and imports every file as the window's variant
// says. Issued notes (frmLoteXML), received notes (frmLoteXMLEntrada) and received notes that
// the company itself issued (frmLoteXMLEntradaEspecial) and consumer notes (frmLoteXMLNFC) are
// this one window, and so are the municipal service notes' windows (frmXMLNFsMunEntrada,
// frmXMLNFsMunSaida), which ask the complement for each received note.
class JanelaLoteXML : public Formulario {
    Q_OBJECT
public:
    JanelaLoteXML(JanelaImportacao janela, QWidget* parent = nullptr);

    QLabel* lblTitulo;
    QLabel* lblEscolha;
    QLabel* Label1 = nullptr; // the special window's warning
    QLineEdit* txtCaminho;
    QToolButton* cmdBuscaXML;
    QPushButton* cmdImportaXML;
    QPushButton* cmdInstrucoes = nullptr;
    QPushButton* cmdNfePortal = nullptr; // the NF-e windows' "Baixar NFe"
    QPushButton* cmdImporta = nullptr;   // never shown

    // The files chosen in the file dialog; a path typed in the box instead (one file, or a
    // folder followed by the files' names) is taken as typed.
    void defineArquivos(const QStringList& caminhos);
    void cmdBuscaXML_Click();
    void cmdImportaXML_Click();

private:
    const VarianteImportacao& variante_;
    QStringList arquivos_;
    QString textoDosArquivos_; // the box's text that names arquivos_
};

// The files a typed path names (one file, or a folder and the names of files in it); empty
// when any of them is not there.
QStringList ArquivosDigitados(const QString& texto);
