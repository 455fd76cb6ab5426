#include "Apuracao.h"

#include "books/relatorio/TextoRelatorio.h"

qint64 EmCentavos(Milionesimos valor)
{
    qint64 centavos = valor / MilionesimosPorCentavo;
    const qint64 resto = valor % MilionesimosPorCentavo;
    const qint64 dobro = 2 * (resto < 0 ? -resto : resto);
    const int sinal = valor < 0 ? -1 : 1;
    if (dobro > MilionesimosPorCentavo || (dobro == MilionesimosPorCentavo && centavos % 2 != 0))
        centavos += sinal;
    return centavos;
}

QString TextoApuracao(const std::optional<Milionesimos>& valor)
{
    return valor ? TextoValor(EmCentavos(*valor)) : QString();
}
