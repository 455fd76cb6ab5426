/*
 * Reads the journal's rows in one query and formats them as report cells, with account codes and
 * names joined from the chart. Each amount travels as whole cents beside its text, so totals need
 * no parsing. The account cell is written with one separator, and the two functions at the end
 * split it at that same separator. PrimeiroLancamento filters by company, regime and dates as the
 * listing does, so its date belongs to the same set of entries.
 */
#include "LancamentosDiario.h"

#include "books/caixa/LivroCaixa.h"
#include "core/banco/CentavosSQL.h"
#include "core/banco/ExecutaSQL.h"
#include "core/relatorio/TextoRelatorio.h"
#include "entries/nucleo/Regime.h"

#include <QHash>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

const QString Branco = u" "_s;
const QString Separador = u" - "_s;

} // namespace

LinhasLivro LeLancamentosDiario(QSqlDatabase db, const PedidoDiario& pedido, const QDate& inicio,
                                const QDate& fim)
{
    // One read, forward and by column position; both accounts joined from the chart.
    enum Coluna { Data = 0, Centavos, Historico, Fornecedor, Documento, Debito, NiveisD };
    // The credit columns repeat the debit layout: NiveisD is 6, the credit code is column 12 and
    // its levels start at 13.
    constexpr int NiveisC = NiveisD + 7;
    QSqlQuery q =
        ExecutaSQL(db,
                   u"SELECT l.lancamento, %1 AS centavos, l.historico, l.fornecedor, l.no_doc, "
                   "l.codcdebito, pd.N1, pd.N2, pd.N3, pd.N4, pd.N5, pd.descricao, "
                   "l.codccredito, pc.N1, pc.N2, pc.N3, pc.N4, pc.N5, pc.descricao "
                   "FROM lancamentos l "
                   "LEFT JOIN planoLPSS pd ON pd.codigo = l.codcdebito "
                   "LEFT JOIN planoLPSS pc ON pc.codigo = l.codccredito "
                   "WHERE l.codempresa = ? AND %2 AND l.lancamento >= ? AND l.lancamento <= ? "
                   "ORDER BY l.lancamento, l.codigo"_s.arg(CentavosSQL(u"l.valor"_s),
                                                           FiltroRegime(pedido.regime, u"l"_s)),
                   {pedido.empresa, inicio, fim});
    // Few accounts recur over many rows: each cell is built once.
    QHash<qint64, QString> contas;
    // coluna is the position of N1: the account code sits one before it and the name five after.
    // Debit and credit share the cache, which is keyed by account code.
    const auto conta = [&](int coluna) {
        const qint64 codigo = q.value(coluna - 1).toLongLong();
        auto celula = contas.constFind(codigo);
        if (celula == contas.constEnd()) {
            QString texto =
                ClassificacaoConta(q.value(coluna), q.value(coluna + 1), q.value(coluna + 2),
                                   q.value(coluna + 3), q.value(coluna + 4));
            // N1 is null when the left join finds no chart row; then neither separator nor name is
            // added.
            if (pedido.contasComNome && !q.value(coluna).isNull())
                texto += Separador + q.value(coluna + 5).toString();
            celula = contas.insert(codigo, texto);
        }
        return *celula;
    };
    LinhasLivro linhas;
    while (q.next()) {
        QString historico = q.value(Historico).toString();
        if (pedido.historicoComFornecedor)
            historico += Branco + q.value(Fornecedor).toString();
        const qint64 valor = q.value(Centavos).toLongLong();
        linhas.append({{TextoDataLivro(q.value(Data).toDate()), conta(NiveisD), conta(NiveisC),
                        historico, q.value(Documento).toString() + Branco, TextoValor(valor)},
                       valor,
                       0});
    }
    return linhas;
}

QDate PrimeiroLancamento(QSqlDatabase db, int empresa, const QString& regime, const QDate& inicio,
                         const QDate& fim)
{
    // MIN over no rows yields NULL, which toDate turns into the invalid date that callers test
    // for.
    return ValorSQL(db,
                    u"SELECT MIN(lancamento) FROM lancamentos WHERE codempresa = ? AND "_s +
                        FiltroRegime(regime) + u" AND lancamento >= ? AND lancamento <= ?"_s,
                    {empresa, inicio, fim})
        .toDate();
}

QString CodigoDaConta(const QString& celula)
{
    const qsizetype i = celula.indexOf(Separador);
    return i < 0 ? celula : celula.left(i);
}

QString NomeDaConta(const QString& celula)
{
    // Splitting at the first separator keeps a name with another one whole: "X - Banco - Filial"
    // gives "Banco - Filial".
    const qsizetype i = celula.indexOf(Separador);
    return i < 0 ? QString() : celula.mid(i + Separador.size());
}
