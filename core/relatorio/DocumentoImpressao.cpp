/*
 * Gathers report pages as recorded drawings and sends them to the printer or a PDF file as one
 * job. ImprimeModelo drives the order: abre chooses the output, pagina stores a drawing for each
 * page, and fecha paints them all. Nothing reaches the printer before fecha, so leaving earlier
 * just drops the stored pages. DesenhaPagina also serves the preview, which tells itself apart
 * from paper by the Destino it passes.
 */
#include "DocumentoImpressao.h"

#include "core/config/Pastas.h"
#include "core/impressao/ImpressoraPrograma.h"
#include "core/interface/DialogosArquivo.h"
#include "core/interface/Mensagens.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

namespace {

const QString Aviso = QStringLiteral("Aviso");
const QString SemImpressora =
    QStringLiteral("Não há impressora instalada neste computador: a impressão será salva em um "
                   "arquivo PDF. Escolha onde salvá-lo.");

// A file name made of the report's title, without characters that name folders or devices.
QString NomeArquivo(const QString& titulo)
{
    QString nome = titulo;
    // A title such as "Caixa 01/2024" becomes "Caixa 01-2024.pdf"; a title of blanks only falls
    // back to "Relatório.pdf".
    nome.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("-"));
    nome = nome.trimmed();
    return (nome.isEmpty() ? QStringLiteral("Relatório") : nome) + QStringLiteral(".pdf");
}

void FalhaImpressao(const QString& destino)
{
    Mensagem(QStringLiteral("Não foi possível imprimir em %1.").arg(destino), BotoesMensagem::Ok,
             IconeMensagem::Critico, Aviso);
}

} // namespace

DesenhoPagina DesenhaPagina(const ModeloImpressao& modelo, int pagina, Destino destino)
{
    CanvasRelatorio canvas;
    modelo.desenhaPagina(canvas, pagina, destino);
    return canvas.desenho();
}

// Both are defined here, where QPrinter is a complete type, because the header only declares it
// and unique_ptr needs the full type to delete it.
DocumentoImpressao::DocumentoImpressao() = default;
DocumentoImpressao::~DocumentoImpressao() = default;

bool DocumentoImpressao::abre(QPageLayout::Orientation orientacao, const QString& titulo)
{
    // Without a printer of the system the print is not lost: it goes to a PDF file, and the
    // user is told why before being asked where.
    if (SemImpressoraInstalada())
        Mensagem(SemImpressora, BotoesMensagem::Ok, IconeMensagem::Informacao, Aviso);
    impressora_ = CriaImpressoraPrograma();
    if (SaidaEmPDF()) {
        arquivo_ = PedeArquivoParaSalvar(QStringLiteral("Salvar relatório em PDF"),
                                         QStringLiteral("Arquivos PDF (*.pdf)"),
                                         QDir(PastaDados()).filePath(NomeArquivo(titulo)));
        // A cancelled dialog leaves aberto_ false, so pagina and fecha refuse any later call.
        if (arquivo_.isEmpty())
            return false;
        impressora_->setOutputFileName(arquivo_);
    }
    impressora_->setDocName(titulo);
    // Full page puts the origin at the sheet's corner instead of the printable area's, so
    // positions count from the paper's edge.
    impressora_->setFullPage(true);
    impressora_->setPageOrientation(orientacao);
    aberto_ = true;
    return true;
}

bool DocumentoImpressao::pagina(const DesenhoPagina& desenho)
{
    if (!aberto_)
        return false;
    paginas_.append(desenho);
    return true;
}

bool DocumentoImpressao::fecha()
{
    if (!aberto_)
        return false;
    // Closed before any painting, so a second call returns false and cannot send the job again,
    // even after a failure.
    aberto_ = false;
    const QString destino = arquivo_.isEmpty() ? impressora_->printerName() : arquivo_;
    QPainter pintor;
    if (!pintor.begin(impressora_.get())) {
        FalhaImpressao(destino);
        return false;
    }
    for (qsizetype i = 0; i < paginas_.size(); ++i) {
        // Starting the painter already opens the first page; newPage is needed only between pages.
        if (i > 0 && !impressora_->newPage()) {
            // The painter ends first so that the partial PDF is no longer being written when it is
            // removed.
            pintor.end();
            if (!arquivo_.isEmpty())
                QFile::remove(arquivo_);
            FalhaImpressao(destino);
            return false;
        }
        // Dots per inch over 25.4 gives dots per millimetre: 600 dpi is about 23.6.
        PintaDesenho(pintor, paginas_[i], impressora_->resolution() / 25.4);
    }
    return pintor.end();
}

void AvisaNadaAImprimir()
{
    Mensagem(QStringLiteral("Não há movimento no período escolhido: não há o que imprimir."),
             BotoesMensagem::Ok, IconeMensagem::Informacao, Aviso);
}

bool ImprimeModelo(const ModeloImpressao& modelo)
{
    // Checked before abre, so an empty report never asks for a file name.
    if (!modelo.temLinhas()) {
        AvisaNadaAImprimir();
        return false;
    }
    DocumentoImpressao documento;
    if (!documento.abre(modelo.orientacao(), modelo.titulo()))
        return false;
    for (int p = 1; p <= modelo.totalPaginas(); ++p)
        if (!documento.pagina(DesenhaPagina(modelo, p, Destino::Papel)))
            return false;
    return documento.fecha();
}
