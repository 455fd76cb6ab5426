#include "BlocosContribuicoes.h"
#include "ItensContribuicoes.h"
#include "core/interface/mod_Formatacao.h"
#include "core/numeros/Dinheiro.h"

#include <QMap>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QVariant R(qint64 centavos)
{
    return ReaisContribuicoes(centavos);
}

bool Emitida(const DocumentoSped& d)
{
    return d.indicadorES == u"S"_s;
}

// The electronic exits the file sums by product (C180), from their items alone.
const QStringList ModelosPorProduto{u"55"_s, u"65"_s};

// The ICMS or IPI of a row: the tax the document states on it.
qint64 Imposto(const TributoDocumentoSped& t)
{
    return CentavosDoDecimal(t.valor);
}

// The contribution fields of a line (CST, base, rate, quantity base and rate, value) and its
// part in block M.
QVariantList CamposContribuicao(const ParteContribuicao& parte, qint64 aliquota)
{
    const bool comAliquota = parte.cst != u"70"_s;
    return {parte.cst,  R(parte.base), comAliquota ? AliquotaPercentual(aliquota) : 0.0,
            QVariant(), QVariant(),    R(parte.valor)};
}

struct Contexto {
    const DocumentosSped& d;
    ColetorBloco0& coletor;
    ApuracaoContribuicoes& a;
    EscritorArquivo& e;

    const ProdutoSped* produto(const QString& codigo, const QString& registro,
                               const DocumentoArquivo& documento) const
    {
        auto i = d.produtos.constFind(codigo);
        if (i == d.produtos.cend()) {
            e.falha(registro, u"COD_ITEM"_s, codigo, u"produto sem cadastro na empresa"_s,
                    documento);
            return nullptr;
        }
        return &i.value();
    }
};

// The C170 line of an item and its PIS and COFINS parts; `vlItem` and `vlDesc` take its VL_ITEM
// and VL_DESC.
LinhaSped LinhaC170(const Contexto& c, const DocumentoSped& doc, const ItemContribuicoes& i,
                    qint64 descontoServico, qint64& vlItem, qint64& vlDesc)
{
    const TributoDocumentoSped& v = i.valores();
    const ProdutoSped* produto = c.produto(v.produto, u"C170"_s, DocumentoDe(doc));
    c.coletor.usaItem(v.produto);
    if (produto)
        c.coletor.usaUnidade(produto->unidade);
    const bool servico = !i.mercadoria();
    const qint64 valor = ValorItemContribuicao(v, u"C170"_s, u"VL_ITEM"_s, doc, c.e);
    const ParteContribuicao pis = c.a.pis.parte(
        CstContribuicao(doc, v.cstPis, doc.pis), valor,
        BaseContribuicao(v, QualContribuicao::Pis, u"C170"_s, u"VL_BC_PIS"_s, doc, c.e));
    const ParteContribuicao cofins = c.a.cofins.parte(
        CstContribuicao(doc, v.cstCofins, doc.cofins), valor,
        BaseContribuicao(v, QualContribuicao::Cofins, u"C170"_s, u"VL_BC_COFINS"_s, doc, c.e));

    // NUM_ITEM: the item's own number in the document.
    QVariantList l{doc.numeroDoItem(*i.item), v.produto, produto ? produto->descricao : QString(),
                   i.item->quantidade, produto ? produto->unidade : QString()};
    if (servico) {
        // The row's value is after the note's discount; VL_ITEM is the value before it, beside
        // the line's share of the discount in VL_DESC, as the goods lines and A170 write them.
        vlItem = valor + descontoServico;
        vlDesc = descontoServico;
        l << R(vlItem) << R(descontoServico) << u"0"_s << u"041"_s << v.cfop << QString() << 0.0
          << 0.0 << 0.0 << QVariant() << QVariant() << QVariant() << QVariant() << QVariant()
          << QVariant() << QVariant() << QVariant() << QVariant();
    } else {
        const TributoDocumentoSped* icms = i.icms;
        const TributoDocumentoSped* ipi = i.ipi;
        // The item's value before its discount, as both SPED files write it, with the discount
        // beside it: VL_ITEM less VL_DESC is the value the base is taken after.
        // (A missing VlFinalItem is named by ValorItemContribuicao.)
        const qint64 desconto = doc.valorDoItem(v).value_or(valor) - valor;
        vlItem = valor + desconto;
        vlDesc = desconto;
        l << R(vlItem) << R(desconto) << u"0"_s << (icms ? icms->cst : QString()) << v.cfop
          << QString();
        if (icms) {
            // The base the item's ICMS was worked on, in either direction, beside its rate and tax.
            l << R(CentavosDoDecimal(icms->base - icms->reducao)) << icms->aliquota
              << R(Imposto(*icms));
        } else {
            l << QVariant() << QVariant() << QVariant();
        }
        l << QVariant() << QVariant() << QVariant();
        if (ipi)
            l << u"0"_s << ipi->cst.right(2) << QVariant()
              << R(CentavosDoDecimal(ipi->base - ipi->reducao)) << ipi->aliquota
              << R(Imposto(*ipi));
        else
            l << QVariant() << QVariant() << QVariant() << QVariant() << QVariant() << QVariant();
    }
    l << CamposContribuicao(pis, AliquotaPis) << CamposContribuicao(cofins, AliquotaCofins)
      << QVariant();
    return {u"C170"_s, l, DocumentoDe(doc)};
}

