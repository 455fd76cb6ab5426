#include "ImpressoraPrograma.h"

#include "core/config/Configuracoes.h"
#include "core/config/Ini.h"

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

// The choice is kept in quillon.ini [IMPRESSAO] Impressora: a device name or "Arquivo PDF".
const QString Secao = QStringLiteral("IMPRESSAO");
const QString Chave = QStringLiteral("Impressora");
const QString ArquivoPDF = QStringLiteral("Arquivo PDF");

// The choice of an earlier run, read once (never while the system's printers are simulated).
const Escolha& EscolhaAtual()
{
    static bool lida = false;
    if (!lida && !simuladas) {
        lida = true;
        if (const QString gravada = LeIni(Secao, Chave, ArquivoQuillonIni()); gravada == ArquivoPDF)
            escolha.pdf = true;
        else if (!gravada.isEmpty())
            escolha.impressora = gravada;
    }
    return escolha;
}

void GravaEscolha(const QString& valor)
{
    if (!simuladas)
        GravaIni(Secao, Chave, valor, ArquivoQuillonIni());
}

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
    const Escolha& e = EscolhaAtual();
    if (e.pdf)
        return {};
    if (e.impressora)
        return *e.impressora;
    if (const QString padrao = PadraoSistema(); !padrao.isEmpty())
        return padrao;
    return ImpressorasInstaladas().value(0);
}

bool ImpressaoEmPDF()
{
    return EscolhaAtual().pdf;
}

bool SemImpressoraInstalada()
{
    return !ImpressaoEmPDF() && ImpressorasInstaladas().isEmpty();
}

bool SaidaEmPDF()
{
    return ImpressaoEmPDF() || SemImpressoraInstalada();
}

void DefineImpressoraPrograma(const QString& nomeDispositivo)
{
    EscolhaAtual();
    escolha.impressora = nomeDispositivo;
    escolha.pdf = false;
    GravaEscolha(nomeDispositivo);
}

void DefineImpressaoEmPDF()
{
    EscolhaAtual();
    escolha.pdf = true;
    GravaEscolha(ArquivoPDF);
}

std::unique_ptr<QPrinter> CriaImpressoraPrograma()
{
    auto impressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (SaidaEmPDF())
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
