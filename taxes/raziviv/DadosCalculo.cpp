/*
 * Reads and stores what the monthly computation needs for one company: revenue and payroll
 * histories, establishments, accounts and balances. SaldosPorMes is the base of the monthly sums;
 * it nets debits against credits in the database, and its callers choose the accounts and deal
 * with the sign. Both histories combine stored rows, which win, with sums taken from the entries.
 * LeDadosMes fills the part of EntradaCalculo that comes from the month's entries and the tables;
 * the histories, the start of activity and the fixed-tax values are left to its caller.
 */
#include "DadosCalculo.h"

#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"
#include "core/numeros/FaixasCampos.h"
#include "core/programa/Centavos.h"
#include "taxes/comum/Calendario.h"

#include <QHash>

namespace {

// Entries of the company's simplified-regime books, closing entries left out.
const QString LancamentosDoMes =
    QStringLiteral("l.codempresa = ? AND l.SS = TRUE AND l.codigo <> 0 AND "
                   "(l.encerramento IS NULL OR l.encerramento = FALSE) AND l.lancamento >= ? AND "
                   "l.lancamento <= ?");

// These conditions are pasted into the SQL text, so they must stay fixed strings that name
// planoLPSS as p.
const QString GrupoReceitas = QStringLiteral("p.N1 = 3");
const QString GruposFolha = QStringLiteral("((p.N1 = 4 AND p.N2 = 2 AND p.N3 = 1 AND p.N4 = 1) OR "
                                           "(p.N1 = 4 AND p.N2 = 1 AND p.N3 = 1 AND p.N4 = 2))");

QDate UltimoDia(int mes, int ano)
{
    return QDate(ano, mes, DiasDoMes(mes, ano));
}

// Numbers months without a gap across years: December 2023 gives 24287 and January 2024 gives
// 24288.
int ChaveMes(int mes, int ano)
{
    return ano * 12 + mes - 1;
}

// Debits minus credits of the accounts of a group of the chart (a fixed condition on p) per
// month and per value of a chart column (a fixed column of p), in cents.
QHash<int, QHash<int, qint64>> SaldosPorMes(QSqlDatabase db, int empresa, const QDate& de,
                                            const QDate& ate, const QString& grupo,
                                            const QString& coluna)
{
    // One half of the union: %1 is the grouping column, %2 the sign and %3 the entry column joined
    // to the chart. Amounts become cents per entry, before the sum, so no fractions pile up.
    const QString lado =
        QStringLiteral("SELECT l.lancamento AS data, %1 AS chave, %2centavos(l.valor) AS v "
                       "FROM lancamentos l JOIN planoLPSS p ON p.Codigo = l.%3 AND "
                       "(p.codempresa = 0 OR p.codempresa = ?) WHERE ") +
        LancamentosDoMes + QStringLiteral(" AND ") + grupo;
    Recordset rs;
    // The two halves take four values each: chart company, entry company, first day, last day. A
    // placeholder added to LancamentosDoMes needs its value in both halves here and in LeDadosMes.
    // UNION ALL keeps equal rows, so two entries alike in date, key and amount both count.
    rs.open(db,
            QStringLiteral("SELECT Year(t.data) AS ano, Month(t.data) AS mes, t.chave, SUM(t.v) "
                           "AS saldo FROM (") +
                lado.arg(coluna, QString(), QStringLiteral("codcdebito")) +
                QStringLiteral(" UNION ALL ") +
                lado.arg(coluna, QStringLiteral("-"), QStringLiteral("codccredito")) +
                QStringLiteral(") t GROUP BY Year(t.data), Month(t.data), t.chave"),
            {empresa, empresa, de, ate, empresa, empresa, de, ate});
    QHash<int, QHash<int, qint64>> saldos;
    // The sum is read as a double, which holds whole numbers exactly up to 2^53. A month without
    // entries gets no key, so callers read it with value() and take 0.
    for (; !rs.eof(); rs.moveNext())
        saldos[ChaveMes(rs.field(1).toInt(), rs.field(0).toInt())][rs.field(2).toInt()] +=
            qint64(rs.field(3).toDouble());
    return saldos;
}

QHash<int, qint64> ReceitaPorMes(QSqlDatabase db, int empresa, const QDate& de, const QDate& ate)
{
    QHash<int, qint64> receitas;
    // The constant 0 as grouping column puts the whole revenue group under a single key, read back
    // by value(0). The balance keeps its sign here; the callers take the absolute value.
    const auto saldos = SaldosPorMes(db, empresa, de, ate, GrupoReceitas, QStringLiteral("0"));
    for (auto it = saldos.cbegin(); it != saldos.cend(); ++it)
        receitas.insert(it.key(), it.value().value(0));
    return receitas;
}

// The stored rows of a history table from one day to another, by month.
QVector<MesHistorico> Armazenados(QSqlDatabase db, const QString& sql, int empresa, const QDate& de,
                                  const QDate& ate)
{
    Recordset rs;
    // The query must take company, first day and last day in this order and return the date and
    // then the amount. The list keeps the order of its ORDER BY.
    rs.open(db, sql, {empresa, de, ate});
    QVector<MesHistorico> meses;
    for (; !rs.eof(); rs.moveNext()) {
        const QDate data = rs.field(0).toDate();
        meses << MesHistorico{data.month(), data.year(), Centavos(rs.field(1).toDouble())};
    }
    return meses;
}

} // namespace

