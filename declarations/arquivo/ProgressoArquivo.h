#pragma once

#include <QProgressDialog>

#include <functional>

class QWidget;

// A step of a declaration file's run has ended (a batch read, a family of registers written).
using PassoArquivo = std::function<void()>;

// The window-modal progress of a declaration file's run while the user waits: each step moves
// the bar and lets pending events run (typing and clicks excluded), so the windows keep painting.
// Shown at once, or, for work that is mostly short, only once it has taken `msAteMostrar`.
class ProgressoArquivo {
public:
    ProgressoArquivo(QWidget* janela, const QString& texto, int passos, int msAteMostrar = 0);
    PassoArquivo passo();

private:
    QProgressDialog dialogo_;
};
