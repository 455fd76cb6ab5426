#pragma once

#include <QClipboard>
#include <QObject>
#include <QString>
#include <optional>

class QLineEdit;

// Keeps an amount box to what it shows. Pasted or dropped text (paste keys, the context menu,
// the middle button, a drag) replaces the whole text when it reads as one amount (the one reader,
// LeValorDigitado), written as the box writes amounts; other text is refused with the box's
// message and the box keeps its value. When the user leaves the box (Tab, a click elsewhere, a
// shortcut), an amount is written in that same form, so that reading the box gives the amount
// shown; any other text is refused with the message, the text the box had when it got the focus
// comes back and the focus returns to the box. The message is the window's own
// (DefineMensagemValor), else one naming the box ("Valor inválido no campo Frete: "abc" não é um
// número."). A box of more decimals (a quantity, a price) takes as many. Belongs to the box; a
// box has one, however many times it is asked for (ConfereValor).
class ConferenciaValor : public QObject {
    Q_OBJECT
public:
    explicit ConferenciaValor(QLineEdit* caixa, int decimais = 2);
    // A count box taking minimo..maximo.
    ConferenciaValor(QLineEdit* caixa, qint64 minimo, qint64 maximo);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void cola(const QString& colado);
    void confereSaida();
    void recusa(const QString& texto);
    std::optional<QString> conferido(const QString& texto) const;

    QLineEdit* caixa_;
    int decimais_;
    bool contagem_ = false;
    qint64 minimo_ = 0;
    qint64 maximo_ = 0;
    QString textoEntrada_;
    bool conferindo_ = false;
};

// The box kept to what it shows as an amount of that many decimals (once per box).
void ConfereValor(QLineEdit* caixa, int decimais = 2);
// The box kept to a whole count between minimo and maximo (once per box).
void ConfereContagem(QLineEdit* caixa, qint64 minimo = 0, qint64 maximo = 2'147'483'647);
// Whether the box is kept to a count (ConfereContagem).
bool CaixaDeContagem(const QLineEdit* caixa);
// The decimals an amount box is kept to (ConfereValor); none for a box not kept to an amount.
std::optional<int> DecimaisConferidos(const QLineEdit* caixa);

// The message an amount box shows when it refuses a text.
void DefineMensagemValor(QLineEdit* caixa, const QString& mensagem);