std::optional<QDate> InicioAtividade(QSqlDatabase db, int empresa)
{
    const QDate inicio =
        ValorSQL(db,
                 QStringLiteral("SELECT inicio_atividade FROM empresas WHERE codigo_empresa = ?"),
                 {empresa})
            .toDate();
    // A company without a row and one with a null date both end here, so the caller cannot tell
    // them apart.
    if (!inicio.isValid())
        return std::nullopt;
    return inicio;
}

ReceitaCentavos ReceitaDoMes(QSqlDatabase db, int empresa, int mes, int ano)
{
    return ReceitaCentavos::DoSaldo(
        {ReceitaPorMes(db, empresa, QDate(ano, mes, 1), UltimoDia(mes, ano))
             .value(ChaveMes(mes, ano))});
}

QVector<MesHistorico> HistoricoFaturamento(QSqlDatabase db, int empresa, int mes, int ano,
                                           const QDate& inicio)
{
    const QDate fim = UltimoDia(mes, ano);
    // For May 2024 the window runs from 1 May 2023 to 30 April 2024. A later start of activity
    // moves its beginning, so stored rows dated before that start are left out.
    QDate h(ano - 1, mes, 1);
    if (inicio >= h)
        h = inicio;
    const QDate ultimoAnterior = QDate(ano, mes, 1).addDays(-1);
    QVector<MesHistorico> lista = Armazenados(
        db,
        QStringLiteral("SELECT Data, RecBruta FROM HistFatSS WHERE CodEmpresa = ? AND Data >= ? "
                       "AND Data <= ? ORDER BY Data"),
        empresa, h, ultimoAnterior);

    // Without entries the minimum is null and primeiro is invalid; antesDosLancamentos then holds
    // throughout the loop and the list keeps its stored rows alone.
    const QDate primeiro =
        ValorSQL(db,
                 QStringLiteral("SELECT MIN(lancamento) FROM lancamentos WHERE codempresa = ? "
                                "AND SS = TRUE AND codigo <> 0"),
                 {empresa})
            .toDate();
    const QHash<int, qint64> receitas =
        ReceitaPorMes(db, empresa, QDate(h.year(), h.month(), 1), ultimoAnterior);
    // The month being computed is not counted: May 2024 with a start on 10 February 2024 gives 3,
    // for February to April. A start in that month or later gives zero or less, and the loop does
    // not run.
    const int meses = 12 * (fim.year() - h.year()) + fim.month() - h.month();
    QDate cursor(h.year(), h.month(), 1);
    for (int i = 0; i < meses; ++i, cursor = cursor.addMonths(1)) {
        const bool guardado = std::any_of(lista.cbegin(), lista.cend(), [&](const MesHistorico& m) {
            return m.mes == cursor.month() && m.ano == cursor.year();
        });
        // Compared by first day of the month, so a first entry on 15 March keeps March and leaves
        // February out.
        const bool antesDosLancamentos =
            !primeiro.isValid() || cursor < QDate(primeiro.year(), primeiro.month(), 1);
        // A month after the first entry that had no revenue is added with 0, and so counts as a
        // row in the average that CalculaValoresDevidos takes.
        if (!guardado && !antesDosLancamentos)
            lista << MesHistorico{
                cursor.month(), cursor.year(),
                std::llabs(receitas.value(ChaveMes(cursor.month(), cursor.year())))};
    }
    return lista;
}

