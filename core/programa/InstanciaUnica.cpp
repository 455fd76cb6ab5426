#include "InstanciaUnica.h"

#include "ProgramasSuite.h"
#include "core/config/ArquivosDoUsuario.h"
#include "core/interface/Mensagens.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

namespace {

// The name the running copy listens on, beside its lock file in the temporary folder
// ("quillon-Tervano.chamada").
QString NomeChamada(Programa programa)
{
    return QFileInfo(ArquivoTravaPrograma(programa)).completeBaseName() +
           QStringLiteral(".chamada");
}

// Brings the program's windows forward: a minimised one shown again, the dialog that waits for
// an answer (or else the main window) raised and made active.
void TrazJanelasParaFrente()
{
    QWidget* ativa = QApplication::activeModalWidget();
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        if (!janela->isVisible() || janela->windowType() == Qt::Popup ||
            janela->windowType() == Qt::ToolTip)
            continue;
        if (janela->isMinimized())
            janela->setWindowState(janela->windowState() & ~Qt::WindowMinimized);
        janela->raise();
        if (!ativa)
            ativa = janela;
    }
    if (ativa) {
        ativa->raise();
        ativa->activateWindow();
    }
}

} // namespace

InstanciaUnica::InstanciaUnica(Programa programa)
    : trava_(ArquivoTravaPrograma(programa)), obtida_(TravaArquivoDoUsuario(trava_))
{
    if (!obtida_)
        return;
    DefineInstanciaPrograma(TomaArquivoProgramaAberto(programa, aberto_));
    // A name left by a copy that was killed is this copy's to take: it holds the lock.
    const QString nome = NomeChamada(programa);
    QLocalServer::removeServer(nome);
    chamadas_ = std::make_unique<QLocalServer>();
    chamadas_->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer* servidor = chamadas_.get();
    QObject::connect(servidor, &QLocalServer::newConnection, servidor, [servidor] {
        while (QLocalSocket* chamada = servidor->nextPendingConnection()) {
            chamada->deleteLater();
            TrazJanelasParaFrente();
        }
    });
    // Without the name a later copy still says that this one is open.
    servidor->listen(nome);
}

InstanciaUnica::~InstanciaUnica()
{
    if (obtida_)
        DefineInstanciaPrograma(QString());
}

bool TrazCopiaAbertaParaFrente(Programa programa)
{
    QLocalSocket chamada;
    chamada.connectToServer(NomeChamada(programa));
    if (!chamada.waitForConnected(2000))
        return false;
    chamada.write("1");
    const bool escrita = chamada.waitForBytesWritten(2000);
    chamada.disconnectFromServer();
    return escrita;
}

void ChamaCopiaAberta(Programa programa)
{
    Mensagem(QStringLiteral("O %1 já está aberto neste computador.").arg(NomePrograma(programa)),
             BotoesMensagem::Ok, IconeMensagem::Informacao, NomePrograma(programa));
    TrazCopiaAbertaParaFrente(programa);
}

void VoltaAoLancador()
{
    if (ProgramaEmExecucao(Programa::Quillon))
        TrazCopiaAbertaParaFrente(Programa::Quillon);
    else
        IniciaProgramaSuite(NomePrograma(Programa::Quillon));
}
