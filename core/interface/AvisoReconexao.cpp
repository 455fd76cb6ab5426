/*
 * Gives the reconnection code two callbacks that share one lazily built dialog: Espera shows the
 * current try and blocks for one interval, Termina hides the dialog for reuse.
 */
#include "AvisoReconexao.h"

#include "core/banco/Reconexao.h"

#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

namespace {

// The guarded pointer turns null if the dialog is destroyed, so the next wait builds a new one.
QPointer<QProgressDialog>& Janela()
{
    static QPointer<QProgressDialog> janela;
    return janela;
}

void Espera(const QString& aviso, int tentativa, int total)
{
    QPointer<QProgressDialog>& janela = Janela();
    if (!janela) {
        janela = new QProgressDialog;
        janela->setObjectName(QStringLiteral("dlgReconexao"));
        janela->setWindowTitle(QStringLiteral("Conexão com o servidor"));
        janela->setCancelButton(nullptr);
        janela->setWindowModality(Qt::ApplicationModal);
        janela->setMinimumDuration(0);
        // On the last try (3 of 3) the value reaches the maximum, which would otherwise reset and
        // hide the dialog during that wait.
        janela->setAutoClose(false);
        janela->setAutoReset(false);
    }
    janela->setRange(0, total);
    janela->setValue(tentativa);
    janela->setLabelText(
        QStringLiteral("%1\nTentativa %2 de %3.").arg(aviso).arg(tentativa).arg(total));
    janela->show();
    // A local event loop, unlike a plain sleep, keeps the dialog painted during the wait.
    QEventLoop laco;
    QTimer::singleShot(IntervaloReconexaoMs, &laco, &QEventLoop::quit);
    laco.exec(QEventLoop::ExcludeUserInputEvents);
}

void Termina()
{
    // Null when no wait ever showed the dialog; nothing is created just to be hidden.
    if (QPointer<QProgressDialog>& janela = Janela())
        janela->hide();
}

} // namespace

void InstalaAvisoReconexao()
{
    DefineEsperaReconexao({Espera, Termina});
}
