/*
 * Works out what a tax carries into a period because earlier amounts stayed under MinimoDARF, and
 * adds the resulting rows to a computation. LeAcumuladoDARF lists the earlier periods, recomputes
 * each from the database and hands the amounts in cents, nearest first, to
 * AcumuladoAbaixoDoMinimo. AcrescentaLinhasDARF then takes such a carried amount and puts it under
 * the computed rows.
 */
#include "AcumuladoDarf.h"

#include "CalculoCSLL.h"
#include "CalculoIRPJ.h"
#include "CalculoPisCofins.h"
#include "ContribuicoesDocumentos.h"

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

qint64 AcumuladoAbaixoDoMinimo(const QVector<qint64>& anteriores)
{
    qint64 acumulado = 0;
    // Runs from the oldest to the nearest, as the carry builds up in time order. For 300, 800, 400
    // (nearest first): 400 is carried, 400 + 800 = 1200 reaches 1000 and clears it, and 300
    // remains.
    for (auto i = anteriores.crbegin(); i != anteriores.crend(); ++i) {
        const qint64 devido = std::max<qint64>(0, *i) + acumulado;
        acumulado = devido < MinimoDARF ? devido : 0;
    }
    return acumulado;
}

namespace {

// The periods before p, the nearest first, back to January of the previous year and not before
// the activity's first month.
QVector<PeriodoApuracao> PeriodosAnteriores(const PeriodoApuracao& p, const QDate& inicio)
{
    QVector<PeriodoApuracao> periodos;
    const bool mensal = p.mes != 0;
    const int porAno = mensal ? 12 : 4;
    int ano = p.ano, numero = mensal ? p.mes : p.trimestre;
    while (true) {
        if (--numero == 0) {
            // Ends the walk after the previous year: from March 2024 it gives February 2024 back
            // to January 2023, 14 periods; from the second quarter, 5.
            if (--ano < p.ano - 1)
                break;
            numero = porAno;
        }
        const PeriodoApuracao anterior =
            mensal ? PeriodoApuracao{ano, 0, numero} : PeriodoApuracao{ano, numero, 0};
        // The last day of the period is compared, so the one in which the activity started is
        // kept: a start on 15 May keeps the second quarter and stops at the first.
        const QDate fim = QDate(ano, anterior.ultimoMes(), 1).addMonths(1).addDays(-1);
        if (inicio.isValid() && fim < inicio)
            break;
        periodos << anterior;
    }
    return periodos;
}

// A row that does not exist or has no amount counts as zero.
Milionesimos Valor(const TabelaApuracao& t, int linha)
{
    return t.value(linha).valor.value_or(0);
}

} // namespace

AcumuladoDARF LeAcumuladoDARF(QSqlDatabase db, int empresa, const PeriodoApuracao& p,
                              const QDate& inicio, const QDate& hoje, const CreditosAno& doAno)
{
    if (p.ano == 0 || (p.mes == 0 && p.trimestre == 0))
        return {};
    // Room for one other year, read on first need. That is enough because the walk covers two
    // years and doAno is the period's own.
    std::optional<CreditosAno> anterior;
    const auto creditos = [&](int ano) -> const CreditosAno& {
        if (ano == doAno.ano())
            return doAno;
        if (!anterior)
            anterior = LeCreditosAno(db, empresa, ano);
        return *anterior;
    };
    // Two tax codes walk back together, each until a period of its own reached the minimum.
    QVector<qint64> primeiro, segundo;
    bool fimPrimeiro = false, fimSegundo = false;
    for (const PeriodoApuracao& a : PeriodosAnteriores(p, inicio)) {
        if (fimPrimeiro && fimSegundo)
            break;
        qint64 um = 0, dois = 0;
        if (p.mes != 0) {
            const TabelaApuracao t = CalculaPisCofins(
                SomasPisCofinsDe(a.mes, LeContribuicoesDocumentos(db, empresa, a.ano, a.mes)));
            um = EmCentavos(Valor(t, LinhaPisAPagar));
            dois = EmCentavos(Valor(t, LinhaCofinsAPagar));
        } else {
            um = EmCentavos(Valor(CalculaIRPJ(SomasIRPJDe(creditos(a.ano), a, hoje), {}, inicio, a),
                                  LinhaIRPJAPagar));
            dois = EmCentavos(
                Valor(CalculaCSLL(SomasCSLLDe(creditos(a.ano), a), {}), LinhaCSLLAPagar));
        }
        // The amount that reached the minimum is kept as the last of its list. It clears the carry
        // whatever came before it, so older periods cannot change the result, and one list may end
        // while the other goes on.
        const auto junta = [](QVector<qint64>& lista, bool& fim, qint64 valor) {
            if (fim)
                return;
            lista << valor;
            fim = valor >= MinimoDARF;
        };
        junta(primeiro, fimPrimeiro, um);
        junta(segundo, fimSegundo, dois);
    }
    AcumuladoDARF r;
    if (p.mes != 0) {
        r.pis = AcumuladoAbaixoDoMinimo(primeiro);
        r.cofins = AcumuladoAbaixoDoMinimo(segundo);
    } else {
        r.irpj = AcumuladoAbaixoDoMinimo(primeiro);
        r.csll = AcumuladoAbaixoDoMinimo(segundo);
    }
    return r;
}

QString LegendaDARF(const QString& tributo, qint64 aRecolher)
{
    // 999 is carried, 1000 is payable; zero or less keeps the ordinary caption.
    if (aRecolher > 0 && aRecolher < MinimoDARF)
        return u"%1 A SOMAR AO PRÓXIMO PERÍODO, SEM DARF (LEI 9.430/1996, ART. 68)"_s.arg(tributo);
    return u"%1 A RECOLHER NO DARF"_s.arg(tributo);
}

int AcrescentaLinhasDARF(TabelaApuracao& tabela, const QString& tributo, int linhaDevida,
                         qint64 acumulado)
{
    // A negative row counts as zero and so does not eat into the carry. With 7,00 due and 4,50
    // carried, the new rows hold 4,50 and 11,50.
    const qint64 devido = std::max<qint64>(0, EmCentavos(Valor(tabela, linhaDevida)));
    tabela << LinhaApuracao{u"(+)%1 DE PERÍODOS ANTERIORES ABAIXO DE R$ 10,00"_s.arg(tributo),
                            DeCentavos(acumulado)}
           << LinhaApuracao{LegendaDARF(tributo, devido + acumulado),
                            DeCentavos(devido + acumulado), true};
    return int(tabela.size()) - 1;
}
