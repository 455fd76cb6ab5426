/*
 * Sums a company's revenue from ledger entries, from 1 January to the end of the given date's
 * month. The functions returning cents pass ReceitaDoGrupo the account group they want; the Soma
 * functions call them for the current company and connection and convert to currency units.
 */
#include "ReceitaAno.h"

#include "core/banco/ExecutaSQL.h"
#include "core/programa/EstadoPrograma.h"
#include "taxes/comum/Calendario.h"

namespace {

// The revenue of the group of plano rows that the condition (on the alias %1) selects.
qint64 ReceitaDoGrupo(QSqlDatabase db, int empresa, const QDate& data, const QString& grupo)
{
    const QDate inicio(data.year(), 1, 1);
    // The day of the date is ignored: 10/05/2023 covers 01/01 to 31/05/2023.
    const QDate fim(data.year(), data.month(), DiasDoMes(data.month(), data.year()));
    // Credits to the group add and debits subtract, so an entry with both sides inside it cancels
    // out. Closing entries are left out.
    const QString sql =
        QStringLiteral("SELECT SUM(CASE WHEN c.codigo IS NOT NULL THEN centavos(l.valor) "
                       "ELSE 0 END) - SUM(CASE WHEN d.codigo IS NOT NULL THEN "
                       "centavos(l.valor) ELSE 0 END) FROM lancamentos l "
                       "LEFT JOIN plano d ON d.codigo = l.codcdebito AND (%1) "
                       "LEFT JOIN plano c ON c.codigo = l.codccredito AND (%2) "
                       "WHERE l.codempresa = ? AND l.lancamento >= ? AND l.lancamento <= ? AND "
                       "l.encerramento = FALSE")
            .arg(grupo.arg(QStringLiteral("d")), grupo.arg(QStringLiteral("c")));
    // Without entries the SUM is null and reads as 0.
    return qint64(ValorSQL(db, sql, {empresa, inicio, fim}).toDouble());
}

} // namespace

qint64 ReceitaPrincipalAno(QSqlDatabase db, int empresa, const QDate& data)
{
    return ReceitaDoGrupo(db, empresa, data,
                          QStringLiteral("%1.idnivel1 = 3 AND %1.idnivel2 = 1 AND "
                                         "%1.idnivel3 IN (1, 2)"));
}

qint64 ReceitaGrupo313Ano(QSqlDatabase db, int empresa, const QDate& data)
{
    return ReceitaDoGrupo(
        db, empresa, data,
        QStringLiteral("%1.idnivel1 = 3 AND %1.idnivel2 = 1 AND %1.idnivel3 = 3"));
}

double SomaReceitaPrincipalAno(const QDate& data)
{
    // 12345 cents become 123.45.
    return double(ReceitaPrincipalAno(ConexaoBanco, CodEmpresaAtual, data)) / 100.0;
}

double SomaReceitaGrupo313Ano(const QDate& data)
{
    return double(ReceitaGrupo313Ano(ConexaoBanco, CodEmpresaAtual, data)) / 100.0;
}
