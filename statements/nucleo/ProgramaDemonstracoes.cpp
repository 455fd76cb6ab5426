#include "nucleo/ProgramaDemonstracoes.h"

#include "programa/EstadoPrograma.h"

using namespace Qt::StringLiterals;

VariantePlano VariantePlanoAtual()
{
    if (PlanoSemFins)
        return VariantePlano::SemFins;
    return PlanoServicos ? VariantePlano::Servicos : VariantePlano::Comum;
}

ContasFixas ContasDaVariante(VariantePlano variante)
{
    switch (variante) {
    case VariantePlano::Servicos:
        return {3005, 3014, 3011, 3010, 179};
    case VariantePlano::SemFins:
        return {3005, 3330, 3234, 3233, 3207};
    case VariantePlano::Comum:
        break;
    }
    return {373, 35, 379, 378, 179};
}

QString ProgramaDemonstracoes::filtroPlano(VariantePlano variante, const QString& alias) const
{
    const QString prefixo = alias.isEmpty() ? QString() : alias + u'.';
    switch (variante) {
    case VariantePlano::Servicos:
        return prefixo + flagServicos + u" = TRUE"_s;
    case VariantePlano::SemFins:
        return prefixo + flagSemFins + u" = TRUE"_s;
    case VariantePlano::Comum:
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
