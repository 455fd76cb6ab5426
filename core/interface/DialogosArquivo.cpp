#include "interface/DialogosArquivo.h"

#include "config/Pastas.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <optional>

namespace {
RoteiroDialogos* roteiroAtual = nullptr;

// The folder of the last path the user chose in a dialog of this run.
QString ultimaPasta;

// Remembers where the user's answer lies and hands it back.
QString Lembra(const QString& escolhido, bool ehPasta = false)
{
    if (!escolhido.isEmpty())
        ultimaPasta = ehPasta ? escolhido : QFileInfo(escolhido).absolutePath();
    return escolhido;
}

// The script's answer, or null when no script is installed.
std::optional<QStringList> RespostaDoRoteiro(TipoDialogoArquivo tipo, const QString& titulo,
                                             const QString& filtro, const QString& pasta)
{
    if (!roteiroAtual)
        return std::nullopt;
    return roteiroAtual->atende({tipo, titulo, filtro, pasta});
}
} // namespace

// A script's answer stands for the user's choice: it is remembered the same way.
QString PedeArquivoParaAbrir(const QString& titulo, const QString& filtro,
                             const QString& pastaInicial)
{
    const auto r = RespostaDoRoteiro(TipoDialogoArquivo::Abrir, titulo, filtro, pastaInicial);
    return Lembra(r ? r->value(0)
                    : QFileDialog::getOpenFileName(QApplication::activeWindow(), titulo,
                                                   PastaInicialDialogo(pastaInicial), filtro));
}

QStringList PedeArquivosParaAbrir(const QString& titulo, const QString& filtro,
                                  const QString& pastaInicial)
{
    const auto r = RespostaDoRoteiro(TipoDialogoArquivo::AbrirVarios, titulo, filtro, pastaInicial);
    const QStringList escolhidos =
        r ? *r
          : QFileDialog::getOpenFileNames(QApplication::activeWindow(), titulo,
                                          PastaInicialDialogo(pastaInicial), filtro);
    Lembra(escolhidos.value(0));
    return escolhidos;
}

QString PedeArquivoParaSalvar(const QString& titulo, const QString& filtro,
                              const QString& caminhoInicial)
{
    const auto r = RespostaDoRoteiro(TipoDialogoArquivo::Salvar, titulo, filtro, caminhoInicial);
    return Lembra(r ? r->value(0)
                    : QFileDialog::getSaveFileName(QApplication::activeWindow(), titulo,
                                                   PastaInicialDialogo(caminhoInicial), filtro));
}

QString PedePasta(const QString& titulo, const QString& pastaInicial)
{
    const auto r = RespostaDoRoteiro(TipoDialogoArquivo::Pasta, titulo, {}, pastaInicial);
    return Lembra(r ? r->value(0)
                    : QFileDialog::getExistingDirectory(QApplication::activeWindow(), titulo,
                                                        PastaInicialDialogo(pastaInicial)),
                  true);
}

QString PastaInicialDialogo(const QString& pedido)
{
    const QString dados = PastaDados();
    if (!pedido.isEmpty()) {
        const QFileInfo info(QDir(dados), pedido);
        if (info.isDir())
            return info.absoluteFilePath();
        // A folder and a suggested file name.
        if (QFileInfo(info.absolutePath()).isDir())
            return info.absoluteFilePath();
    }
    if (!ultimaPasta.isEmpty() && QFileInfo(ultimaPasta).isDir())
        return ultimaPasta;
    return dados;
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
