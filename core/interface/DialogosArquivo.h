#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Every open and save file dialog and every folder chooser of the suite goes through these
// functions. A filter is written in Qt's form ("Arquivos XML (*.xml);;Todos os arquivos (*)");
// the starting folder may be empty. An empty answer means the user cancelled. Tests install a
// RoteiroDialogos, which answers without a window.

QString PedeArquivoParaAbrir(const QString& titulo, const QString& filtro,
                             const QString& pastaInicial = {});
QStringList PedeArquivosParaAbrir(const QString& titulo, const QString& filtro,
                                  const QString& pastaInicial = {});
// caminhoInicial is the starting folder, or a folder and the suggested file name.
QString PedeArquivoParaSalvar(const QString& titulo, const QString& filtro,
                              const QString& caminhoInicial = {});
QString PedePasta(const QString& titulo, const QString& pastaInicial = {});

// The folder a dialog opens in, never the file system's root by default: the one asked for when
// it exists (a relative one is read in the data folder; a suggested file name after an existing
// folder is kept), otherwise the folder of the user's last choice in a dialog of this run,
// otherwise the data folder. The user's answers (a test script's too) set that last folder.
QString PastaInicialDialogo(const QString& pedido);

enum class TipoDialogoArquivo { Abrir, AbrirVarios, Salvar, Pasta };

// One dialog as it was asked for.
struct DialogoPedido {
    TipoDialogoArquivo tipo;
    QString titulo;
    QString filtro;
    QString pastaInicial;
};

// While alive, answers the dialogs with the queued answers (then with a cancel) and records
// what each one asked. Scripts nest: the newest one answers.
class RoteiroDialogos {
public:
    RoteiroDialogos();
    ~RoteiroDialogos();
    RoteiroDialogos(const RoteiroDialogos&) = delete;
    RoteiroDialogos& operator=(const RoteiroDialogos&) = delete;

    // One path (a folder for PedePasta); a dialog for several files gets it as a list of one.
    void responde(const QString& caminho) { respostas_.append(QStringList{caminho}); }
    // Several paths; a dialog for one path gets the first.
    void respondeVarios(const QStringList& caminhos) { respostas_.append(caminhos); }
    void cancela() { respostas_.append(QStringList()); }

    const QList<DialogoPedido>& pedidos() const { return pedidos_; }

    // Called by the dialog functions while this script is installed.
    QStringList atende(const DialogoPedido& pedido);

private:
    QList<QStringList> respostas_;
    QList<DialogoPedido> pedidos_;
    RoteiroDialogos* anterior_ = nullptr;
};
