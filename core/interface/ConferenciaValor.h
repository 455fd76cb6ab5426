#pragma once

#include <QClipboard>
#include <QObject>
#include <QString>

class QLineEdit;

// Keeps an amount box to what it shows. Pasted text (paste keys, the context menu, the middle
// button) replaces the whole text when it reads as one amount (LeValorDigitado), written as the
// box writes amounts; other pasted text is refused with the box's message. When the user leaves
// the box (Tab, a click elsewhere, a shortcut), an amount is written in that same form, so that
// reading the box gives the amount shown; any other text is refused with the message, the text
// the box had when it got the focus comes back and the focus returns to the box. Dropped text is
// not taken. The message is the window's own (DefineMensagemValor), else "Valor inválido.". A box
// of more decimals (a quantity, a price) takes as many. Belongs to the box.
class ConferenciaValor : public QObject {
    Q_OBJECT
public:
    explicit ConferenciaValor(QLineEdit* caixa, int decimais = 2);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void cola(QClipboard::Mode modo);
    void confereSaida();
    void recusa();

    QLineEdit* caixa_;
    int decimais_;
    QString textoEntrada_;
    bool conferindo_ = false;
};

// The message an amount box shows when it refuses a text.
void DefineMensagemValor(QLineEdit* caixa, const QString& mensagem);
