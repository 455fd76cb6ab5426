/*
 * Gives the running program's books flag and builds the SQL condition on it.
 */
#include "Regime.h"

#include "chart/plano/RegimePlano.h"
#include "core/banco/ErroBanco.h"

using namespace Qt::StringLiterals;

QString RegimeLancamentos()
{
    return RegimeAtual().ordinario;
}

QString FiltroRegime(const QString& regime, const QString& alias)
{
    // The word becomes SQL text, not a bound value, so only these two pass.
    if (regime != u"SS"_s && regime != u"LP"_s)
        throw ErroBanco(u"Regime desconhecido: "_s + regime);
    return (alias.isEmpty() ? QString() : alias + u"."_s) + regime + u" = TRUE"_s;
}
