/*
 * Computes account and group balances in whole cents, debits minus credits. LeJuntas sums the
 * entries by pair of accounts in one query and lanca spreads each sum over the two accounts of a
 * snapshot; saldoGrupo then walks the chart and adds up the accounts under a level prefix.
 * SaldoGrupoContas gets a group's balance straight from SQL, without a snapshot. The queries use
 * positional placeholders, so the helpers append values in the same order as they append text, and
 * that order must be kept.
 */
#include "Saldos.h"

#include "ProgramaDemonstracoes.h"
#include "core/banco/CentavosSQL.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "fiscalbooks/inventario/servico/ServicoInventario.h"

#include <QSqlQuery>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The dates and closing filter of a period, values appended to the list.
QString CondicaoPeriodo(const PeriodoSaldos& periodo, QVariantList& valores)
{
    QString sql = u"l.lancamento <= ?"_s;
    valores << periodo.fim;
    // Without a start date the period takes in everything up to its end, which gives an
    // accumulated balance.
    if (periodo.inicio) {
        sql += u" AND l.lancamento >= ?"_s;
        valores << *periodo.inicio;
    }
    // Any other filter value adds no condition, so ordinary and closing entries both count.
    if (periodo.encerramento == FiltroEncerramento::SemEncerramento)
        sql += u" AND l.encerramento = FALSE"_s;
    else if (periodo.encerramento == FiltroEncerramento::SoEncerramento)
        sql += u" AND l.encerramento = TRUE"_s;
    return sql;
}

// The program's books and the establishment, values appended to the list.
QString FiltroLivros(const ProgramaDemonstracoes& programa, const QString& codfilial,
                     QVariantList& valores)
{
    QString sql = u" AND "_s + programa.filtroRegime(u"l"_s);
    if (!codfilial.isEmpty()) {
        sql += u" AND l.codfilial = ?"_s;
        valores << codfilial;
    }
    return sql;
}

qint64 Centavos(const QVariant& v)
{
    // SUM over no rows is NULL and becomes 0; otherwise the driver's number is rounded to whole
    // cents.
    return v.isNull() ? 0 : qint64(std::llround(v.toDouble()));
}

} // namespace

PeriodoSaldos::PeriodoSaldos(std::optional<QDate> de, const QDate& ate, FiltroEncerramento filtro,
                             const QString& filial)
    : inicio(std::move(de)), fim(ate), encerramento(filtro), codfilial(filial)
{
    // Both dates are checked on construction, so an invalid one raises an error instead of
    // reaching a query.
    if ((inicio && !inicio->isValid()) || !fim.isValid())
        throw ErroBanco(u"Período de saldos com uma data inválida."_s);
}

bool ContaPlano::noGrupo(const QList<int>& niveis) const
{
    // Compares only the levels given: {2, 4} matches 2.4.1.3.0, an empty list matches every
    // account, and levels past the fifth are ignored.
    for (int i = 0; i < niveis.size() && i < 5; ++i)
        if (n[i] != niveis[i])
            return false;
    return true;
}

QString ContaPlano::classificacao() const
{
    return u"%1.%2.%3.%4.%5"_s.arg(n[0]).arg(n[1]).arg(n[2]).arg(n[3]).arg(n[4]);
}

QVector<ContaPlano> LeContas(QSqlDatabase db, const QString& sql, const QVariantList& valores)
{
    // The query must return the code, the five levels and the description in that order, as they
    // are read by position.
    QSqlQuery q = ExecutaSQL(db, sql, valores);
    QVector<ContaPlano> contas;
    while (q.next()) {
        ContaPlano c;
        c.codigo = q.value(0).toInt();
        for (int i = 0; i < 5; ++i)
            c.n[i] = q.value(i + 1).toInt();
        c.descricao = q.value(6).toString();
        contas << c;
    }
    return contas;
}

PlanoEmpresa LePlanoEmpresa(QSqlDatabase db, int empresa)
{
    // The list is const and shared, so several snapshots can use one reading of the chart without
    // copying it. Accounts with codempresa 0 are read along with the company's own.
    return std::make_shared<const QVector<ContaPlano>>(
        LeContas(db,
                 u"SELECT codigo, N1, N2, N3, N4, N5, Descricao FROM planoLPSS WHERE "
                 "codempresa = 0 OR codempresa = ? ORDER BY N1, N2, N3, N4, N5, codigo"_s,
                 {empresa}));
}

FotoSaldos FotoSaldos::Le(QSqlDatabase db, int empresa, const ProgramaDemonstracoes& programa,
                          const PeriodoSaldos& periodo, PlanoEmpresa plano)
{
    // One period in gives exactly one snapshot out, so first() has an element.
    return LeJuntas(db, empresa, programa, {periodo}, std::move(plano)).first();
}