QVector<MesHistorico> HistoricoSalarios(QSqlDatabase db, int empresa, int mes, int ano)
{
    const QDate inicio(ano - 1, mes, 1);
    const QDate fim = UltimoDia(mes, ano);
    const auto saldos = SaldosPorMes(db, empresa, inicio, QDate(ano, mes, 1).addDays(-1),
                                     GruposFolha, QStringLiteral("p.N2"));
    QVector<MesHistorico> lista;
    QDate cursor = inicio;
    for (int i = 0; i < 12; ++i, cursor = cursor.addMonths(1)) {
        const auto grupos = saldos.value(ChaveMes(cursor.month(), cursor.year()));
        lista << MesHistorico{cursor.month(), cursor.year(),
                              std::llabs(grupos.value(2)) + std::llabs(grupos.value(1))};
    }
    // The last day of the month may not exist a year earlier: for February 2024 this asks for 29
    // February 2023, which is invalid, and the 28th takes its place.
    QDate de(ano - 1, mes, fim.day());
    if (!de.isValid())
        de = QDate(ano - 1, 2, 28);
    const QVector<MesHistorico> guardados = Armazenados(
        db,
        QStringLiteral("SELECT Data, VlrTotal FROM HistSalariosSS WHERE CodEmpresa = ? AND "
                       "Data >= ? AND Data <= ? ORDER BY Data DESC"),
        empresa, de, fim);
    // The range reaches the month being computed, but a row of that month matches nothing in lista
    // and is dropped. Rows come latest first, so of two dates in one month the earlier one stays.
    for (const MesHistorico& g : guardados)
        for (MesHistorico& m : lista)
            if (m.mes == g.mes && m.ano == g.ano)
                m.valor = g.valor;
    return lista;
}

void GravaSalario(QSqlDatabase db, int empresa, const QDate& data, qint64 valor)
{
    ExigeNumerosNosCampos({{QStringLiteral("VlrTotal"), double(valor) / 100.0}},
                          QStringLiteral(" da folha de %1").arg(data.toString(u"MM/yyyy")));
    // The conflict is on the exact date, so data must be the same day of the month each time;
    // another day would add a second row instead of replacing the total.
    ExecutaComando(db,
                   QStringLiteral("INSERT INTO HistSalariosSS (CodEmpresa, Data, VlrTotal) "
                                  "VALUES (?, ?, ?) ON CONFLICT (CodEmpresa, Data) DO UPDATE "
                                  "SET VlrTotal = excluded.VlrTotal"),
                   {empresa, data, double(valor) / 100.0});
}

void RemoveSalario(QSqlDatabase db, int empresa, const QDate& data)
{
    // Matches the exact date, and deletes nothing when no row has it. Once the total is gone,
    // HistoricoSalarios falls back to the entries of that month.
    ExecutaComando(db,
                   QStringLiteral("DELETE FROM HistSalariosSS WHERE CodEmpresa = ? AND Data = ?"),
                   {empresa, data});
}

