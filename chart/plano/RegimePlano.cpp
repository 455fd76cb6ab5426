#include "RegimePlano.h"

#include "core/programa/EstadoPrograma.h"

#include <QStringList>

RegimePlano RegimeDoPrograma(Programa programa)
{
    if (programa == Programa::Tervano)
        return {QStringLiteral("SS"), QStringLiteral("SSSERV"), QStringLiteral("SSSF"), false};
    return {QStringLiteral("LP"), QStringLiteral("LPSERV"), QStringLiteral("LPSF"), true};
}

RegimePlano RegimeAtual()
{
    return RegimeDoPrograma(ProgramaAtual());
}

VariantePlano VarianteDaAtividade(const QString& tipoatividade)
{
    return {tipoatividade == QLatin1String("SE"),
            tipoatividade == QLatin1String("SF") || tipoatividade == QLatin1String("PF")};
}

VariantePlano VarianteAtual()
{
    return {PlanoServicos, PlanoSemFins};
}

QString MontaFiltroPlano(const RegimePlano& regime, VariantePlano variante, const QString& prefixo)
{
    QStringList partes;
    if (variante.servicos)
        partes << prefixo + regime.servicos + QStringLiteral(" = TRUE");
    if (variante.semFins)
        partes << prefixo + regime.semFins + QStringLiteral(" = TRUE");
    if (partes.isEmpty())
        partes << prefixo + regime.ordinario + QStringLiteral(" = TRUE");
    return partes.join(QStringLiteral(" AND "));
}

CondicaoPlano CondicaoPlanoEmpresa(const RegimePlano& regime, VariantePlano variante, int empresa,
                                   const QString& prefixo)
{
    return {MontaFiltroPlano(regime, variante, prefixo) +
                QStringLiteral(" AND (%1codempresa = ? OR %1codempresa = 0)").arg(prefixo),
            {empresa}};
}

MarcasNovaConta MarcasNovaLinha(const RegimePlano& regime, VariantePlano variante, bool importada)
{
    const RegimePlano outro =
        RegimeDoPrograma(regime.presumido ? Programa::Tervano : Programa::Brevant);
    const bool ordinaria =
        (importada && regime.presumido) || (!variante.servicos && !variante.semFins);
    return {{regime.ordinario, regime.servicos, regime.semFins, outro.ordinario},
            {ordinaria, variante.servicos, variante.semFins, false}};
}
