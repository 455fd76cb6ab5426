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
    return somaDe(classe, primeiro, ultimo, false);
}

qint64 CreditosAno::somaSemDocumento(const ClasseContas& classe, int primeiro, int ultimo) const
{
    return somaDe(classe, primeiro, ultimo, true);
}

qint64 CreditosAno::somaDe(const ClasseContas& classe, int primeiro, int ultimo,
                           bool soSemDocumento) const
{
    qint64 total = 0;
    for (const Credito& c : creditos_) {
        if (c.mes < primeiro || c.mes > ultimo || (soSemDocumento && !c.semDocumento))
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

qint64 CreditosAno::baixasAtivo(int primeiro, int ultimo) const
{
    qint64 total = 0;
    for (int mes = std::max(primeiro, 1); mes <= std::min(ultimo, 12); ++mes)
        total += baixas_[mes - 1];
    return total;
}

CreditosAno LeCreditosAno(QSqlDatabase db, int empresa, int ano)
{
    // An entry belongs to a document when a note of the company names it (CodNotaSS_LP).
    QSqlQuery q = ExecutaSQL(
        db,
        u"SELECT N1, N2, N3, N4, N5, mes, semdoc, SUM(c) FROM (SELECT p.N1, p.N2, p.N3, p.N4, "
        "p.N5, MONTH(l.lancamento) AS mes, CASE WHEN EXISTS (SELECT 1 FROM CLFNotasFiscais n "
        "WHERE n.CodEmpresa = l.codempresa AND n.CodNotaSS_LP = l.codigo) THEN 0 ELSE 1 END AS "
        "semdoc, centavos(l.valor) AS c "
        "FROM lancamentos l INNER JOIN planoLPSS p ON p.Codigo = l.codccredito "
        "WHERE l.codempresa = ? AND l.LP = TRUE AND p.N1 = 3 "
        "AND l.lancamento >= ? AND l.lancamento <= ?) x "
        "GROUP BY N1, N2, N3, N4, N5, mes, semdoc"_s,
        {empresa, QDate(ano, 1, 1), QDate(ano, 12, 31)});
    QVector<CreditosAno::Credito> creditos;
    while (q.next()) {
        CreditosAno::Credito c;
        for (int i = 0; i < 5; ++i)
            c.niveis[i] = q.value(i).toInt();
        c.mes = q.value(5).toInt();
        c.semDocumento = q.value(6).toInt() == 1;
        c.centavos = qint64(std::llround(q.value(7).toDouble()));
        creditos << c;
    }
    // The account of the book value of the fixed assets sold, debited and credited.
    const QString baixas =
        u"SELECT MONTH(l.lancamento), %1SUM(centavos(l.valor)) FROM lancamentos l INNER JOIN "
        "planoLPSS p ON p.Codigo = l.%2 WHERE l.codempresa = ? AND l.LP = TRUE AND "
        "(l.encerramento IS NULL OR l.encerramento = FALSE) AND p.N1 = 5 AND p.N2 = 1 AND p.N3 = 1 "
        "AND p.N4 = 1 AND p.N5 = 1 "
        "AND l.lancamento >= ? AND l.lancamento <= ? GROUP BY MONTH(l.lancamento)"_s;
    std::array<qint64, 12> porMes{};
    QSqlQuery b = ExecutaSQL(db,
                             baixas.arg(QString(), u"codcdebito"_s) + u" UNION ALL "_s +
                                 baixas.arg(u"-"_s, u"codccredito"_s),
                             {empresa, QDate(ano, 1, 1), QDate(ano, 12, 31), empresa,
                              QDate(ano, 1, 1), QDate(ano, 12, 31)});
    while (b.next()) {
        const int mes = b.value(0).toInt();
        if (mes >= 1 && mes <= 12)
            porMes[mes - 1] += qint64(std::llround(b.value(1).toDouble()));
    }
    return CreditosAno(ano, std::move(creditos), porMes);
}
