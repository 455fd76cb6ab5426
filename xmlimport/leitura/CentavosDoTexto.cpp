/*
 * Scans the text once, gathering units and cents as separate integers, and joins them under the
 * sign at the end.
 */
#include "CentavosDoTexto.h"

std::optional<qint64> CentavosDoTexto(QStringView texto)
{
    qsizetype i = 0;
    const bool negativo = !texto.isEmpty() && texto[0] == u'-';
    if (!texto.isEmpty() && (texto[0] == u'-' || texto[0] == u'+'))
        ++i;
    qint64 inteiros = 0, fracao = 0;
    int digitosInteiros = 0, decimais = 0;
    bool sobe = false; // the first decimal past the cent is 5 or more
    bool ponto = false;
    for (; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        if (c == u'.' && !ponto) {
            ponto = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digito = c - u'0';
        if (!ponto) {
            // Leading zeros count too; 15 digits times 100 stay well within a qint64.
            if (++digitosInteiros > DigitosInteirosMaximos)
                return std::nullopt;
            inteiros = inteiros * 10 + digito;
        } else if (++decimais <= 2)
            fracao = fracao * 10 + digito;
        else if (decimais == 3)
            sobe = digito >= 5;
    }
    if (digitosInteiros == 0 || (ponto && decimais == 0))
        return std::nullopt;
    // A lone decimal is tenths: "7.5" leaves fracao at 5, which must become 50.
    if (decimais == 1)
        fracao *= 10;
    // Rounding acts on the magnitude, before the sign, and may carry into the units: "-0.995"
    // gives 99 + 1, so -100.
    const qint64 centavos = inteiros * 100 + fracao + (sobe ? 1 : 0);
    return negativo ? -centavos : centavos;
}
