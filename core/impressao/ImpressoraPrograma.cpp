#include "impressao/ImpressoraPrograma.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// The program's choice; no printer while it is still the system's default printer.
struct Escolha {
    std::optional<QString> impressora;
    bool pdf = false;
};

ImpressorasSimuladas* simuladas = nullptr;
Escolha escolha;

QString PadraoSistema()
{
    return simuladas ? simuladas->padrao() : QPrinterInfo::defaultPrinterName();
}

} // namespace

QStringList ImpressorasInstaladas()
{
    return simuladas ? simuladas->nomes() : QPrinterInfo::availablePrinterNames();
}

QString ImpressoraPrograma()
{
    if (escolha.pdf)
        return {};
    if (escolha.impressora)
        return *escolha.impressora;
    if (const QString padrao = PadraoSistema(); !padrao.isEmpty())
        return padrao;
    return ImpressorasInstaladas().value(0);
}

bool ImpressaoEmPDF()
{
    return escolha.pdf;
}

void DefineImpressoraPrograma(const QString& nomeDispositivo)
{
    escolha.impressora = nomeDispositivo;
    escolha.pdf = false;
}

void DefineImpressaoEmPDF()
{
    escolha.pdf = true;
}

std::unique_ptr<QPrinter> CriaImpressoraPrograma()
{
    auto impressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (escolha.pdf)
        impressora->setOutputFormat(QPrinter::PdfFormat);
    else if (const QString nome = ImpressoraPrograma(); !nome.isEmpty())
        impressora->setPrinterName(nome);
    impressora->setPageSize(QPageSize(QPageSize::A4));
    return impressora;
}

ImpressorasSimuladas::ImpressorasSimuladas(QStringList nomes, QString padrao)
    : nomes_(std::move(nomes)), padrao_(std::move(padrao)), anterior_(simuladas),
      impressoraAnterior_(escolha.impressora), pdfAnterior_(escolha.pdf)
{
    simuladas = this;
    escolha = {};
}

ImpressorasSimuladas::~ImpressorasSimuladas()
{
    simuladas = anterior_;
    escolha = {impressoraAnterior_, pdfAnterior_};
}
