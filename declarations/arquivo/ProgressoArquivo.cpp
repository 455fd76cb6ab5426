#include "ProgressoArquivo.h"

#include <QApplication>

ProgressoArquivo::ProgressoArquivo(QWidget* janela, const QString& texto, int passos,
                                   int msAteMostrar)
    : dialogo_(texto, QString(), 0, passos, janela)
{
    dialogo_.setWindowModality(Qt::WindowModal);
    dialogo_.setCancelButton(nullptr);
    dialogo_.setMinimumDuration(msAteMostrar);
    dialogo_.setAutoClose(false);
    dialogo_.setValue(0);
}

PassoArquivo ProgressoArquivo::passo()
{
    return [this] {
        // A run may take a step more than it announced (an optional batch): the bar waits full.
        dialogo_.setValue(qMin(dialogo_.value() + 1, dialogo_.maximum()));
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}
