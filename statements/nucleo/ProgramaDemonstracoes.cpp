/*
 * Holds the settings that make the statements behave differently in each program, and the choice
 * of chart variant and fixed accounts. Each record is built once and handed out by const
 * reference; the presumed-profit records start as a copy of DemonstracoesTervano and overwrite
 * what differs. Statement code takes a record as data and asks it for SQL conditions, so the books
 * and chart flags are decided here and not in the queries.
 */
#include "ProgramaDemonstracoes.h"

#include "core/programa/EstadoPrograma.h"

using namespace Qt::StringLiterals;

TipoPlano TipoPlanoAtual()
{
    // PlanoSemFins is tested first, so it wins if both flags are set.
    if (PlanoSemFins)
        return TipoPlano::SemFins;
    return PlanoServicos ? TipoPlano::Servicos : TipoPlano::Comum;
}

ContasFixas ContasDaVariante(TipoPlano variante)
{
    // The values follow the field order of ContasFixas: on the plain chart the opening stock goes
    // to 373 and the result to 179.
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
    // With DemonstracoesTervano, the services variant and alias "a" this gives "a.SSSERV = TRUE";
    // without an alias, "SSSERV = TRUE".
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
    // A local static is built on the first call and lives until the program ends, so callers may
    // keep its address, as frmDMPL does in its request.
    static const ProgramaDemonstracoes tervano = [] {
        ProgramaDemonstracoes r;
        r.regime = u"SS"_s;
        r.flagComum = u"SS"_s;
        r.flagServicos = u"SSSERV"_s;
        r.flagSemFins = u"SSSF"_s;
        r.linhaSemLancamentos = u"que exista algum lançamento na modalidade Raziviv Nacional."_s;
        r.tituloAviso = u"Raziviv Nacional"_s;
        r.tituloPrograma = u"Raziviv Nacional"_s;
        r.primeiraLinhaHTML = u"<html>"_s;
        return r;
    }();
    return tervano;
}

// The presumed-profit programs read and write the LP books and the LP chart flags, and share
// the income statement of the year and the closed year's balance sheet.
static ProgramaDemonstracoes RegistroLucroPresumido()
{
    // Fields not assigned below keep the copied value, tituloAviso among them, so a change to the
    // base record can reach these programs too.
    ProgramaDemonstracoes r = DemonstracoesTervano();
    r.regime = u"LP"_s;
    r.flagComum = u"LP"_s;
    r.flagServicos = u"LPSERV"_s;
    r.flagSemFins = u"LPSF"_s;
    r.primeiraLinhaHTML = u"<%@LANGUAGE=\"VBSCRIPT\" CODEPAGE=\"1252\"%>"_s;
    r.linhaSemLancamentos = u"que exista algum lançamento nesta modalidade."_s;
    r.inventarioZeroDoAnoEncerrado = true;
    r.questao1Respondida = true;
    r.custoComEncerramentos = false;
    r.receitasPorNiveis = true;
    r.nomesBalanco = {true, true, true, true};
    r.rotuloNotasBalanco = u"Notas Explicativas (Limite de seis linhas)"_s;
    r.balancoNaDataYEmReais = 36;
    r.resultadoComAnoAnterior = false;
    r.resultadoLucroPresumido = true;
    r.vazioServicosSemFins = false;
    r.legendaImprimirDMPL = u"Visualizar/Imprimir"_s;
    r.dmplPrimeiraLinhaItalico = false;
    return r;
}

const ProgramaDemonstracoes& DemonstracoesBrevant()
{
    static const ProgramaDemonstracoes brevant = [] {
        ProgramaDemonstracoes r = RegistroLucroPresumido();
        r.tituloPrograma = u"Brevant"_s;
        r.gravaNotasBalanco = true;
        r.tituloResultadoMes = u"Brevant"_s;
        r.cabecalhoResultadoMes = u"Demonstrativo de Resultados até o Mês"_s;
        return r;
    }();
    return brevant;
}

const ProgramaDemonstracoes& DemonstracoesOrlumo()
{
    static const ProgramaDemonstracoes orlumo = [] {
        ProgramaDemonstracoes r = RegistroLucroPresumido();
        r.tituloPrograma = u"Orlumo"_s;
        r.layoutPeriodo = LayoutPeriodo::QuadroFixo;
        r.tituloResultadoMes = u"Demonstrativo até o Mês"_s;
        r.cabecalhoResultadoMes = u"Demonstrativo de Resultados até o Mês"_s;
        // The third value is passivoNivel3: on the sheet at a date, level 3 of the liabilities
        // keeps the chart's name.
        r.nomesBalancoNaData = {true, true, false, true};
        r.balancoAnoTituloNotas = u"NOTA EXPLICATIVA"_s;
        r.balanceteSempreCompleto = true;
        r.legendaImprimirDMPL = u"Visualizar/Imprimir"_s;
        r.legendaRepresentanteDFC = u"(Empresário)"_s;
        return r;
    }();
    return orlumo;
}

const ProgramaDemonstracoes& DemonstracoesDoPrograma(Programa programa)
{
    switch (programa) {
    case Programa::Brevant:
        return DemonstracoesBrevant();
    case Programa::Orlumo:
        return DemonstracoesOrlumo();
    // Both cases leave the switch and get the default record.
    case Programa::Tervano:
    case Programa::Quillon:
        break;
    }
    return DemonstracoesTervano();
}

const ProgramaDemonstracoes& DemonstracoesAtuais()
{
    return DemonstracoesDoPrograma(ProgramaAtual());
}
