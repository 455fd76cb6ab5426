/*
 * Rounds the exact millionths of a computation to cents and turns them into shown text.
 */
#include "Apuracao.h"

#include "core/numeros/Dinheiro.h"
#include "core/relatorio/TextoRelatorio.h"

qint64 EmCentavos(Milionesimos valor)
{
    return CentavosDasUnidades(valor, MilionesimosPorCentavo);
}

QString TextoApuracao(const std::optional<Milionesimos>& valor)
{
    return valor ? TextoValor(EmCentavos(*valor)) : QString();
}
