#pragma once

#include <QApplication>

// The application object of the programs, the last guard of their event loop: a database
// failure that a handler left to escape is shown there and the program runs on, instead of
// ending with its company still held. No ErroBanco crosses Qt's event delivery.
class AplicacaoProtegida : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* destino, QEvent* evento) override;
};