QList<LinhaSped> LinhasC100(const Contexto& c, const DocumentoSped& doc)
{
    const DocumentoArquivo documento = DocumentoDe(doc);
    if (doc.cancelado()) {
        QVariantList curta{u"1"_s,
                           u"0"_s,
                           QString(),
                           doc.especie,
                           doc.situacao,
                           doc.serie.left(3).trimmed(),
                           doc.nrDoc.left(9).trimmed()};
        curta << QVariantList(21);
        return {{u"C100"_s, curta, documento}};
    }
    const QList<ItemContribuicoes> itens = ItensContribuicoes(doc, u"C170"_s, c.e);
    bool mercadorias = false;
    for (const ItemContribuicoes& i : itens)
        mercadorias = mercadorias || i.mercadoria();
    QList<const ItemContribuicoes*> linhas;
    for (const ItemContribuicoes& i : itens)
        if (i.mercadoria() == mercadorias)
            linhas << &i;
    if (linhas.isEmpty())
        return {};

    // The header's discount over the service lines by their values; VL_DESC of a goods note is
    // the sum of its lines' (its items' discounts, as SPED Fiscal's C100 reads them).
    const qint64 descontoNota =
        doc.desconto > 0 ? CentavosDe(doc.desconto, u"C100"_s, u"VL_DESC"_s, doc, c.e) : 0;
    QList<const TributoDocumentoSped*> valores;
    for (const ItemContribuicoes* i : std::as_const(linhas))
        valores << &i->valores();
    const std::vector<qint64> descontos = doc.partesDoDesconto(descontoNota, valores);
    QList<LinhaSped> c170;
    // VL_MERC: the goods' value, the sum of the C170 lines' VL_ITEM.
    qint64 pis = 0, cofins = 0, mercadoria = 0, desconto = 0;
    for (qsizetype n = 0; n < linhas.size(); ++n) {
        const ApuracaoContribuicoes antes = c.a;
        qint64 vlItem = 0, vlDesc = 0;
        c170 << LinhaC170(c, doc, *linhas.at(n), descontos[size_t(n)], vlItem, vlDesc);
        mercadoria += vlItem;
        desconto += vlDesc;
        pis += c.a.pis.valor - antes.pis.valor;
        cofins += c.a.cofins.valor - antes.cofins.valor;
    }

    qint64 baseIcms = 0, icms = 0, ipi = 0;
    for (const TributoDocumentoSped& t : doc.tributos) {
        if (t.tributo == u"ICMS"_s) {
            if (t.indicadorBase == u"1"_s) {
                baseIcms += CentavosDoDecimal(t.base - t.reducao);
                icms += CentavosDoDecimal(t.valor);
            }
        } else if (t.tributo == u"IPI"_s && t.indicadorBase == u"1"_s) {
            ipi += CentavosDoDecimal(t.valor);
        }
    }
    const bool entrada = doc.indicadorES == u"E"_s;
    const QString participante = entrada ? doc.emitente : doc.destinatario;
    c.coletor.usaParticipante(participante);
    const qint64 valor = ValorDoLancamento(doc, u"C100"_s, c.e);
    QVariantList l{entrada ? u"0"_s : u"1"_s,
                   entrada ? u"1"_s : u"0"_s,
                   participante,
                   doc.especie,
                   mercadorias ? doc.situacao : u"00"_s,
                   doc.serie,
                   doc.nrDoc,
                   QVariant(),
                   doc.dtEmissao,
                   doc.dtEntrada,
                   R(valor),
                   doc.indicadorPagamento(),
                   R(desconto),
                   QVariant(),
                   R(mercadorias ? mercadoria : valor),
                   doc.fretes.isEmpty()
                       ? QVariant()
                       : QVariant(doc.fretes.first().tipoFrete.value_or(QString())),
                   doc.frete,
                   doc.seguro,
                   doc.despesas,
                   R(baseIcms),
                   R(icms),
                   doc.baseIcmsST,
                   doc.icmsST,
                   ipi > 0 ? R(ipi) : QVariant(),
                   R(pis),
                   R(cofins),
                   doc.pisST,
                   doc.cofinsST};
    return QList<LinhaSped>{{u"C100"_s, l, documento}} + c170;
}

