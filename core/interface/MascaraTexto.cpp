/*
 * Upper-cases typed text and drops apostrophes, through a key filter that MascaraCaixaTexto runs
 * before the box sees the key.
 */
#include "MascaraTexto.h"

#include "MascaraCaixaTexto.h"

#include <QChar>
#include <QLineEdit>

namespace {

constexpr int Apostrofo = 39;

} // namespace

int MascaraTextoKeyPress(int tecla)
{
    if (tecla == Apostrofo)
        return 0;
    if (tecla < 0 || tecla > int(QChar::LastValidCodePoint))
        return tecla;
    return int(QChar::toUpper(char32_t(tecla)));
}

void AplicaMascaraTexto(QLineEdit* caixa)
{
    new MascaraCaixaTexto(caixa, [](QLineEdit* c, int tecla) {
        const int codigo = MascaraTextoKeyPress(tecla);
        if (codigo == 0 || codigo == tecla)
            return codigo;
        // The box types the upper-case character in place of the key it received.
        const char32_t caractere = char32_t(codigo);
        // insert replaces the selection as typing would; the 0 below then swallows the key, so "a"
        // (97) enters once, as "A" (65).
        c->insert(QString::fromUcs4(&caractere, 1));
        return 0;
    });
}
