/*
 * Counts a company's months of activity last year and tests its revenue against the monthly limit
 * times those months.
 */
#include "ReceitaLucroPresumido.h"

int MesesAtividadeAnoAnterior(const QDate& inicio, const QDate& hoje)
{
    const int anterior = hoje.year() - 1;
    if (inicio.year() == anterior)
        return 13 - inicio.month();
    return inicio.year() < anterior ? 12 : 0;
}

bool ReceitaAcimaDoLimiteLP(qint64 centavos, int meses)
{
    constexpr qint64 limiteMensal = 400000000; // R$ 4.000.000,00
    return meses > 0 && centavos > limiteMensal * meses;
}
