#pragma once

#include "ModeloImpressao.h"

#include <QString>
#include <QVector>
#include <memory>

class QPrinter;

// One print job on the program's printer, or one PDF document when PDF output is chosen (the
// user names the file). Pages are added in order and kept; the job starts only when the
// document is closed, so a run that stops before (an error, a refusal) prints and saves
// nothing.
class DocumentoImpressao {
public:
    DocumentoImpressao();
    ~DocumentoImpressao();
    DocumentoImpressao(const DocumentoImpressao&) = delete;
    DocumentoImpressao& operator=(const DocumentoImpressao&) = delete;

    // Without a printer of the system, says so and goes to a PDF file as when "Arquivo PDF" is
    // chosen. False when the user cancels the PDF file.
    bool abre(QPageLayout::Orientation orientacao, const QString& titulo);
    // Adds the next page; false when the document is not open.
    bool pagina(const DesenhoPagina& desenho);
    // Prints or saves every page as one job; false, after a message naming the printer or the
    // file, when it failed.
    bool fecha();

    // The PDF file written, empty for a printer.
    QString arquivoPDF() const { return arquivo_; }

private:
    std::unique_ptr<QPrinter> impressora_;
    QString arquivo_;
    QVector<DesenhoPagina> paginas_;
    bool aberto_ = false;
};

// Prints every page of the model as one document; false when nothing was printed. A model
// without lines (a period without rows) says so and prints nothing.
bool ImprimeModelo(const ModeloImpressao& modelo);
