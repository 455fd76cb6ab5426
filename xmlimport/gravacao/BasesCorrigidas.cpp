#include "BasesCorrigidas.h"

#include "core/banco/ExecutaSQL.h"
#include "core/numeros/Dinheiro.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

QList<BaseCorrigida> BasesCorrigidasAAvisar(QSqlDatabase db)
{
    QSqlQuery q = ExecutaSQL(
        db, u"SELECT e.nome_empresa, c.NrDoc, c.DtEmissao, c.CdProduto, c.CdTributo, "
            "c.VlBaseCalculoAnterior, c.VlReduceAnterior, c.ValorTribAnterior, c.VlBaseCalculo, "
            "c.VlReduce, c.ValorTrib FROM BasesReduzidasCorrigidas c LEFT JOIN empresas e ON "
            "e.codigo_empresa = c.CodEmpresa WHERE c.Avisada = FALSE ORDER BY e.nome_empresa "
            "COLLATE portugues, "
            "c.CodEmpresa, c.DtEmissao, c.NrDoc, c.CdDoc, c.CdProduto, c.CdTributo, c.Migracao"_s);
    QList<BaseCorrigida> linhas;
    while (q.next()) {
        BaseCorrigida b;
        b.empresa = q.value(0).toString();
        b.nrDoc = q.value(1).toString();
        b.emissao = q.value(2).toDate();
        b.produto = q.value(3).toString();
        b.tributo = q.value(4).toString();
        b.baseAntes = CentavosDoDecimal(q.value(5).toDouble());
        b.reducaoAntes = CentavosDoDecimal(q.value(6).toDouble());
        b.valorAntes = CentavosDoDecimal(q.value(7).toDouble());
        b.base = CentavosDoDecimal(q.value(8).toDouble());
        b.reducao = CentavosDoDecimal(q.value(9).toDouble());
        b.valor = CentavosDoDecimal(q.value(10).toDouble());
        linhas << b;
    }
    return linhas;
}

void MarcaBasesCorrigidasAvisadas(QSqlDatabase db)
{
    ExecutaSQL(db, u"UPDATE BasesReduzidasCorrigidas SET Avisada = TRUE WHERE Avisada = FALSE"_s);
}
