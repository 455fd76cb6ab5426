#include "TextoReal.h"

#include <QtGlobal>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// The pairs of digits "00" to "99", and how many of each a decimal needs once the trailing zero
// is dropped ("50" is "5").
struct ParesDeDigitos {
    char texto[100][2];
    int casas[100];
};
constexpr ParesDeDigitos Pares = [] {
    ParesDeDigitos t{};
    for (int i = 0; i < 100; ++i) {
        t.texto[i][0] = char('0' + i / 10);
        t.texto[i][1] = char('0' + i % 10);
        t.casas[i] = i % 10 ? 2 : i ? 1 : 0;
    }
    return t;
}();

} // namespace

char* EscreveRealNaoNulo(char* p, double v)
{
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
            // A whole part below 100 (a rate, a count) from the pairs, any other by to_chars.
            if (inteiro < 100) {
                std::memcpy(p, Pares.texto[inteiro] + (inteiro < 10), 2);
                p += inteiro < 10 ? 1 : 2;
            } else {
                p = std::to_chars(p, p + 20, inteiro).ptr;
            }
            if (fracao) {
                // The four decimals as two pairs, written whole; the end moves back over the
                // trailing zeros.
                const int altos = int(fracao / 100), baixos = int(fracao % 100);
                *p++ = '.';
                std::memcpy(p, Pares.texto[altos], 2);
                std::memcpy(p + 2, Pares.texto[baixos], 2);
                p += baixos ? 2 + Pares.casas[baixos] : Pares.casas[altos];
            }
            return p;
        }
    }
    return std::to_chars(p, p + 32, v).ptr;
}
