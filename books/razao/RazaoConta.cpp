/*
 * Computes which accounts a ledger offers and the rows of one account. ContasDoRazao gets every
 * account's balance and movement in one grouped query and keeps those where either is not zero.
 * LinhasRazao takes one of these accounts, starts from its balance on the day before the period
 * and walks the entries in order, carrying the balance along. Amounts stay in whole cents until
 * TextoValor turns them into text, so the sums do not drift.
 */
#include "RazaoConta.h"

#include "books/caixa/LivroCaixa.h"
#include "core/banco/CentavosSQL.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/LeituraInstantanea.h"
#include "core/banco/Recordset.h"
#include "core/relatorio/TextoRelatorio.h"
#include "entries/nucleo/Regime.h"
#include "entries/nucleo/SaldoConta.h"

namespace {

const QString Branco = QStringLiteral(" ");
// The result account and those numbered after it (2.4.5.1.10 ...) keep their closing histories.
const QString ContaResultado = QStringLiteral("2.4.5.1.1");

} // namespace

QVector<ContaRazao> ContasDoRazao(QSqlDatabase db, int empresa, const QString& regime,
                                  const FiltroContas& filtro, const QDate& inicio, const QDate& fim,
                                  MovimentoRazao movimento)
{
    // With NoAno only the year of the final date counts: a period from 1 March to 30 June 2024
    // looks for movement from 1 January to 31 December 2024.
    const QDate deMovimento = movimento == MovimentoRazao::NoAno ? QDate(fim.year(), 1, 1) : inicio;
    const QDate ateMovimento = movimento == MovimentoRazao::NoAno ? QDate(fim.year(), 12, 31) : fim;
    // Each side is summed per account in its index's order; only the few sums are grouped again.
    const QString saldo = QStringLiteral("SUM(CASE WHEN %1 AND lancamento <= ? THEN %2 ELSE 0 END)")
                              .arg(FiltroRegime(regime), CentavosSQL());
    const QString movimentoNoPeriodo =
        QStringLiteral("SUM(CASE WHEN lancamento >= ? AND lancamento <= ? THEN 1 ELSE 0 END)");
    // Each entry counts once for its debit account and once, with the sign turned, for its credit
    // account. One with the same account on both sides is left to the debit branch, as LinhasRazao
    // also lists it as a debit. The LEFT JOIN gives accounts without entries zeros, and the N1 to
    // N5 conditions leave out accounts with a level at zero.
    const QString sql =
        QStringLiteral("SELECT p.codigo, p.N1, p.N2, p.N3, p.N4, p.N5, p.descricao, "
                       "COALESCE(m.saldo, 0) AS saldo, COALESCE(m.movimento, 0) AS movimento "
                       "FROM planoLPSS p LEFT JOIN ("
                       "SELECT conta, SUM(saldo) AS saldo, SUM(movimento) AS movimento FROM ("
                       "SELECT codcdebito AS conta, %1 AS saldo, %2 AS movimento "
                       "FROM lancamentos WHERE codempresa = ? GROUP BY codcdebito "
                       "UNION ALL SELECT codccredito, -%1, %2 FROM lancamentos "
                       "WHERE codempresa = ? AND codccredito <> codcdebito GROUP BY codccredito) x "
                       "GROUP BY conta) m ON m.conta = p.codigo "
                       "WHERE p.N1 > 0 AND p.N2 > 0 AND p.N3 > 0 AND p.N4 > 0 AND p.N5 > 0 AND %3 "
                       "ORDER BY p.N1, p.N2, p.N3, p.N4, p.N5, p.codigo")
            .arg(saldo, movimentoNoPeriodo, filtro.sql);
    // The values follow the question marks in the text: final date, movement start, movement end
    // and company. Both branches of the union use the same four, and the chart filter's values
    // come last; a new mark in the SQL needs its value at the same place.
    const QVariantList lado{fim, deMovimento, ateMovimento, empresa};
    QVariantList valores = lado + lado;
    valores += filtro.valores;
    Recordset rs;
    rs.open(db, sql, valores);
    QVector<ContaRazao> contas;
    for (; !rs.eof(); rs.moveNext()) {
        // An account at zero is kept if it moved: 500 debited and 500 credited leave no balance
        // but still give rows to list.
        if (rs.field(QStringLiteral("saldo")).toLongLong() == 0 &&
            rs.field(QStringLiteral("movimento")).toLongLong() == 0)
            continue;
        ContaRazao c;
        c.codigo = rs.field(QStringLiteral("codigo")).toInt();
        c.classificacao =
            ClassificacaoConta(rs.field(QStringLiteral("N1")), rs.field(QStringLiteral("N2")),
                               rs.field(QStringLiteral("N3")), rs.field(QStringLiteral("N4")),
                               rs.field(QStringLiteral("N5")));
        c.texto = c.classificacao + QStringLiteral(" - ") + rs.text(QStringLiteral("descricao"));
        contas.append(c);
    }
    return contas;
}

