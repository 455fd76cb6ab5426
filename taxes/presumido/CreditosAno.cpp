#include "CreditosAno.h"

#include "core/banco/ExecutaSQL.h"

#include <QDate>
#include <QMap>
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
    for (const VendaAtivo& v : vendas_)
        if (v.mes >= primeiro && v.mes <= ultimo)
            total += std::max<qint64>(0, v.preco - std::max<qint64>(0, v.baixa));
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
    // The sales of fixed assets and the book values written off, debited and credited, by date
    // and document number.
    const QString ativo =
        u"SELECT %1 AS tipo, l.lancamento, l.no_doc, %2SUM(centavos(l.valor)) FROM lancamentos l "
        "INNER JOIN planoLPSS p ON p.Codigo = l.%3 WHERE l.codempresa = ? AND l.LP = TRUE AND "
        "(l.encerramento IS NULL OR l.encerramento = FALSE) AND p.N1 = %4 AND p.N2 = %5 AND "
        "p.N3 = 1 AND p.N4 = 1 AND p.N5 = 1 AND l.lancamento >= ? AND l.lancamento <= ? "
        "GROUP BY l.lancamento, l.no_doc"_s;
    const QVariantList periodo{empresa, QDate(ano, 1, 1), QDate(ano, 12, 31)};
    QSqlQuery b = ExecutaSQL(
        db,
        ativo.arg(u"0"_s, QString(), u"codccredito"_s, u"3"_s, u"4"_s) + u" UNION ALL "_s +
            ativo.arg(u"1"_s, QString(), u"codcdebito"_s, u"5"_s, u"1"_s) + u" UNION ALL "_s +
            ativo.arg(u"1"_s, u"-"_s, u"codccredito"_s, u"5"_s, u"1"_s),
        periodo + periodo + periodo);
    // A sale and its write-offs meet under one key: the document number, or the date of an
    // entry without one.
    QMap<QString, CreditosAno::VendaAtivo> porChave;
    QMap<QString, qint64> baixas;
    while (b.next()) {
        const QDate data = b.value(1).toDate();
        const QString documento = b.value(2).toString().trimmed();
        const QString chave =
            documento.isEmpty() ? u"D"_s + data.toString(Qt::ISODate) : u"N"_s + documento;
        const qint64 centavos = qint64(std::llround(b.value(3).toDouble()));
        if (b.value(0).toInt() == 0) {
            CreditosAno::VendaAtivo& v = porChave[chave];
            v.mes = v.preco == 0 ? data.month() : std::min(v.mes, data.month());
            v.preco += centavos;
        } else {
            baixas[chave] += centavos;
        }
    }
    QVector<CreditosAno::VendaAtivo> vendas;
    for (auto i = porChave.begin(); i != porChave.end(); ++i) {
        i->baixa = baixas.value(i.key());
        vendas << *i;
    }
    return CreditosAno(ano, std::move(creditos), std::move(vendas));
}
