/*
 * One function decides whether a period is refused, the other turns that refusal into a failure
 * recorded in the writer.
 */
#include "PeriodoMensal.h"

#include "declarations/arquivo/EscritorArquivo.h"

using namespace Qt::StringLiterals;

std::optional<QString> RecusaPeriodoMensal(const QDate& inicio, const QDate& fim)
{
    if (!inicio.isValid() || !fim.isValid())
        return u"Coloque as datas inicial e final do período."_s;
    if (fim < inicio)
        return u"A data final é anterior à data inicial."_s;
    // Year and month both count: January 2023 to January 2024 is refused.
    if (inicio.year() != fim.year() || inicio.month() != fim.month())
        return u"O período deve ficar dentro de um mês."_s;
    return std::nullopt;
}

bool ConferePeriodoMensal(const QDate& inicio, const QDate& fim, const QString& registro,
                          const QString& campo, EscritorArquivo& e)
{
    const std::optional<QString> recusa = RecusaPeriodoMensal(inicio, fim);
    if (!recusa)
        return true;
    // The refusal ends a longer text here, so its capital and full stop go; each refusal must be
    // non-empty and end in one full stop.
    QString motivo = *recusa;
    motivo[0] = motivo[0].toLower();
    motivo.chop(1);
    e.falha(registro, campo, fim.toString(u"dd/MM/yyyy"_s),
            u"período de %1 a %2: %3"_s.arg(inicio.toString(u"dd/MM/yyyy"_s),
                                            fim.toString(u"dd/MM/yyyy"_s), motivo));
    return false;
}