bool ExisteReceitaAnexoV(QSqlDatabase db, int empresa, int mes, int ano)
{
    // Looks for the presence of an entry, not for a balance, so entries that cancel each other
    // still give true.
    return ValorSQL(db,
                    QStringLiteral("SELECT 1 FROM lancamentos l JOIN planoLPSS p ON "
                                   "(p.Codigo = l.codcdebito OR p.Codigo = l.codccredito) WHERE "
                                   "p.N1 = 3 AND p.N2 = 2 AND p.N3 = 5 AND p.N4 <> 0 AND "
                                   "(p.codempresa = 0 OR p.codempresa = ?) AND p.SS = TRUE AND "
                                   "l.codigo <> 0 AND l.SS = TRUE AND l.codempresa = ? AND "
                                   "l.lancamento >= ? AND l.lancamento <= ? LIMIT 1"),
                    {empresa, empresa, QDate(ano, mes, 1), UltimoDia(mes, ano)})
        .isValid();
}

bool VerificaFolhaSalarios(QSqlDatabase db, int empresa, int mes, int ano)
{
    const QDate fim = UltimoDia(mes, ano);
    QDate de(ano - 1, mes, fim.day());
    if (!de.isValid())
        de = QDate(ano - 1, 2, 28);
    // The value of the stored row is not looked at, so a stored total of zero also counts as known
    // payroll.
    const bool guardada =
        ValorSQL(db,
                 QStringLiteral("SELECT 1 FROM HistSalariosSS WHERE CodEmpresa = ? AND Data >= ? "
                                "AND Data <= ? LIMIT 1"),
                 {empresa, de, fim})
            .isValid();
    if (guardada)
        return true;
    const auto saldos =
        SaldosPorMes(db, empresa, QDate(ano - 1, mes, 1), QDate(ano, mes, 1).addDays(-1),
                     GruposFolha, QStringLiteral("p.N2"));
    // Signed balances are added over the months before the test, so a group with 500 in one month
    // and -500 in another counts as zero. The two groups are tested apart and cannot cancel each
    // other.
    QHash<int, qint64> porGrupo;
    for (const auto& grupos : saldos)
        for (auto it = grupos.cbegin(); it != grupos.cend(); ++it)
            porGrupo[it.key()] += it.value();
    return porGrupo.value(1) != 0 || porGrupo.value(2) != 0;
}

QVector<Estabelecimento> Estabelecimentos(QSqlDatabase db, int empresa, QStringList* outros)
{
    Recordset rs;
    // Descending tipo puts M before F. The left join keeps an establishment whose state has no row
    // in LimitesSS; its limite stays empty, and CalculaValoresDevidos refuses if it has revenue.
    rs.open(db,
            QStringLiteral("SELECT f.tipo, f.estado, f.cnpj_cgcte, f.cnpj_filial, s.limite FROM "
                           "filiais f LEFT JOIN LimitesSS s ON s.UF = f.estado WHERE "
                           "f.cnpj_matriz = (SELECT cnpj FROM empresas WHERE codigo_empresa = ?) "
                           "ORDER BY f.tipo DESC, f.cnpj_filial COLLATE \"C\""),
            {empresa});
    QVector<Estabelecimento> lista;
    for (; !rs.eof(); rs.moveNext()) {
        Estabelecimento e;
        e.tipo = rs.text(QStringLiteral("tipo")).trimmed();
        e.uf = rs.text(QStringLiteral("estado")).trimmed();
        // Left untrimmed, unlike tipo and uf, because it is the key looked up in e.receitas, which
        // LeDadosMes fills from codfilial untrimmed as well.
        e.codigo = rs.text(QStringLiteral("cnpj_cgcte"));
        e.cnpj = rs.text(QStringLiteral("cnpj_filial"));
        if (!rs.field(QStringLiteral("limite")).isNull())
            e.limite = Centavos(rs.field(QStringLiteral("limite")).toDouble());
        if (e.tipo == QLatin1String("M") || e.tipo == QLatin1String("F"))
            lista << e;
        else if (outros)
            *outros << e.codigo;
    }
    return lista;
}

