/*
 * Builds a trial balance from two balance snapshots, one at the date asked for and one at the end
 * of the year before. Each listed account carries both signed balances, positive for debit and
 * negative for credit, and the sign decides the column in celulas and the total it is added to.
 */
#include "Balancete.h"

#include "core/banco/ExecutaSQL.h"
#include "core/relatorio/TextoRelatorio.h"
#include "statements/nucleo/Saldos.h"

#include <QSet>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

const QString Branco = u" "_s;

// Accounts with entries of any books between the dates.
QSet<int> ContasMovimentadas(QSqlDatabase db, int empresa, const QDate& inicio, const QDate& fim)
{
    // UNION merges the debit and credit sides and drops repeated accounts. Both dates are
    // included, and the three parameters are bound twice, once for each half.
    QSqlQuery q = ExecutaSQL(db,
                             u"SELECT codcdebito FROM lancamentos WHERE codempresa = ? AND "
                             "lancamento >= ? AND lancamento <= ? UNION SELECT codccredito FROM "
                             "lancamentos WHERE codempresa = ? AND lancamento >= ? AND "
                             "lancamento <= ?"_s,
                             {empresa, inicio, fim, empresa, inicio, fim});
    QSet<int> contas;
    while (q.next())
        contas.insert(q.value(0).toInt());
    return contas;
}

} // namespace

QString TextoValorBalancete(qint64 centavos)
{
    // The sign is dropped because the column already tells debit from credit.
    return TextoValor(centavos < 0 ? -centavos : centavos);
}

QStringList LinhaBalancete::celulas() const
{
    // A current balance of 0 is written in the second column, while an earlier balance of 0 leaves
    // both of its columns blank. With saldo 0 and anterior -1500, the second cell shows zero, the
    // fourth shows 1500 centavos and the others are blank.
    return {saldo > 0 ? TextoValorBalancete(saldo) : Branco,
            saldo <= 0 ? TextoValorBalancete(saldo) : Branco,
            anterior > 0 ? TextoValorBalancete(anterior) : Branco,
            anterior < 0 ? TextoValorBalancete(anterior) : Branco};
}

Balancete MontaBalancete(QSqlDatabase db, int empresa, const ProgramaDemonstracoes& programa,
                         TipoPlano variante, const QDate& data,
                         const std::function<void(int, int)>& progresso)
{
    Balancete b;
    b.data = data;
    const PlanoEmpresa plano = LePlanoEmpresa(db, empresa);
    const QDate fimAnterior(data.year() - 1, 12, 31);
    const QVector<FotoSaldos> fotos = FotoSaldos::LeJuntas(
        db, empresa, programa, {{std::nullopt, data}, {std::nullopt, fimAnterior}}, plano);
    // The snapshots are taken in the order of the periods requested above.
    const FotoSaldos& atual = fotos[0];
    const FotoSaldos& anterior = fotos[1];
    const QSet<int> movimentadas = ContasMovimentadas(db, empresa, QDate(data.year(), 1, 1), data);

    // Accounts with any of the five levels at 0 are left out of both the rows and the totals.
    // Those stored under company 0 are read along with the company's own.
    const QVector<ContaPlano> contas =
        LeContas(db,
                 u"SELECT codigo, N1, N2, N3, N4, N5, Descricao FROM planoLPSS WHERE "
                 "(codempresa = ? OR codempresa = 0) AND N1 > 0 AND N2 > 0 AND N3 > 0 AND "
                 "N4 > 0 AND N5 > 0 AND "_s +
                     programa.filtroPlano(variante) + u" ORDER BY N1, N2, N3, N4, N5, codigo"_s,
                 {empresa});
    qint64 debito = 0, credito = 0, debitoAnterior = 0, creditoAnterior = 0;
    for (int i = 0; i < contas.size(); ++i) {
        const ContaPlano& c = contas[i];
        const qint64 s = atual.saldoConta(c.codigo);
        // An account whose balance came back to 0 is still listed if it had entries since 1
        // January of the date's year.
        if (s != 0 || movimentadas.contains(c.codigo)) {
            const qint64 a = anterior.saldoConta(c.codigo);
            b.linhas.append({c.codigo, c.classificacao(), c.descricao, s, a});
            (s > 0 ? debito : credito) += s;
            if (a > 0)
                debitoAnterior += a;
            else
                creditoAnterior += a;
        }
        // Counts the accounts examined, not the rows added, so the last call reports the full
        // number even when many were skipped.
        if (progresso)
            progresso(i + 1, contas.size());
    }
    // Credits were summed as negatives: balances of 500, -300 and -200 give a debit of 500 and a
    // credit of -500, stored as 500.
    b.debito = qAbs(debito);
    b.credito = qAbs(credito);
    b.debitoAnterior = qAbs(debitoAnterior);
    b.creditoAnterior = qAbs(creditoAnterior);
    return b;
}