// One C181 (PIS) or C185 (COFINS) line per CST and CFOP of a product's exit items.
struct GrupoC18x {
    qint64 item = 0, base = 0, desconto = 0;
};

// The exits of the electronic notes (model 55) and of the electronic consumer notes (model
// 65), one C180 per model and product.
QList<LinhaSped> LinhasC180(const Contexto& c, const PedidoSpedContribuicoes& p)
{
    struct Produto {
        qint64 total = 0;
        QMap<QPair<QString, QString>, GrupoC18x> pis, cofins;
        DocumentoArquivo documento;
    };
    QMap<QPair<QString, QString>, Produto> produtos; // by model and product
    for (const DocumentoSped& doc : c.d.documentos) {
        if ((doc.especie != u"55"_s && doc.especie != u"65"_s) || doc.cancelado())
            continue;
        for (const ItemContribuicoes& i : ItensContribuicoes(doc, u"C180"_s, c.e)) {
            const TributoDocumentoSped& v = i.valores();
            if (v.indicadorES != u"S"_s)
                continue;
            Produto& pr = produtos[{doc.especie, v.produto}];
            pr.documento = DocumentoDe(doc);
            // VL_TOT_ITEM adds the items' VL_ITEM, as its C181 and its C185 lines do: each
            // item's value before its discount.
            const qint64 item = CentavosDe(v.valorFinal, u"C180"_s, u"VL_TOT_ITEM"_s, doc, c.e);
            const qint64 antes = doc.valorDoItem(v).value_or(item);
            const qint64 desconto = antes - item;
            pr.total += antes;
            for (auto [grupos, cst, valor, qual, registro, campo] :
                 {std::tuple{&pr.pis, &v.cstPis, v.pis, QualContribuicao::Pis, u"C181"_s,
                             u"VL_BC_PIS"_s},
                  std::tuple{&pr.cofins, &v.cstCofins, v.cofins, QualContribuicao::Cofins,
                             u"C185"_s, u"VL_BC_COFINS"_s}}) {
                GrupoC18x& g = (*grupos)[{CstContribuicao(doc, *cst, valor), v.cfop}];
                g.item += item;
                g.base += BaseContribuicao(v, qual, registro, campo, doc, c.e);
                g.desconto += desconto;
            }
        }
    }
    QList<LinhaSped> linhas;
    for (auto pr = produtos.cbegin(); pr != produtos.cend(); ++pr) {
        const auto& [modelo, codigo] = pr.key();
        const ProdutoSped* produto = c.produto(codigo, u"C180"_s, pr->documento);
        if (!produto)
            continue;
        c.coletor.usaItem(codigo);
        linhas << LinhaSped{u"C180"_s,
                            {modelo, p.inicio, p.fim, codigo, SoDigitos(produto->ncm).right(8),
                             QString(), R(pr->total)}};
        for (const auto& [registro, grupos, soma] :
             {std::tuple{u"C181"_s, &pr->pis, &c.a.pis},
              std::tuple{u"C185"_s, &pr->cofins, &c.a.cofins}}) {
            for (auto g = grupos->cbegin(); g != grupos->cend(); ++g) {
                const ParteContribuicao parte = soma->parte(g.key().first, g->item, g->base);
                // VL_ITEM before the discount (the items' values are net of it), so that
                // VL_ITEM less VL_DESC is the revenue after it, taxed or not (M400 adds it).
                linhas << LinhaSped{registro,
                                    {parte.cst, g.key().second, R(g->item + g->desconto),
                                     R(g->desconto), R(parte.base),
                                     AliquotaPercentual(soma->aliquota), QVariant(), QVariant(),
                                     R(parte.valor), QVariant()}};
            }
        }
    }
    return linhas;
}

