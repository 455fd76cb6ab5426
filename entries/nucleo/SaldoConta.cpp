/*
 * Computes an account's balance in the database as whole cents; the two shorter forms supply the
 * current company and program and divide by 100.
 */
#include "SaldoConta.h"

#include "Regime.h"
#include "core/banco/ExecutaSQL.h"
#include "core/programa/EstadoPrograma.h"

using namespace Qt::StringLiterals;

qint64 SaldoContaAteDataCentavos(QSqlDatabase db, int empresa, const QString& regime,
                                 const QDate& data, int conta)
{
    // The account is bound three times, in placeholder order. With 100.00 debited and 30.00
    // credited to it, the sum is 10000 - 3000 = 7000.
    const QString sql =
        u"SELECT SUM(CASE WHEN codcdebito = ? THEN centavos(valor) ELSE -centavos(valor) "
        "END) FROM lancamentos WHERE lancamento <= ? AND (codcdebito = ? OR codccredito = ?) AND "
        "codempresa = ? AND "_s +
        FiltroRegime(regime);
    return qint64(ValorSQL(db, sql, {conta, data, conta, conta, empresa}).toDouble());
}

double SaldoContaAteData(const QDate& data, int conta)
{
    return double(SaldoContaAteDataCentavos(ConexaoBanco, CodEmpresaAtual, RegimeLancamentos(),
                                            data, conta)) /
           100.0;
}

double CalculaSaldoConta(const QDate& data, int conta)
{
    return SaldoContaAteData(data, conta);
}
