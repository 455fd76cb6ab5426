/*
 * Turns the company's chart, balances and entries into the lines of block I, appended to one list,
 * so the calls in BlocoIEcd fix the record order. Balances travel as signed cents, debit positive,
 * and are split into an amount and a side only when a line is written. An account that the
 * exported chart lacks is noted in the context's failure collector and its lines are skipped, so
 * one run can gather several failures. The I075 lines are built apart from that list.
 */
#include "BlocosEcd.h"
#include "books/razao/RazaoConta.h"
#include "core/banco/CentavosSQL.h"
#include "core/banco/ExecutaSQL.h"
#include "statements/nucleo/ProgramaDemonstracoes.h"

#include <QMap>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

// Cents with debits positive and credits negative: an opening of 1000, debits of 500 and credits
// of 1700 end at -200, which is a credit of 200.
struct Figuras {
    qint64 inicial = 0, debitos = 0, creditos = 0;
    qint64 final() const { return inicial + debitos - creditos; }
};

// Debits and credits of every account per month of the period, as the ledger sums them: the
// entries of the books that debit the account, and those that credit it from another account.
QHash<int, QHash<int, Figuras>> MovimentoMensal(const ContextoEcd& c, const QDate& de,
                                                const QDate& ate)
{
    // Keyed by chart row, then by month number. The year is not part of the key, so the two dates
    // must lie in one year, as TrialBalances builds them.
    QHash<int, QHash<int, Figuras>> movimento;
    const QString base = u"SELECT %1, lancamento, SUM(%2) FROM lancamentos WHERE codempresa = ? "
                         u"AND LP = TRUE AND lancamento >= ? AND lancamento <= ? %3 "
                         u"GROUP BY %1, lancamento"_s;
    for (const bool debito : {true, false}) {
        QSqlQuery q =
            ExecutaSQL(c.db,
                       base.arg(debito ? u"codcdebito"_s : u"codccredito"_s, CentavosSQL(),
                                debito ? QString() : u"AND codccredito <> codcdebito"_s),
                       {c.p.empresa, de, ate});
        while (q.next()) {
            // The query groups by day and the days of a month are added here: 300 on the 5th and
            // 200 on the 20th leave 500. A missing account or month starts at zero.
            Figuras& f = movimento[q.value(0).toInt()][q.value(1).toDate().month()];
            (debito ? f.debitos : f.creditos) += q.value(2).toLongLong();
        }
    }
    return movimento;
}

// The period is widened to whole months: 10 March to 20 May is read from 1 March to 31 May. Both
// ends take the year of the start date, so the period has to stay within one year.
void TrialBalances(const ContextoEcd& c, QList<LinhaSped>& linhas)
{
    const int ano = c.p.inicio.year();
    const QDate de(ano, c.p.inicio.month(), 1);
    const QDate ate(ano, c.p.fim.month(), DiasDoMes(c.p.fim.month(), ano));
    const QHash<int, QHash<int, Figuras>> movimento = MovimentoMensal(c, de, ate);
    const FotoSaldos abertura =
        FotoSaldos::Le(c.db, c.p.empresa, DemonstracoesBrevant(),
                       PeriodoSaldos(std::nullopt, de.addDays(-1)), c.linhasPlano);
    const CondicaoPlano filtro = CondicaoPlanoEmpresa(RegimeDoPrograma(Programa::Brevant),
                                                      c.p.variante, c.p.empresa, u"p."_s);
    QHash<int, qint64> saldo; // per chart row, at the start of the month
    for (int mes = de.month(); mes <= ate.month(); ++mes) {
        const QDate inicio(ano, mes, 1), fim(ano, mes, DiasDoMes(mes, ano));
        linhas.append({u"I150"_s, {inicio, fim}});
        // The ledger's accounts of the month; rows reported under one code are summed. The keys
        // point into the chart's vector, so their order is the chart's.
        QMap<const ContaEcd*, Figuras> porConta;
        const QVector<ContaRazao> contas =
            ContasDoRazao(c.db, c.p.empresa, u"LP"_s, {filtro.sql, filtro.valores}, inicio, fim,
                          MovimentoRazao::NoPeriodo);
        QList<int> listadas;
        for (const ContaRazao& r : contas)
            listadas << r.codigo;
        // The opening-balances account stands outside the presumed-profit charts and still
        // holds the counterpart of every opening balance.
        if (!listadas.contains(ContaSaldosIniciais))
            listadas << ContaSaldosIniciais;
        for (const int codigo : listadas) {
            // Read from the opening only once; after that the map holds what the previous months
            // left. An account without movement in the period may be first met in a later month,
            // since its balance is still the opening one.
            if (!saldo.contains(codigo))
                saldo.insert(codigo, abertura.saldoConta(codigo));
            const Figuras m = movimento.value(codigo).value(mes);
            // Added above even when the ledger did not list it, so it is dropped here when it has
            // neither balance nor movement. The test comes before c.conta, which would note a
            // failure if the chart does not export the account.
            if (codigo == ContaSaldosIniciais && saldo.value(codigo) == 0 && m.debitos == 0 &&
                m.creditos == 0)
                continue;
            const ContaEcd* conta = c.conta(codigo, u"I155"_s, u"saldos de %1"_s.arg(mes));
            if (!conta)
                continue;
            // Rows under one exported account are netted before the side is chosen: openings of
            // 500 and -200 give one opening of 300, a debit.
            Figuras& f = porConta[conta];
            f.inicial += saldo.value(codigo);
            f.debitos += m.debitos;
            f.creditos += m.creditos;
        }
        for (auto i = porConta.cbegin(); i != porConta.cend(); ++i) {
            const ContaEcd* conta = i.key();
            const Figuras& f = i.value();
            linhas.append({u"I155"_s,
                           {conta->codigoEcd(), QString(), ValorEcd(f.inicial), LadoEcd(f.inicial),
                            ValorEcd(f.debitos), ValorEcd(f.creditos), ValorEcd(f.final()),
                            LadoEcd(f.final())}});
        }
        // Every account's balance moves on to the next month, listed or not.
        for (auto i = movimento.cbegin(); i != movimento.cend(); ++i) {
            // Runs after the month's lines, which need the balance from before the movement. An
            // account at 1000 with 300 of debits in January opens January at 1000 and February at
            // 1300.
            if (!saldo.contains(i.key()))
                saldo.insert(i.key(), abertura.saldoConta(i.key()));
            const Figuras m = i.value().value(mes);
            saldo[i.key()] += m.debitos - m.creditos;
        }
    }
}

