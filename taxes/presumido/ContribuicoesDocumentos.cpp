/*
 * Holds the one reading function of the program, which must be defined before a month from 1 to 12
 * is read; a later definition replaces the earlier.
 */
#include "ContribuicoesDocumentos.h"

namespace {

LeituraContribuicoesDocumentos& Leitura()
{
    // Built on first use, so it exists even when defined during static initialization.
    static LeituraContribuicoesDocumentos leitura;
    return leitura;
}

} // namespace

void DefineLeituraContribuicoesDocumentos(LeituraContribuicoesDocumentos leitura)
{
    Leitura() = std::move(leitura);
}

ContribuicoesDocumentos LeContribuicoesDocumentos(QSqlDatabase db, int empresa, int ano, int mes)
{
    if (mes < 1 || mes > 12)
        return {};
    if (!Leitura())
        qFatal("LeContribuicoesDocumentos: no reading of the EFD Contribuições was defined");
    const QDate inicio(ano, mes, 1);
    // The last day is the eve of the next month's first, right for leap years and December alike.
    return Leitura()(db, empresa, inicio, inicio.addMonths(1).addDays(-1));
}
