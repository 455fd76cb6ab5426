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

    // False, after the message "Não existe impressora disponível em seu sistema.", when there is
    // no printer and PDF output is not chosen; false also when the user cancels the PDF file or
    // the printer refuses the job (with a message naming the file or printer).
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

// True when a print job has somewhere to go; otherwise shows the no-printer message.
bool ExisteImpressora();

// Prints every page of the model as one document; false when nothing was printed.
bool ImprimeModelo(const ModeloImpressao& modelo);
