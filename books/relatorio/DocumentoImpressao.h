#pragma once

#include "relatorio/ModeloImpressao.h"

#include <QString>
#include <memory>

class QPainter;
class QPrinter;

// One print job on the program's printer, or one PDF document when PDF output is chosen (the
// user names the file). Pages are added in order; the document is handed to the printer when
// it is closed.
class DocumentoImpressao {
public:
    DocumentoImpressao();
    ~DocumentoImpressao();
    DocumentoImpressao(const DocumentoImpressao&) = delete;
    DocumentoImpressao& operator=(const DocumentoImpressao&) = delete;

    // False, after the message "Não existe impressora disponível em seu sistema.", when there is
    // no printer and PDF output is not chosen; false also when the user cancels the PDF file or
    // the printer refuses the job (with a message naming the file or printer).
    bool abre(QPageLayout::Orientation orientacao, const QString& titulo);
    // Draws the next page; false when the printer failed.
    bool pagina(const DesenhoPagina& desenho);
    // Ends the document; false when the printer failed.
    bool fecha();

    // The PDF file written, empty for a printer.
    QString arquivoPDF() const { return arquivo_; }

private:
    std::unique_ptr<QPrinter> impressora_;
    std::unique_ptr<QPainter> pintor_;
    QString arquivo_;
    int paginas_ = 0;
};

// True when a print job has somewhere to go; otherwise shows the no-printer message.
bool ExisteImpressora();

// Prints every page of the model as one document; false when nothing was printed.
bool ImprimeModelo(const ModeloImpressao& modelo);