void LeDadosMes(QSqlDatabase db, int empresa, EntradaCalculo& e)
{
    const QDate de(e.ano, e.mes, 1);
    const QDate ate = UltimoDia(e.mes, e.ano);
    e.receitaMes = ReceitaDoMes(db, empresa, e.mes, e.ano);
    // Estabelecimentos appends to this list and does not empty it, so a reused struct would
    // collect codes from earlier runs.
    e.outrosEstabelecimentos.clear();
    e.estabelecimentos = Estabelecimentos(db, empresa, &e.outrosEstabelecimentos);
    e.tabelas = LeTabelasAnexo(db);

    Recordset rs;
    // An entry between two revenue accounts gives a row for both. One that debits and credits the
    // same account joins once, both CASE sums take it, and it nets to zero.
    rs.open(db,
            QStringLiteral("SELECT p.Codigo, p.Descricao, p.Anexo, p.IRPJ, p.CSSL, p.COFINS, "
                           "p.PIS, p.INSS, p.IPI, p.ICMS, p.ISS, l.codfilial, "
                           "SUM(CASE WHEN l.codcdebito = p.Codigo THEN centavos(l.valor) "
                           "ELSE 0 END) - SUM(CASE WHEN l.codccredito = p.Codigo THEN "
                           "centavos(l.valor) ELSE 0 END) AS saldo "
                           "FROM lancamentos l JOIN planoLPSS p ON (p.Codigo = l.codcdebito OR "
                           "p.Codigo = l.codccredito) WHERE p.N1 = 3 AND p.N2 = 2 AND "
                           "p.N3 <> 0 AND p.N4 <> 0 AND p.N5 <> 0 AND (p.codempresa = 0 OR "
                           "p.codempresa = ?) AND p.SS = TRUE AND ") +
                LancamentosDoMes +
                QStringLiteral(" GROUP BY p.Codigo, p.Descricao, p.Anexo, p.IRPJ, p.CSSL, "
                               "p.COFINS, p.PIS, p.INSS, p.IPI, p.ICMS, p.ISS, l.codfilial "
                               "ORDER BY p.Codigo"),
            {empresa, empresa, de, ate});
    e.contas.clear();
    e.receitas.clear();
    for (; !rs.eof(); rs.moveNext()) {
        const int codigo = rs.field(0).toInt();
        // Rows of an account differ by codfilial and must arrive together, which ORDER BY p.Codigo
        // ensures; otherwise the account would enter e.contas twice.
        if (e.contas.isEmpty() || e.contas.last().codigo != codigo) {
            ContaReceita c;
            c.codigo = codigo;
            c.descricao = rs.text(QStringLiteral("Descricao"));
            c.anexo = rs.text(QStringLiteral("Anexo"));
            // Read by position in the SELECT list, 3 for IRPJ to 10 for ISS; a column inserted
            // before them shifts the flags.
            c.irpj = rs.field(3).toBool();
            c.cssl = rs.field(4).toBool();
            c.cofins = rs.field(5).toBool();
            c.pis = rs.field(6).toBool();
            c.inss = rs.field(7).toBool();
            c.ipi = rs.field(8).toBool();
            c.icms = rs.field(9).toBool();
            c.iss = rs.field(10).toBool();
            e.contas << c;
        }
        // The sign stays debits minus credits, so a credit of 1,000.00 is held as -100000;
        // CalculaValoresDevidos takes the absolute value.
        e.receitas[codigo][rs.text(QStringLiteral("codfilial"))].centavos +=
            qint64(rs.field(QStringLiteral("saldo")).toDouble());
    }
}
