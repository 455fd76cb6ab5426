#include "LucroDistribuir.h"

#include "CalculoCSLL.h"
#include "CalculoIRPJ.h"
#include "CalculoPisCofins.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/LeituraInstantanea.h"
#include "statements/modelos/Demonstrativo.h"
#include "statements/nucleo/Saldos.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The row of the IRPJ that holds the presumed profit of the revenue.
constexpr int LinhaIRPJPresumido = 5;

Milionesimos Valor(const TabelaApuracao& tabela, int linha)
{
    return tabela.value(linha).valor.value_or(0);
}

} // namespace

ImpostosDoMes ImpostosDoMesDe(const CreditosAno& creditos, int mes, const QDate& inicio,
                              const QDate& hoje, const ContribuicoesDocumentos& documentos)
{
    const PeriodoApuracao periodo{creditos.ano(), 0, mes};
    return {CalculaIRPJ(SomasIRPJDe(creditos, periodo, hoje), {}, inicio, periodo),
            CalculaCSLL(SomasCSLLDe(creditos, periodo), {}),
            CalculaPisCofins(SomasPisCofinsDe(mes, documentos))};
}

TabelaLucroDistribuir MontaLucroDistribuir(const EntradasLucroDistribuir& e, qint64 jaDistribuido)
{
    Milionesimos presumido = 0, ir = 0, cs = 0, pis = 0, cofins = 0;
    for (const ImpostosDoMes& m : e.meses) {
        presumido += Valor(m.irpj, LinhaIRPJPresumido);
        ir += Valor(m.irpj, LinhaIRPJAPagar);
        cs += Valor(m.csll, LinhaCSLLAPagar);
        pis += Valor(m.pisCofins, LinhaPisAPagar);
        cofins += Valor(m.pisCofins, LinhaCofinsAPagar);
    }
    const Milionesimos outros = DeCentavos(e.outrosImpostos);
    const Milionesimos aDistribuir = presumido - (ir + cs + pis + cofins + outros);
    const Milionesimos contabil = DeCentavos(e.lucroContabil);
    const Milionesimos ja = DeCentavos(jaDistribuido);
    // The balances are shown with their sign turned: accumulated profits are credits.
    const Milionesimos acumulados = DeCentavos(-e.saldoLucrosAcumulados);
    const Milionesimos distribuidos = DeCentavos(-e.saldoDistribuidos);
    const auto piso = [](Milionesimos v) { return std::max<Milionesimos>(v, 0); };
    const std::optional<Milionesimos> vazio;
    return {
        {u"LUCRO ACUMULADO DO ANO"_s, presumido, contabil, true},
        {},
        {u"IMPOSTO DE RENDA"_s, ir, vazio},
        {u"CSLL"_s, cs, vazio},
        {u"PIS"_s, pis, vazio},
        {u"COFINS"_s, cofins, vazio},
        {u"OUTROS IMPOSTOS"_s, outros, vazio},
        {},
        {u"A DISTRIBUIR"_s, aDistribuir, contabil, true},
        {u"JÁ DISTRIBUÍDO (por conta do lucro do ano em curso)"_s, ja, ja, true},
        {},
        {u"SALDO DE LUCROS ACUMULADOS (de exercícios anteriores)"_s, vazio, acumulados},
        {u"DISTRIBUÍDO NESTE ANO (por conta de exercícios anteriores)"_s, vazio, distribuidos},
        {},
        {u"SALDOS A DISTRIBUIR"_s, piso(aDistribuir - ja),
         piso(contabil - ja + acumulados + distribuidos), true},
    };
}

EntradasLucroDistribuir LeEntradasLucroDistribuir(QSqlDatabase db, const PedidoLucroDistribuir& p)
{
    EntradasLucroDistribuir e;
    // The books and the months' notes read from one state of the database.
    const LeituraInstantanea instantaneo(db);
    const CreditosAno creditos = LeCreditosAno(db, p.empresa, p.ano);
    for (int mes = 1; mes <= p.mes; ++mes)
        e.meses << ImpostosDoMesDe(creditos, mes, p.inicioAtividade, p.hoje,
                                   LeContribuicoesDocumentos(db, p.empresa, p.ano, mes));
    if (p.mes != 0) {
        const QDate inicio(p.ano, p.mes, 1);
        // Credits to 4.2.2.4.1, .4, .6, .7 and .8 dated in the month, closing entries included.
        e.outrosImpostos = std::llround(
            ValorSQL(db,
                     u"SELECT SUM(centavos(l.valor)) FROM lancamentos l "
                     "INNER JOIN planoLPSS p ON p.Codigo = l.codccredito "
                     "WHERE l.codempresa = ? AND l.LP = TRUE AND p.N1 = 4 AND p.N2 = 2 "
                     "AND p.N3 = 2 AND p.N4 = 4 AND p.N5 IN (1, 4, 6, 7, 8) "
                     "AND l.lancamento >= ? AND l.lancamento <= ?"_s,
                     {p.empresa, inicio, QDate(p.ano, p.mes, inicio.daysInMonth())})
                .toDouble());
        const PedidoDemonstrativo demonstrativo{p.empresa, p.programa, p.variante, 0};
        e.lucroContabil = -MontaDemonstrativoResultado(db, demonstrativo, p.ano, p.mes).resultado;
    }
    e.saldoLucrosAcumulados =
        SaldoGrupoContas(db, p.empresa, *p.programa,
                         {QDate(p.ano - 1, 12, 31), QDate(p.ano, 12, 31)}, {2, 4, 5, 1, 1});
    e.saldoDistribuidos = SaldoGrupoContas(
        db, p.empresa, *p.programa, {QDate(p.ano, 1, 1), QDate(p.ano, 12, 31)}, {2, 4, 5, 1, 2});
    return e;
}
