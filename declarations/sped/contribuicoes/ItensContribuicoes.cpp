/*
 * Gathers a document's tax rows into one entry per item and derives from them the cents, bases and
 * CSTs of the contribution lines. The entries hold pointers into the DocumentoSped, so they are
 * valid only while that document lives and its lists stay unchanged. Bad data is reported to the
 * writer and the work goes on, with zero in place of an amount that cannot be read.
 */
#include "ItensContribuicoes.h"

#include "core/numeros/Dinheiro.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

const TributoDocumentoSped& ItemContribuicoes::valores() const
{
    if (icms)
        return *icms;
    if (ipi)
        return *ipi;
    if (outro)
        return *outro;
    // Needs at least one ISSQN row when the other three are null. The entries of
    // ItensContribuicoes meet this, as each has at least one row.
    return *issqn.first();
}

QList<ItemContribuicoes> ItensContribuicoes(const DocumentoSped& d, const QString& registro,
                                            EscritorArquivo& e)
{
    // One slot per item of the document, so that t.item is the index; a slot whose item stays null
    // had no tax row and is left out at the end.
    QList<ItemContribuicoes> itens(d.itens.size());
    for (const TributoDocumentoSped& t : d.tributos) {
        if (t.item < 0 || t.item >= itens.size()) {
            e.falha(registro, u"COD_ITEM"_s, t.produto, u"imposto de um item ausente da nota"_s,
                    DocumentoDe(d));
            continue;
        }
        ItemContribuicoes& i = itens[t.item];
        i.item = &d.itens.at(t.item);
        // Every ISSQN row is kept. A second ICMS or IPI row of an item goes to outro if that is
        // free, else it is dropped.
        if (t.tributo == u"ISSQN"_s)
            i.issqn << &t;
        else if (t.tributo == u"ICMS"_s && !i.icms)
            i.icms = &t;
        else if (t.tributo == u"IPI"_s && !i.ipi)
            i.ipi = &t;
        else if (!i.outro)
            i.outro = &t;
    }
    QList<ItemContribuicoes> comTributos;
    for (const ItemContribuicoes& i : itens)
        if (i.item)
            comTributos << i;
    return comTributos;
}

DocumentoArquivo DocumentoDe(const DocumentoSped& d)
{
    return {d.especie, d.serie, d.nrDoc, d.dtEmissao};
}

qint64 CentavosDe(double valor, const QString& registro, const QString& campo,
                  const DocumentoSped& d, EscritorArquivo& e)
{
    if (std::isnan(valor)) {
        e.falha(registro, campo, {}, u"valor vazio"_s, DocumentoDe(d));
        return 0;
    }
    return CentavosDoDecimal(valor);
}

qint64 ValorItemContribuicao(const TributoDocumentoSped& t, const QString& registro,
                             const QString& campo, const DocumentoSped& d, EscritorArquivo& e)
{
    return CentavosDe(t.valorFinal, registro, campo, d, e);
}

qint64 BaseContribuicao(const TributoDocumentoSped& t, QualContribuicao c, const QString& registro,
                        const QString& campo, const DocumentoSped& d, EscritorArquivo& e)
{
    const double declarada = c == QualContribuicao::Pis ? t.basePis : t.baseCofins;
    // A stated base of zero counts as stated; only NaN goes on to the item's value.
    if (!std::isnan(declarada))
        return CentavosDoDecimal(declarada);
    // Without a stated base: the item's value with its own freight, insurance and other charges.
    qint64 encargos = 0;
    // An empty charge counts as zero without a failure: value 100.00, freight 10.00, no insurance
    // and 2.50 of other charges give 11250 cents.
    for (const double encargo : {t.frete, t.seguro, t.despesas})
        encargos += std::isnan(encargo) ? 0 : CentavosDoDecimal(encargo);
    return ValorItemContribuicao(t, registro, campo, d, e) + encargos;
}

QString CstContribuicao(const DocumentoSped& d, const QString& cstDaNota,
                        std::optional<double> contribuicao)
{
    if (d.indicadorES != u"S"_s)
        return u"70"_s;
    const QString cst = cstDaNota.trimmed();
    if (cst == u"01"_s || cst == u"49"_s || CstSemContribuicao(cst))
        return cst;
    // An absent contribution gives "01", as does a NaN, which compares as different from zero;
    // only an exact zero gives "07".
    return !contribuicao || *contribuicao != 0 ? u"01"_s : u"07"_s;
}

qint64 ValorDoLancamento(const DocumentoSped& d, const QString& registro, EscritorArquivo& e)
{
    if (!d.valorLancamento) {
        e.falha(registro, u"VL_DOC"_s, QString::number(d.codLancamento),
                u"lançamento da nota não encontrado"_s, DocumentoDe(d));
        return 0;
    }
    return CentavosDe(*d.valorLancamento, registro, u"VL_DOC"_s, d, e);
}

void OrdenaPorNumero(QList<const DocumentoSped*>& notas)
{
    std::stable_sort(notas.begin(), notas.end(),
                     [](const DocumentoSped* a, const DocumentoSped* b) {
                         // Number 9 comes before 10. A number that is not numeric converts to 0
                         // and goes first, and equal numbers keep their reading order.
                         return a->nrDoc.trimmed().toLongLong() < b->nrDoc.trimmed().toLongLong();
                     });
}
