/*
 * Rounds a double to whole cents from its printed decimal digits, so that a binary value just
 * under a half still rounds away from zero: 1.005 gives digits 100500000000000 and exponent 0,
 * hence 101.
 */
#include "banco/CentavosSQL.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

qint64 CentavosDoDecimal(double valor)
{
    if (!std::isfinite(valor) || valor == 0)
        return 0;
    // d.dddddddddddddde±x: fifteen significant digits, as PostgreSQL turns a double into NUMERIC.
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.14e", std::fabs(valor));
    // Characters other than digits are skipped, so the locale's decimal separator does not matter.
    qint64 digitos = 0;
    const char* p = texto;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digitos = digitos * 10 + (*p - '0');
    const int expoente = *p == 'e' ? std::atoi(p + 1) : 0;
    // The value in cents is digitos x 10^(expoente + 2 - 14).
    const int casas = expoente - 12;
    qint64 centavos = 0;
    if (casas >= 0) {
        // A larger amount stays at the maximum, whose negation still fits.
        constexpr qint64 maximo = std::numeric_limits<qint64>::max();
        centavos = digitos;
        for (int i = 0; i < casas; ++i)
            centavos = centavos > maximo / 10 ? maximo : centavos * 10;
    } else if (casas >= -15) {
        qint64 divisor = 1;
        for (int i = 0; i < -casas; ++i)
            divisor *= 10;
        centavos = digitos / divisor + (2 * (digitos % divisor) >= divisor ? 1 : 0);
    }
    return valor < 0 ? -centavos : centavos;
}
