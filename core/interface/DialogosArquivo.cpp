#include "interface/DialogosArquivo.h"

#include <QApplication>
#include <QFileDialog>
#include <optional>

namespace {
RoteiroDialogos* roteiroAtual = nullptr;

// The script's answer, or null when no script is installed.
std::optional<QStringList> RespostaDoRoteiro(TipoDialogoArquivo tipo, const QString& titulo,
                                             const QString& filtro, const QString& pasta)
{
    if (!roteiroAtual)
        return std::nullopt;
    return roteiroAtual->atende({tipo, titulo, filtro, pasta});
}
} // namespace

QString PedeArquivoParaAbrir(const QString& titulo, const QString& filtro,
                             const QString& pastaInicial)
{
    if (const auto r = RespostaDoRoteiro(TipoDialogoArquivo::Abrir, titulo, filtro, pastaInicial))
        return r->value(0);
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), titulo, pastaInicial, filtro);
}

QStringList PedeArquivosParaAbrir(const QString& titulo, const QString& filtro,
                                  const QString& pastaInicial)
{
    if (const auto r =
            RespostaDoRoteiro(TipoDialogoArquivo::AbrirVarios, titulo, filtro, pastaInicial))
        return *r;
    return QFileDialog::getOpenFileNames(QApplication::activeWindow(), titulo, pastaInicial,
                                         filtro);
}

QString PedeArquivoParaSalvar(const QString& titulo, const QString& filtro,
                              const QString& caminhoInicial)
{
    if (const auto r =
            RespostaDoRoteiro(TipoDialogoArquivo::Salvar, titulo, filtro, caminhoInicial))
        return r->value(0);
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), titulo, caminhoInicial,
                                        filtro);
}

QString PedePasta(const QString& titulo, const QString& pastaInicial)
{
    if (const auto r = RespostaDoRoteiro(TipoDialogoArquivo::Pasta, titulo, {}, pastaInicial))
        return r->value(0);
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), titulo, pastaInicial);
}

RoteiroDialogos::RoteiroDialogos() : anterior_(roteiroAtual)
{
    roteiroAtual = this;
}

RoteiroDialogos::~RoteiroDialogos()
{
    roteiroAtual = anterior_;
}

QStringList RoteiroDialogos::atende(const DialogoPedido& pedido)
{
    pedidos_.append(pedido);
    return respostas_.isEmpty() ? QStringList() : respostas_.takeFirst();
}
