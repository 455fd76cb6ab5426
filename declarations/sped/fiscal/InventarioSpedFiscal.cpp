/*
 * Turns a year's rows of the table inventario into block H: one H005 with the total, then an H010
 * for each item kept. Values are summed in whole cents, and the codes of the items that remain go
 * to the collector, which is why GeraSpedFiscal calls this before it builds block 0.
 */
#include "BlocosSpedFiscal.h"
#include "core/banco/ExecutaSQL.h"
#include "core/numeros/Decimal15.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

QList<LinhaSped> BlocoHInventario(QSqlDatabase db, int empresa, int ano, ColetorBloco0& coletor,
                                  EscritorArquivo& e)
{
    QSqlQuery q = ExecutaSQL(
        db,
        u"SELECT i.CodProduto, i.quantidade, i.valor, i.descricao, (SELECT MIN(p.CdUnidade) "
        u"FROM CInProduto p WHERE p.CodEmpresa = i.codempresa AND p.CdProduto = i.CodProduto) "
        u"FROM inventario i WHERE i.codempresa = ? AND i.ano = ? ORDER BY i.codigo"_s,
        {empresa, ano});
    QList<LinhaSped> itens;
    qint64 total = 0;
    while (q.next()) {
        const QString produto = q.value(0).toString();
        const double quantidade = q.value(1).toDouble(), valor = q.value(2).toDouble();
        // Each item is rounded before it is added, so the H005 total is the exact sum of the H010
        // values: 1.5 x 2.25 = 3.375 becomes 338 cents.
        const qint64 centavos =
            InteiroArredondado(quantidade * valor, 2, MeioArredondamento::LongeDoZero);
        // The closing's "no stock" row names no product and is worth nothing: no item.
        if (produto.trimmed().isEmpty() && centavos == 0)
            continue;
        const DocumentoArquivo documento{u"inventário"_s, QString::number(ano), produto};
        const QString unidade = q.value(4).toString();
        // The unit is empty when the company has no such product; the item is reported and stays
        // out of the total too.
        if (unidade.isEmpty()) {
            e.falha(u"H010"_s, u"UNID"_s, produto, u"produto sem cadastro na empresa"_s, documento);
            continue;
        }
        total += centavos;
        itens << LinhaSped{u"H010"_s,
                           {produto, unidade, quantidade, valor, Reais(centavos), u"0"_s, QString(),
                            q.value(3).toString(), u"4.1.1.1.7"_s, Reais(centavos)},
                           documento};
    }
    // An inventory declared as zero has its total and no items.
    if (total == 0)
        itens.clear();
    // Done after the list may have been cleared, so a zero inventory brings no product or unit
    // into block 0.
    for (const LinhaSped& l : itens) {
        coletor.usaItem(l.valores.at(0).toString());
        coletor.usaUnidade(l.valores.at(1).toString());
    }
    return QList<LinhaSped>{{u"H005"_s, {QDate(ano, 12, 31), Reais(total), u"01"_s}}} + itens;
}