QVector<FotoSaldos> FotoSaldos::LeJuntas(QSqlDatabase db, int empresa,
                                         const ProgramaDemonstracoes& programa,
                                         const QVector<PeriodoSaldos>& periodos, PlanoEmpresa plano)
{
    // Also protects periodos.first() further down, which needs at least one period.
    if (periodos.isEmpty())
        return {};
    // One pass grouped by the pair of accounts and by the periods each entry falls in; the pairs
    // are then spread over their debit and credit accounts.
    QVariantList valores;
    QString sql = u"SELECT l.codcdebito, l.codccredito, SUM(centavos(l.valor))"_s;
    QStringList marcas;
    for (int i = 0; i < periodos.size(); ++i) {
        const QString marca = u"m%1"_s.arg(i);
        // Each period's condition appears here as a mark and again in the WHERE clause, so its
        // values are bound twice.
        sql += u", CASE WHEN "_s + CondicaoPeriodo(periodos[i], valores) +
               u" THEN 1 ELSE 0 END AS "_s + marca;
        marcas << marca;
    }
    sql += u" FROM lancamentos l WHERE l.codempresa = ?"_s;
    valores << empresa;
    // The establishment is taken from the first period and applies to the whole query, so periods
    // read together must share the same codfilial.
    sql += FiltroLivros(programa, periodos.first().codfilial, valores);
    QStringList algum;
    for (const PeriodoSaldos& periodo : periodos)
        algum << u"("_s + CondicaoPeriodo(periodo, valores) + u")"_s;
    // Grouping by the marks keeps apart entries that fall in different periods. With one period up
    // to 31/12/2022 and another for 2022 alone, an entry of 2020 is marked 1, 0 and one of 2022 is
    // marked 1, 1.
    sql += u" AND ("_s + algum.join(u" OR "_s) + u") GROUP BY l.codcdebito, l.codccredito, "_s +
           marcas.join(u", "_s);

    QVector<FotoSaldos> fotos(periodos.size());
    for (FotoSaldos& foto : fotos)
        foto.plano_ = plano;
    QSqlQuery q = ExecutaSQL(db, sql, valores);
    while (q.next()) {
        const int debito = q.value(0).toInt();
        const int credito = q.value(1).toInt();
        const qint64 centavos = Centavos(q.value(2));
        // The marks start at column 3, after the two accounts and the sum; a sum is posted to each
        // snapshot whose mark is 1.
        for (int i = 0; i < fotos.size(); ++i)
            if (q.value(3 + i).toInt() == 1)
                fotos[i].lanca(debito, credito, centavos);
    }
    return fotos;
}

qint64 FotoSaldos::saldoConta(int codigo) const
{
    const auto it = movimentos_.constFind(codigo);
    return it == movimentos_.cend() ? 0 : it->debito - it->credito;
}

qint64 FotoSaldos::saldoDaLinha(int codigo) const
{
    // Subtracting mesma cancels an entry that has the account on both sides: with 1000 cents,
    // debito and mesma are both 1000 and the result is 0, while saldoConta gives 1000.
    const auto it = movimentos_.constFind(codigo);
    return it == movimentos_.cend() ? 0 : it->debito - it->credito - it->mesma;
}

qint64 FotoSaldos::saldoGrupo(const QList<int>& niveis) const
{
    qint64 saldo = 0;
    if (!plano_)
        return 0;
    // Only accounts in the chart are added, so movements on a code missing from it do not reach
    // any group.
    for (const ContaPlano& c : *plano_) {
        if (!c.noGrupo(niveis))
            continue;
        saldo += saldoDaLinha(c.codigo);
    }
    return saldo;
}

void FotoSaldos::lanca(int debito, int credito, qint64 centavos)
{
    movimentos_[debito].debito += centavos;
    // An entry with one account on both sides is kept in mesma, not in credito, so the two balance
    // methods can treat it differently.
    if (debito == credito)
        movimentos_[credito].mesma += centavos;
    else
        movimentos_[credito].credito += centavos;
}

qint64 SaldoGrupoContas(QSqlDatabase db, int empresa, const ProgramaDemonstracoes& programa,
                        const PeriodoSaldos& periodo, const QList<int>& niveis)
{
    qint64 saldo = 0;
    // One sum is taken for each side and the credit sum is subtracted, so an entry with both
    // accounts in the group cancels out.
    for (const QString& lado : {u"codcdebito"_s, u"codccredito"_s}) {
        QVariantList valores{empresa, empresa};
        QString sql = u"SELECT SUM(centavos(l.valor)) FROM lancamentos l LEFT JOIN planoLPSS p "
                      "ON p.codigo = l."_s +
                      lado +
                      u" WHERE l.codempresa = ? AND (p.codempresa = 0 OR p.codempresa = ?)"_s;
        sql += FiltroLivros(programa, periodo.codfilial, valores);
        sql += u" AND "_s + CondicaoPeriodo(periodo, valores);
        for (int i = 0; i < niveis.size() && i < 5; ++i) {
            // Each level given narrows the group: {1, 1, 4} adds conditions on N1, N2 and N3 and
            // leaves N4 and N5 free.
            sql += u" AND p.N%1 = ?"_s.arg(i + 1);
            valores << niveis[i];
        }
        const qint64 soma = Centavos(ValorSQL(db, sql, valores));
        saldo += lado == u"codcdebito"_s ? soma : -soma;
    }
    return saldo;
}

int DiasDoMes(int mes, int ano)
{
    if (mes == 2)
        return ano % 4 == 0 ? 29 : 28;
    return DiasDoMesSemBissexto(mes);
}

int DiasDoMesSemBissexto(int mes)
{
    switch (mes) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return 28;
    default:
        // Numbers outside 0 to 12 give 0 days; 0 itself gives 31.
        return mes >= 0 && mes <= 12 ? 31 : 0;
    }
}

qint64 ValorInventario(QSqlDatabase db, int empresa, int ano)
{
    return ValorInventarioAno(db, empresa, ano);
}

qint64 EstoqueInicial(QSqlDatabase db, int empresa, const ProgramaDemonstracoes& programa, int ano)
{
    // For 2023 this is the balance of group 1.1.4 accumulated up to 31/12/2022.
    return SaldoGrupoContas(db, empresa, programa, {std::nullopt, QDate(ano - 1, 12, 31)},
                            {1, 1, 4});
}
