#include "relatorio/DocumentoImpressao.h"

#include "config/Pastas.h"
#include "impressao/ImpressoraPrograma.h"
#include "interface/DialogosArquivo.h"
#include "interface/Mensagens.h"

#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

namespace {

const QString Aviso = QStringLiteral("Aviso");

// A file name made of the report's title, without characters that name folders or devices.
QString NomeArquivo(const QString& titulo)
{
    QString nome = titulo;
    nome.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("-"));
    nome = nome.trimmed();
    return (nome.isEmpty() ? QStringLiteral("Relatorio") : nome) + QStringLiteral(".pdf");
}

void FalhaImpressao(const QString& destino)
{
    Mensagem(QStringLiteral("Não foi possível imprimir em %1.").arg(destino), BotoesMensagem::Ok,
             IconeMensagem::Critico, Aviso);
}

} // namespace

bool ExisteImpressora()
{
    if (ImpressaoEmPDF() || !ImpressoraPrograma().isEmpty())
        return true;
    Mensagem(QStringLiteral("Não existe impressora disponível em seu sistema."), BotoesMensagem::Ok,
             IconeMensagem::Critico, Aviso);
    return false;
}

DesenhoPagina DesenhaPagina(const ModeloImpressao& modelo, int pagina, Destino destino)
{
    CanvasRelatorio canvas;
    modelo.desenhaPagina(canvas, pagina, destino);
    return canvas.desenho();
}

DocumentoImpressao::DocumentoImpressao() = default;

DocumentoImpressao::~DocumentoImpressao()
{
    if (pintor_ && pintor_->isActive())
        pintor_->end();
}

bool DocumentoImpressao::abre(QPageLayout::Orientation orientacao, const QString& titulo)
{
    if (!ExisteImpressora())
        return false;
    impressora_ = CriaImpressoraPrograma();
    if (ImpressaoEmPDF()) {
        arquivo_ = PedeArquivoParaSalvar(QStringLiteral("Salvar relatório em PDF"),
                                         QStringLiteral("Arquivos PDF (*.pdf)"),
                                         QDir(PastaDados()).filePath(NomeArquivo(titulo)));
        if (arquivo_.isEmpty())
            return false;
        impressora_->setOutputFileName(arquivo_);
    }
    impressora_->setDocName(titulo);
    impressora_->setFullPage(true);
    impressora_->setPageOrientation(orientacao);
    pintor_ = std::make_unique<QPainter>();
    if (!pintor_->begin(impressora_.get())) {
        FalhaImpressao(arquivo_.isEmpty() ? impressora_->printerName() : arquivo_);
        return false;
    }
    return true;
}

bool DocumentoImpressao::pagina(const DesenhoPagina& desenho)
{
    if (!pintor_ || !pintor_->isActive())
        return false;
    if (paginas_ > 0 && !impressora_->newPage()) {
        FalhaImpressao(arquivo_.isEmpty() ? impressora_->printerName() : arquivo_);
        return false;
    }
    ++paginas_;
    PintaDesenho(*pintor_, desenho, impressora_->resolution() / 25.4);
    return true;
}

bool DocumentoImpressao::fecha()
{
    if (!pintor_ || !pintor_->isActive())
        return false;
    return pintor_->end();
}

bool ImprimeModelo(const ModeloImpressao& modelo)
{
    // A report without pages prints nothing.
    if (!ExisteImpressora() || modelo.totalPaginas() == 0)
        return false;
    DocumentoImpressao documento;
    if (!documento.abre(modelo.orientacao(), modelo.titulo()))
        return false;
    for (int p = 1; p <= modelo.totalPaginas(); ++p)
        if (!documento.pagina(DesenhaPagina(modelo, p, Destino::Papel)))
            return false;
    return documento.fecha();
}
