/*
 * Turns Enter into Tab for one amount box by means of an event filter installed on that box.
 */
#include "EnterAvancaValor.h"

#include "programa/mod_Inicializacao.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class FiltroEnter : public QObject {
public:
    // The box is the filter's parent, so the filter is destroyed with it and caixa_ cannot outlive
    // its target.
    explicit FiltroEnter(QLineEdit* caixa) : QObject(caixa), caixa_(caixa) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto != caixa_ || evento->type() != QEvent::KeyPress)
            return false;
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter)
            return false;
        QString texto = caixa_->text();
        if (ConverteValor(texto) > 0) {
            // sendEvent delivers at once, so the event may live on the stack. It passes through
            // this same filter, which lets it go because its key is not Enter.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(caixa_, &tab);
        }
        // Consumed for every amount, so Enter does not travel on to a dialog's default button.
        return true;
    }

private:
    QLineEdit* caixa_;
};

} // namespace

void EnterAvancaComValor(QLineEdit* caixa)
{
    caixa->installEventFilter(new FiltroEnter(caixa));
}
