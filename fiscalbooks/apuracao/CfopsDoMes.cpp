#include "CfopsDoMes.h"

#include "core/banco/ExecutaSQL.h"
#include "core/banco/LeituraInstantanea.h"

#include <set>

using namespace Qt::StringLiterals;

QList<QPair<QString, QString>> CfopsDoMes(QSqlDatabase db, int empresa,
                                          const QString& estabelecimento, const QString& direcao,
                                          int mes, int ano)
{
    const LeituraInstantanea instantaneo(db);
    FiltroLivroFiscal f;
    f.empresa = empresa;
    f.estabelecimento = estabelecimento;
    f.inicio = QDate(ano, mes, 1);
    f.fim = f.inicio.addMonths(1).addDays(-1);
    f.direcao = direcao;
    std::set<QString> codigos;
    for (const LinhaFiscal& l : LeLinhasFiscais(db, f).linhas)
        if (!l.cfop.isEmpty())
            codigos.insert(l.cfop);
    QList<QPair<QString, QString>> cfops;
    for (const QString& c : codigos)
        cfops.append(
            {c, ValorSQL(db, u"SELECT descricao FROM cfop WHERE codigo = ?"_s, {c}).toString()});
    return cfops;
}