QList<LinhaSped> LinhasC380(const Contexto& c, const PedidoSpedContribuicoes& p)
{
    QList<const DocumentoSped*> notas;
    for (const DocumentoSped& doc : c.d.documentos)
        if ((doc.especie == u"02"_s || doc.especie == u"2D"_s) && doc.indicadorES == u"S"_s)
            notas << &doc;
    if (notas.isEmpty())
        return {};
    OrdenaPorNumero(notas);
    qint64 valor = 0, cancelado = 0;
    // The items' values by CST and product.
    QMap<QPair<QString, QString>, qint64> pis, cofins;
    for (const DocumentoSped* doc : notas) {
        if (doc->cancelado()) {
            cancelado += doc->valorLancamento ? CentavosDoDecimal(*doc->valorLancamento) : 0;
            continue;
        }
        valor += ValorDoLancamento(*doc, u"C380"_s, c.e);
        for (const ItemContribuicoes& i : ItensContribuicoes(*doc, u"C381"_s, c.e)) {
            const TributoDocumentoSped& v = i.valores();
            const qint64 base = ValorItemContribuicao(v, u"C381"_s, u"VL_ITEM"_s, *doc, c.e);
            pis[{CstContribuicao(*doc, v.cstPis, v.pis), v.produto}] += base;
            cofins[{CstContribuicao(*doc, v.cstCofins, v.cofins), v.produto}] += base;
        }
    }
    QList<LinhaSped> linhas{{u"C380"_s,
                             {u"02"_s, p.inicio, p.fim, notas.first()->nrDoc, notas.last()->nrDoc,
                              R(valor), R(cancelado)}}};
    for (const auto& [registro, bases, soma] :
         {std::tuple{u"C381"_s, &pis, &c.a.pis}, std::tuple{u"C385"_s, &cofins, &c.a.cofins}}) {
        for (auto b = bases->cbegin(); b != bases->cend(); ++b) {
            const auto& [cst, produto] = b.key();
            c.coletor.usaItem(produto);
            const ParteContribuicao parte = soma->parte(cst, b.value(), b.value());
            linhas << LinhaSped{registro,
                                {cst, produto, R(parte.item), R(parte.base),
                                 AliquotaPercentual(soma->aliquota), QVariant(), QVariant(),
                                 R(parte.valor), QVariant()}};
        }
    }
    return linhas;
}

} // namespace

QList<LinhaSped> BlocoCContribuicoes(const DocumentosSped& d, const PedidoSpedContribuicoes& p,
                                     ColetorBloco0& coletor, ApuracaoContribuicoes& a,
                                     EscritorArquivo& e)
{
    const Contexto c{d, coletor, a, e};
    QList<LinhaSped> linhas;
    for (const DocumentoSped& doc : d.documentos) {
        const bool c100 =
            doc.especie == u"01"_s || doc.especie == u"1B"_s || doc.especie == u"04"_s;
        // A note whose header was saved without items has nothing the block can write: it is
        // named in the file's notice.
        if ((c100 || (Emitida(doc) && ModelosPorProduto.contains(doc.especie))) &&
            !doc.cancelado() && doc.tributos.isEmpty())
            e.aviso(AvisoDocumentoSemItens(DocumentoDe(doc)));
        else if (c100)
            linhas << LinhasC100(c, doc);
    }
    linhas << LinhasC180(c, p);
    linhas << LinhasC380(c, p);
    return linhas;
}
