#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QPrinter;

// The program's printer: where all print output of the program goes, either a printer of the
// system (by its device name) or PDF files. The choice is kept in quillon.ini for the next
// runs; without one it is the system's default printer, or the first installed one when the
// system has no default. Choosing it never changes the
// system's default printer.

// The device names of the system's printers, in the system's order.
QStringList ImpressorasInstaladas();

// The device name of the program's printer: the one chosen, else the system's default, else the
// first installed; empty when PDF output is chosen or no printer is installed.
QString ImpressoraPrograma();
// "Arquivo PDF" chosen.
bool ImpressaoEmPDF();
// The system has no printer and "Arquivo PDF" is not chosen: prints still go to PDF files.
bool SemImpressoraInstalada();
// Where prints go: PDF files when chosen or when the system has no printer.
bool SaidaEmPDF();

void DefineImpressoraPrograma(const QString& nomeDispositivo);
void DefineImpressaoEmPDF();

// A high-resolution A4 printer object for the program's printer. For PDF output (SaidaEmPDF) the
// caller sets the file name (QPrinter::setOutputFileName) before drawing.
std::unique_ptr<QPrinter> CriaImpressoraPrograma();

// While alive, the system's printers are the given ones (the default one among them, or none)
// and the program's printer is back at its start; the previous state returns afterwards.
class ImpressorasSimuladas {
public:
    explicit ImpressorasSimuladas(QStringList nomes, QString padrao = {});
    ~ImpressorasSimuladas();
    ImpressorasSimuladas(const ImpressorasSimuladas&) = delete;
    ImpressorasSimuladas& operator=(const ImpressorasSimuladas&) = delete;

    const QStringList& nomes() const { return nomes_; }
    const QString& padrao() const { return padrao_; }

private:
    QStringList nomes_;
    QString padrao_;
    ImpressorasSimuladas* anterior_;
    std::optional<QString> impressoraAnterior_;
    bool pdfAnterior_;
};
