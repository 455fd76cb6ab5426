#pragma once

#include <QString>
#include <QtGlobal>

class QLineEdit;
class QWidget;

// The numbers of a window's boxes, read through the one reader of typed numbers
// (core/numeros/NumeroDigitado.h) whatever brought the text there (the keys, a paste, a drop, the
// window itself). A text that is no number is refused before anything is done with it: the read
// throws ErroBanco naming the box as its label reads ("Valor inválido no campo Frete: "abc" não
// é um número."), which the window's guard shows; the box keeps its text. An empty box is 0.

// The box as the user knows it: the name set for it (DefineNomeDaCaixa), else the text of the
// label beside or above it in its layout (its access key and closing ":" taken away), else the
// label whose buddy it is, else its object name without "txt".
QString NomeDaCaixa(const QWidget* caixa);
void DefineNomeDaCaixa(QWidget* caixa, const QString& nome);

// The refusal of a text that is no amount for the box named: a text of digits past the largest
// amount says so ("maior que o campo aceita", with the range), any other that it is no number.
QString RecusaDoTexto(const QString& nome, const QString& texto);

// The refusal of a text that is no whole count between minimo and maximo for the box named: a
// whole number past them gives the range, any other text says it is no number.
QString RecusaDaContagem(const QString& nome, const QString& texto, qint64 minimo, qint64 maximo);

// The amount in units of its last decimal (cents for 2).
qint64 UnidadesDaCaixa(const QLineEdit* caixa, int decimais = 2);
inline qint64 CentavosDaCaixa(const QLineEdit* caixa)
{
    return UnidadesDaCaixa(caixa, 2);
}
// The amount in reais (cents over 100), for the saves that keep doubles.
double ValorDaCaixa(const QLineEdit* caixa);

// A whole count between minimo and maximo (the page, the order number, the volumes); a count
// past them is refused with the range it takes. An empty box is 0.
qint64 ContagemDaCaixa(const QLineEdit* caixa, qint64 minimo = 0, qint64 maximo = 2'147'483'647);
