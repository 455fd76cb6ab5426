#include "banco/ExecutaSQL.h"
#include "sped/familia/NaturezaContaSped.h"
#include "sped/fiscal/BlocosSpedFiscal.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

QList<LinhaSped> LinhasE111(const QString& uf, const ApuracaoIcmsDigitada& d)
{
    QList<LinhaSped> linhas;
    for (const auto& [valor, sufixo] :
         {std::pair{d.outrosDebitos, u"009999"_s}, std::pair{d.estornoCreditos, u"019999"_s},
          std::pair{d.outrosCreditos, u"029999"_s}, std::pair{d.estornoDebitos, u"039999"_s}})
        if (valor != 0)
            linhas << LinhaSped{u"E111"_s, {uf + sufixo, QString(), Reais(valor)}};
    return linhas;
}

QList<LinhaSped> Linhas0500(QSqlDatabase db, int empresa, const QDate& inicio, Programa programa,
                            bool servicos, bool semFins)
{
    const bool tervano = programa == Programa::Tervano;
    QStringList marcas;
    if (servicos)
        marcas << (tervano ? u"SSSERV"_s : u"LPSERV"_s);
    if (semFins)
        marcas << (tervano ? u"SSSF"_s : u"LPSF"_s);
    if (marcas.isEmpty())
        marcas << (tervano ? u"SS"_s : u"LP"_s);
    QSqlQuery q = ExecutaSQL(db,
                             u"SELECT N1, N2, N3, N4, N5, Codigo, Descricao FROM planoLPSS WHERE "
                             u"codempresa = ? OR (codempresa = 0 AND "_s +
                                 marcas.join(u" = TRUE AND "_s) +
                                 u" = TRUE) ORDER BY N1, N2, N3, N4, N5, Codigo"_s,
                             {empresa});
    QList<LinhaSped> linhas;
    while (q.next()) {
        QString nivel;
        for (int i = 0; i < 5; ++i)
            nivel += q.value(i).toString();
        linhas << LinhaSped{u"0500"_s,
                            {inicio, NaturezaContaSped(q.value(0).toInt(), q.value(1).toInt()),
                             q.value(4).toInt() != 0 ? u"A"_s : u"S"_s, nivel.left(5),
                             q.value(5).toString(), q.value(6).toString()}};
    }
    return linhas;
}
