#include "nucleo/ProgramaDemonstracoes.h"

#include "programa/EstadoPrograma.h"

using namespace Qt::StringLiterals;

TipoPlano TipoPlanoAtual()
{
    if (PlanoSemFins)
        return TipoPlano::SemFins;
    return PlanoServicos ? TipoPlano::Servicos : TipoPlano::Comum;
}

ContasFixas ContasDaVariante(TipoPlano variante)
{
    switch (variante) {
    case TipoPlano::Servicos:
        return {3005, 3014, 3011, 3010, 179};
    case TipoPlano::SemFins:
        return {3005, 3330, 3234, 3233, 3207};
    case TipoPlano::Comum:
        break;
    }
    return {373, 35, 379, 378, 179};
}

QString ProgramaDemonstracoes::filtroPlano(TipoPlano variante, const QString& alias) const
{
    const QString prefixo = alias.isEmpty() ? QString() : alias + u'.';
    switch (variante) {
    case TipoPlano::Servicos:
        return prefixo + flagServicos + u" = TRUE"_s;
    case TipoPlano::SemFins:
        return prefixo + flagSemFins + u" = TRUE"_s;
    case TipoPlano::Comum:
        break;
    }
    return prefixo + flagComum + u" = TRUE"_s;
}

QString ProgramaDemonstracoes::filtroRegime(const QString& alias) const
{
    return (alias.isEmpty() ? QString() : alias + u'.') + regime + u" = TRUE"_s;
}

const ProgramaDemonstracoes& DemonstracoesTervano()
{
    static const ProgramaDemonstracoes tervano{
        u"SS"_s,
        u"SS"_s,
        u"SSSERV"_s,
        u"SSSF"_s,
        u"que exista algum lançamento na modalidade Raziviv Nacional."_s,
        u"Raziviv Nacional"_s,
        u"<html>"_s,
    };
    return tervano;
}