void Diario(const ContextoEcd& c, QList<LinhaSped>& linhas)
{
    QSqlQuery q = ExecutaSQL(
        c.db,
        u"SELECT codigo, lancamento, %1, valor IS NULL, codcdebito, codccredito, historico, "
        u"encerramento FROM lancamentos WHERE codempresa = ? AND LP = TRUE AND lancamento >= ? "
        u"AND lancamento <= ? ORDER BY lancamento, codigo"_s.arg(CentavosSQL()),
        {c.p.empresa, c.p.inicio, c.p.fim});
    while (q.next()) {
        const QString numero = q.value(0).toString();
        // A null amount read as a number would come out as 0, so the query returns the null test
        // in a column of its own and the entry is refused instead of being booked at zero.
        if (q.value(3).toBool()) {
            c.falhas.falha(u"I200"_s, u"VL_LANC"_s, numero, u"lançamento sem valor"_s);
            continue;
        }
        const QString onde = u"lançamento "_s + numero;
        const ContaEcd* debito = c.conta(q.value(4).toInt(), u"I250"_s, onde);
        const ContaEcd* credito = c.conta(q.value(5).toInt(), u"I250"_s, onde);
        // Both sides are looked up before the test, so an entry with two unknown accounts reports
        // both. An I200 is never written without its two I250 lines.
        if (!debito || !credito)
            continue;
        const QVariant valor = ValorEcd(q.value(2).toLongLong());
        const QString historico = q.value(6).toString();
        // "E" marks the closing into equity alone: the readers take the balances before those
        // entries as the year's result, stock variation included.
        const bool fecha =
            q.value(7).toBool() && c.fechaResultado(q.value(4).toInt(), q.value(5).toInt());
        linhas.append({u"I200"_s, {numero, q.value(1).toDate(), valor, fecha ? u"E"_s : u"N"_s}});
        linhas.append({u"I250"_s,
                       {debito->codigoEcd(), QString(), valor, u"D"_s, QString(), QString(),
                        historico, QString()}});
        linhas.append({u"I250"_s,
                       {credito->codigoEcd(), QString(), valor, u"C"_s, QString(), QString(),
                        historico, QString()}});
    }
}

// The balances of the result accounts just before the closing into equity: their sum is the
// year's result that the closing entries carry into equity.
void AntesDoEncerramento(const ContextoEcd& c, QList<LinhaSped>& linhas)
{
    linhas.append({u"I350"_s, {c.p.fim}});
    const QList<const ContaEcd*> contas = c.contasDoResultado(u"I355"_s);
    if (contas.isEmpty())
        return;
    const FotoSaldos antes = c.saldosAntesDoResultado();
    for (const ContaEcd* conta : contas) {
        const qint64 saldo = antes.saldoGrupo(QList<int>(conta->n, conta->n + 5));
        linhas.append(
            {u"I355"_s, {conta->codigoEcd(), QString(), ValorEcd(saldo), LadoEcd(saldo)}});
    }
}

} // namespace

QList<LinhaSped> BlocoIEcd(const ContextoEcd& c)
{
    QSqlQuery empresa =
        ExecutaSQL(c.db,
                   u"SELECT nome_empresa, nire, cnpj, data_registro, cidade FROM empresas "
                   u"WHERE codigo_empresa = ?"_s,
                   {c.p.empresa});
    QList<LinhaSped> linhas{{u"I010"_s, {u"G"_s, u"5.00"_s}}};
    // Without a company row the opening term is left out and the rest goes on. The last field is
    // 31 December of the end date's year: a period ending 30/06/2024 still gives 31122024.
    if (empresa.next())
        linhas.append(
            {u"I030"_s,
             {u"TERMO DE ABERTURA"_s, c.p.numeroLivro, u"LIVRO DIÁRIO GERAL"_s, 0, empresa.value(0),
              empresa.value(1), empresa.value(2), empresa.value(3), QVariant(), empresa.value(4),
              u"3112"_s + QString::number(c.p.fim.year())}});
    FalhasPlano(c.plano, PlanoDaEcd, c.falhas);
    linhas += LinhasPlano(c.plano, c.p.inicio, PlanoDaEcd);
    TrialBalances(c, linhas);
    Diario(c, linhas);
    AntesDoEncerramento(c, linhas);
    return linhas;
}

// Reads the whole table, with no filter by company, so the connection alone is enough.
QList<LinhaSped> LinhasI075(QSqlDatabase db)
{
    QList<LinhaSped> linhas;
    QSqlQuery q = ExecutaSQL(db, u"SELECT codigo, descricao FROM historico ORDER BY codigo"_s);
    while (q.next())
        linhas.append({u"I075"_s, {q.value(0).toString(), q.value(1)}});
    return linhas;
}
