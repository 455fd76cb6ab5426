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

ImpostosDoTrimestre ImpostosDoTrimestreDe(const CreditosAno& creditos, int trimestre, int ateMes,
                                          const QDate& inicio, const QDate& hoje)
{
    const PeriodoApuracao periodo{creditos.ano(), trimestre, 0, ateMes};
    return {CalculaIRPJ(SomasIRPJDe(creditos, periodo, hoje), {}, inicio, periodo),
            CalculaCSLL(SomasCSLLDe(creditos, periodo), {})};
}

TabelaLucroDistribuir MontaLucroDistribuir(const EntradasLucroDistribuir& e, qint64 jaDistribuido)
{
    // The IRPJ and the CSLL of each quarter as its DARF pays them, in cents.
    Milionesimos presumido = 0, ir = 0, cs = 0, pis = 0, cofins = 0;
    for (const ImpostosDoTrimestre& t : e.trimestres) {
        presumido += Valor(t.irpj, LinhaIRPJPresumido);
        ir += DeCentavos(EmCentavos(Valor(t.irpj, LinhaIRPJAPagar)));
        cs += DeCentavos(EmCentavos(Valor(t.csll, LinhaCSLLAPagar)));
    }
    for (const TabelaApuracao& m : e.pisCofins) {
        pis += Valor(m, LinhaPisAPagar);
        cofins += Valor(m, LinhaCofinsAPagar);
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
    for (int trimestre = 1; trimestre <= (p.mes + 2) / 3; ++trimestre)
        e.trimestres << ImpostosDoTrimestreDe(creditos, trimestre, p.mes, p.inicioAtividade,
                                              p.hoje);
    for (int mes = 1; mes <= p.mes; ++mes)
        e.pisCofins << CalculaPisCofins(
            SomasPisCofinsDe(mes, LeContribuicoesDocumentos(db, p.empresa, p.ano, mes)));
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
    // The profits kept from the years before: every entry to 2.4.5.1.1 up to the chosen month's
    // end but the year's own closing, which carries the year's result into it, less what was
    // distributed (2.4.5.1.2) before the year; and what was distributed in the year up to the
    // month's end. A month shows what was paid by its end, never a later month's payment.
    const QDate fimAnterior(p.ano - 1, 12, 31);
    const QDate fim =
        p.mes != 0 ? QDate(p.ano, p.mes, 1).addMonths(1).addDays(-1) : QDate(p.ano, 12, 31);
    const auto saldo = [&](const PeriodoSaldos& periodo, const QList<int>& conta) {
        return SaldoGrupoContas(db, p.empresa, *p.programa, periodo, conta);
    };
    const QList<int> acumulados{2, 4, 5, 1, 1}, distribuidos{2, 4, 5, 1, 2};
    e.saldoLucrosAcumulados =
        saldo({std::nullopt, fim, FiltroEncerramento::SemEncerramento}, acumulados) +
        saldo({std::nullopt, fimAnterior, FiltroEncerramento::SoEncerramento}, acumulados) +
        saldo({std::nullopt, fimAnterior}, distribuidos);
    e.saldoDistribuidos = saldo({QDate(p.ano, 1, 1), fim}, distribuidos);
    return e;
}
