#include "DialogosArquivo.h"

#include "core/config/Pastas.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>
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
// Icons and type names from the file's kind and name alone. The usual ones read a file's first
// bytes to tell its type; opening and closing the open database file that way drops every lock
// SQLite holds on it in this process (POSIX locks belong to the process), and another program
// closing the database then removes the write-ahead log that this one still writes to.
class TiposPeloNome : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override
    {
        return QFileIconProvider::icon(info.isDir() ? Folder : File);
    }
    QString type(const QFileInfo& info) const override
    {
        return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
    }
};

// The dialog, drawn by Qt (a native one reads the files it lists); the chosen paths, none when
// the user cancelled.
QStringList MostraDialogo(QFileDialog::FileMode modo, QFileDialog::AcceptMode aceite,
                          const QString& titulo, const QString& pasta, const QString& filtro = {})
{
    QFileDialog dialogo(QApplication::activeWindow(), titulo, pasta, filtro);
    TiposPeloNome tipos;
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setIconProvider(&tipos);
    dialogo.setFileMode(modo);
    dialogo.setAcceptMode(aceite);
    if (modo == QFileDialog::Directory)
        dialogo.setOption(QFileDialog::ShowDirsOnly);
    return dialogo.exec() == QDialog::Accepted ? dialogo.selectedFiles() : QStringList();
}
} // namespace

// A script's answer stands for the user's choice: it is remembered the same way.
QString PedeArquivoParaAbrir(const QString& titulo, const QString& filtro,
                             const QString& pastaInicial)
{
    const auto r = RespostaDoRoteiro(TipoDialogoArquivo::Abrir, titulo, filtro, pastaInicial);
    return Lembra(r ? r->value(0)
                    : MostraDialogo(QFileDialog::ExistingFile, QFileDialog::AcceptOpen, titulo,
                                    PastaInicialDialogo(pastaInicial), filtro)
                          .value(0));
}

QStringList PedeArquivosParaAbrir(const QString& titulo, const QString& filtro,
                                  const QString& pastaInicial)
{
    const auto r = RespostaDoRoteiro(TipoDialogoArquivo::AbrirVarios, titulo, filtro, pastaInicial);
    const QStringList escolhidos =
        r ? *r
          : MostraDialogo(QFileDialog::ExistingFiles, QFileDialog::AcceptOpen, titulo,
                          PastaInicialDialogo(pastaInicial), filtro);
    Lembra(escolhidos.value(0));
    return escolhidos;
}

QString PedeArquivoParaSalvar(const QString& titulo, const QString& filtro,
                              const QString& caminhoInicial)
{
    const auto r = RespostaDoRoteiro(TipoDialogoArquivo::Salvar, titulo, filtro, caminhoInicial);
    return Lembra(r ? r->value(0)
                    : MostraDialogo(QFileDialog::AnyFile, QFileDialog::AcceptSave, titulo,
                                    PastaInicialDialogo(caminhoInicial), filtro)
                          .value(0));
}

QString PedePasta(const QString& titulo, const QString& pastaInicial)
{
    const auto r = RespostaDoRoteiro(TipoDialogoArquivo::Pasta, titulo, {}, pastaInicial);
    return Lembra(r ? r->value(0)
                    : MostraDialogo(QFileDialog::Directory, QFileDialog::AcceptOpen, titulo,
                                    PastaInicialDialogo(pastaInicial))
                          .value(0),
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
