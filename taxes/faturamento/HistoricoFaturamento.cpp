#include "faturamento/HistoricoFaturamento.h"

#include "banco/ExecutaSQL.h"
#include "banco/Recordset.h"
#include "banco/Transacao.h"
#include "comum/Arredondamento.h"
#include "comum/Calendario.h"
#include "programa/Centavos.h"

QVector<FaturamentoMes> LeFaturamentoAnterior(QSqlDatabase db, int empresa)
{
    Recordset rs;
    rs.open(db,
            QStringLiteral("SELECT Data, RecBruta FROM HistFatSS WHERE CodEmpresa = ? ORDER BY "
                           "Data"),
            {empresa});
    QVector<FaturamentoMes> meses;
    for (; !rs.eof(); rs.moveNext()) {
        const QDate data = rs.field(0).toDate();
        meses << FaturamentoMes{data.month(), data.year(), Centavos(rs.field(1).toDouble())};
    }
    return meses;
}

void GravaFaturamentoAnterior(QSqlDatabase db, int empresa, const QVector<FaturamentoMes>& meses)
{
    Transacao transacao(db);
    ExecutaComando(db, QStringLiteral("DELETE FROM HistFatSS WHERE CodEmpresa = ?"), {empresa});
    for (const FaturamentoMes& m : meses)
        ExecutaComando(
            db,
            QStringLiteral("INSERT INTO HistFatSS (CodEmpresa, Data, RecBruta) VALUES "
                           "(?, ?, ?)"),
            {empresa, QDate(m.ano, m.mes, DiasDoMes(m.mes, m.ano)), double(m.valor) / 100.0});
    transacao.confirma();
}

int MesesEmAtividade(const QDate& inicio, int atual)
{
    const QDate primeiro = inicio.year() < atual - 1 ? QDate(atual - 1, 1, 1) : inicio;
    return 12 * (atual - 1 - primeiro.year()) + 12 - primeiro.month() + 1;
}

qint64 FaturamentoAnualizado(const QVector<FaturamentoMes>& meses)
{
    const qsizetype tomados = std::min<qsizetype>(12, meses.size());
    if (tomados == 0)
        return 0;
    qint64 soma = 0;
    for (qsizetype i = meses.size() - tomados; i < meses.size(); ++i)
        soma += meses[i].valor;
    return InteiroArredondado(double(soma) / double(tomados) * 12.0, 0);
}
