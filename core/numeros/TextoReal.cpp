#include "TextoReal.h"

#include <QtGlobal>
#include <charconv>
#include <cmath>

char* EscreveReal(char* p, double v)
{
    // Zero, which most of a tax row's amounts are, as to_chars writes it ("-0" stays its own).
    if (v == 0 && !std::signbit(v)) {
        *p++ = '0';
        return p;
    }
    if (v != 0 && std::fabs(v) < 1e11) {
        // Rounded in place (no call): the check below takes only the exact value.
        const double x = v * 10000;
        const qint64 unidades = qint64(x + (x < 0 ? -0.5 : 0.5));
        if (double(unidades) / 10000.0 == v) {
            qint64 inteiro = unidades / 10000, fracao = unidades % 10000;
            if (unidades < 0) {
                *p++ = '-';
                inteiro = -inteiro;
                fracao = -fracao;
            }
            p = std::to_chars(p, p + 20, inteiro).ptr;
            if (fracao) {
                *p++ = '.';
                for (qint64 divisor = 1000; fracao; divisor /= 10) {
                    *p++ = char('0' + fracao / divisor);
                    fracao %= divisor;
                }
            }
            return p;
        }
    }
    return std::to_chars(p, p + 32, v).ptr;
}