LinhasLivro LinhasRazao(QSqlDatabase db, int empresa, const QString& regime,
                        const ContaRazao& conta, const QDate& inicio, const QDate& fim,
                        HistoricoEncerramento encerramento)
{
    // The opening balance and the rows of one state of the database.
    const LeituraInstantanea instantaneo(db);
    qint64 saldo = SaldoContaAteDataCentavos(db, empresa, regime, inicio.addDays(-1), conta.codigo);
    LinhasLivro linhas;
    // The opening row is there even when the period has no entries, so the result is not empty.
    // Its two amounts are 0 so that it does not enter the page totals.
    linhas.append({{TextoDataLivro(inicio.addDays(-1)), QStringLiteral("SALDO ANTERIOR"), Branco,
                    Branco, Branco, TextoValor(saldo)},
                   0,
                   0});
    // Read forward once, by column position: the busiest account has tens of thousands of rows.
    enum Coluna { Data = 1, Debito, Centavos, Historico, Fornecedor, Documento };
    QSqlQuery q = ExecutaSQL(
        db,
        QStringLiteral("SELECT codigo, lancamento, codcdebito, %1 AS centavos, historico, "
                       "fornecedor, no_doc FROM lancamentos WHERE codempresa = ? "
                       "AND lancamento >= ? AND lancamento <= ? "
                       "AND (codcdebito = ? OR codccredito = ?) AND %2 "
                       "ORDER BY lancamento, codigo")
            .arg(CentavosSQL(), FiltroRegime(regime)),
        {empresa, inicio, fim, conta.codigo, conta.codigo});
    const bool resultado = conta.classificacao.startsWith(ContaResultado);
    while (q.next()) {
        const qint64 valor = q.value(Centavos).toLongLong();
        // An entry reaches this loop by its debit or its credit account; if it is not the debit,
        // it is the credit.
        const bool debito = q.value(Debito).toInt() == conta.codigo;
        QString historico = q.value(Historico).toString();
        if (!resultado && historico.startsWith(QStringLiteral("SALDO DA CONTA:")))
            historico = encerramento == HistoricoEncerramento::Substitui
                            ? QStringLiteral("Transf. p/ Apuração do Resultado do Exercício")
                            : historico + QStringLiteral(" >> Para ARE");
        historico += Branco + q.value(Fornecedor).toString();
        // From an opening 10000 cents, a debit of 2500 gives 12500 and a credit of 4000 then gives
        // 8500. The row shows the balance after its own entry.
        saldo += debito ? valor : -valor;
        linhas.append({{TextoDataLivro(q.value(Data).toDate()), historico,
                        q.value(Documento).toString() + Branco, debito ? TextoValor(valor) : Branco,
                        debito ? Branco : TextoValor(valor), TextoValor(saldo)},
                       debito ? valor : 0,
                       debito ? 0 : valor});
    }
    return linhas;
}
