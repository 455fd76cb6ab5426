#include "CreditosAno.h"

#include "core/banco/ExecutaSQL.h"

#include <QDate>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

bool GrupoContas::contem(const std::array<int, 5>& conta) const
{
    for (int i = 0; i < 5; ++i)
        if (niveis[i] != -1 && niveis[i] != conta[i])
            return false;
    return !soLancamento || conta[4] != 0;
}

qint64 CreditosAno::soma(const ClasseContas& classe, int primeiro, int ultimo) const
{
    qint64 total = 0;
    for (const Credito& c : creditos_) {
        if (c.mes < primeiro || c.mes > ultimo)
            continue;
        for (const GrupoContas& grupo : classe) {
            if (grupo.contem(c.niveis)) {
                total += c.centavos;
                break;
            }
        }
    }
    return total;
}

qint64 CreditosAno::ganhoAtivo(int primeiro, int ultimo) const
{
    qint64 total = 0;
    for (const VendaBem& v : bens_.vendas)
        if (v.mes() >= primeiro && v.mes() <= ultimo)
            total += v.ganho();
    return total;
}

CreditosAno LeCreditosAno(QSqlDatabase db, int empresa, int ano)
{
    QSqlQuery q =
        ExecutaSQL(db,
                   u"SELECT N1, N2, N3, N4, N5, mes, SUM(c) FROM (SELECT p.N1, p.N2, p.N3, p.N4, "
                   "p.N5, MONTH(l.lancamento) AS mes, centavos(l.valor) AS c "
                   "FROM lancamentos l INNER JOIN planoLPSS p ON p.Codigo = l.codccredito "
                   "WHERE l.codempresa = ? AND l.LP = TRUE AND p.N1 = 3 "
                   "AND l.lancamento >= ? AND l.lancamento <= ?) x "
                   "GROUP BY N1, N2, N3, N4, N5, mes"_s,
                   {empresa, QDate(ano, 1, 1), QDate(ano, 12, 31)});
    QVector<CreditosAno::Credito> creditos;
    while (q.next()) {
        CreditosAno::Credito c;
        for (int i = 0; i < 5; ++i)
            c.niveis[i] = q.value(i).toInt();
        c.mes = q.value(5).toInt();
        c.centavos = qint64(std::llround(q.value(6).toDouble()));
        creditos << c;
    }
    q.finish();
    return CreditosAno(ano, std::move(creditos), LeBensVendidos(db, empresa, ano));
}
