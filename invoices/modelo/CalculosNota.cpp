#include "CalculosNota.h"

#include "core/numeros/Dinheiro.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A rate in ten-thousandths of a per cent, so rates such as 2,5 or 0,65 multiply exactly.
constexpr qint64 EscalaAliquota = 10000;

__int128 AliquotaEscalada(double aliquota)
{
    return std::llround(aliquota * EscalaAliquota);
}

} // namespace

Centavos DivideArredondando(__int128 a, __int128 b)
{
    const bool negativo = (a < 0) != (b < 0);
    const __int128 na = a < 0 ? -a : a, nb = b < 0 ? -b : b;
    const __int128 q = (2 * na + nb) / (2 * nb);
    return Centavos(negativo ? -q : q);
}

Centavos ValorProdutos(double quantidade, double preco)
{
    return CentavosDoProduto(quantidade, preco);
}

Centavos ValorFinalItem(double quantidade, double preco, Centavos desconto)
{
    return ValorProdutos(quantidade, preco) - desconto;
}

std::optional<RecusaPartilha> RecusaDosEncargos(const EncargosNota& e)
{
    if (e.desconto < 0 || e.frete < 0 || e.despesas < 0 || e.seguro < 0)
        return RecusaPartilha::EncargoNegativo;
    if (!e.temEncargos())
        return std::nullopt;
    const Centavos b = e.total ? *e.total - e.frete - e.despesas - e.seguro + e.desconto : 0;
    if (b <= 0)
        return RecusaPartilha::BaseNula;
    return std::nullopt;
}

namespace {

// What the stored items leave of a charge, split over the other items by their weights.
std::vector<qint64> PartesDoEncargo(Centavos encargo, Centavos guardado,
                                    const std::vector<__int128>& pesos)
{
    const Centavos resto = std::max<Centavos>(0, encargo - guardado);
    __int128 soma = 0;
    for (const __int128 p : pesos)
        soma += p;
    return soma == 0 ? CentavosEmPartesIguais(resto, pesos.size())
                     : CentavosRepartidos(resto, pesos, {});
}

} // namespace

QList<PartilhaItem> PartilhaEncargos(const EncargosNota& e, const QList<ItemAPartilhar>& itens)
{
    QList<PartilhaItem> r(itens.size());
    std::vector<qsizetype> livres;
    std::vector<__int128> porValor, porQuantidade;
    PartilhaItem guardado; // the stored items' shares, summed
    for (qsizetype k = 0; k < itens.size(); ++k) {
        const ItemAPartilhar& i = itens[k];
        if (const std::optional<PartilhaItem>& g = i.guardada) {
            r[k] = *g;
            guardado.desconto += g->desconto;
            guardado.frete += g->frete;
            guardado.despesas += g->despesas;
            guardado.seguro += g->seguro;
            guardado.freteBase += g->freteBase;
            guardado.despesasBase += g->despesasBase;
            guardado.seguroBase += g->seguroBase;
            continue;
        }
        livres.push_back(k);
        porValor.push_back(std::max<Centavos>(0, i.valor));
        const __int128 pq = ProdutoExato(i.quantidade, i.preco);
        porQuantidade.push_back(pq < 0 ? 0 : pq);
    }
    const bool descontoDaNota = e.desconto > 0;
    const std::vector<qint64> desconto =
        PartesDoEncargo(descontoDaNota ? e.desconto : 0, guardado.desconto, porValor);
    const std::vector<qint64> frete = PartesDoEncargo(e.frete, guardado.frete, porQuantidade),
                              despesas = PartesDoEncargo(e.despesas, guardado.despesas, porValor),
                              seguro = PartesDoEncargo(e.seguro, guardado.seguro, porValor),
                              freteBase =
                                  PartesDoEncargo(e.frete, guardado.freteBase, porQuantidade),
                              despesasBase =
                                  PartesDoEncargo(e.despesas, guardado.despesasBase, porQuantidade),
                              seguroBase =
                                  PartesDoEncargo(e.seguro, guardado.seguroBase, porQuantidade);
    for (size_t j = 0; j < livres.size(); ++j) {
        const ItemAPartilhar& i = itens[livres[j]];
        PartilhaItem& p = r[livres[j]];
        p.desconto = descontoDaNota ? desconto[j] : i.descontoProprio;
        p.valor = descontoDaNota ? i.valor - p.desconto : i.valor;
        p.frete = frete[j];
        p.despesas = despesas[j];
        p.seguro = seguro[j];
        p.freteBase = freteBase[j];
        p.despesasBase = despesasBase[j];
        p.seguroBase = seguroBase[j];
    }
    return r;
}

Centavos BaseProposta(const QString& tributo, const QString& base, const ItemParaTributo& item)
{
    if (base != QLatin1String("1"))
        return 0;
    if (tributo == QLatin1String("ICMS"))
        return item.valor + item.frete + item.despesas + item.seguro;
    if (tributo == QLatin1String("IPI"))
        return item.valor + item.desconto + item.seguro + item.despesas;
    if (tributo == QLatin1String("ISSQN"))
        return item.valor + item.desconto;
    return 0;
}

Centavos ValorDoTributo(Centavos base, Centavos reducao, double aliquota)
{
    return DivideArredondando(__int128(base - reducao) * AliquotaEscalada(aliquota),
                              100 * EscalaAliquota);
}

Centavos PisDaLinha(Centavos valorItem, Centavos totalPisNota)
{
    return totalPisNota == 0 ? 0 : ValorDoTributo(valorItem, 0, 0.65);
}

Centavos CofinsDaLinha(Centavos valorItem, Centavos totalCofinsNota)
{
    return totalCofinsNota == 0 ? 0 : ValorDoTributo(valorItem, 0, 3);
}

TotaisNota TotaisDaNota(const NotaFiscal& nota)
{
    TotaisNota t;
    QVector<std::pair<double, double>> produtos;
    for (const ItemNota& i : nota.itens)
        produtos.append({i.quantidade, i.preco});
    t.produtos = CentavosDaSomaDeProdutos(produtos);
    for (const TributoItem& tr : nota.tributos)
        t.contabil += tr.baseCalculo - tr.reducao + tr.valor;
    return t;
}

void RepartePorLinha(NotaFiscal& nota)
{
    const size_t n = size_t(nota.tributos.size());
    if (n == 0)
        return;
    const CabecalhoNota& c = nota.cabecalho;
    // The substituted ICMS and its base go to the ICMS rows, which the analytic summaries add
    // (an item's IPI row takes none); a note without ICMS rows spreads them over all its rows.
    std::vector<size_t> linhasIcms;
    for (size_t k = 0; k < n; ++k)
        if (nota.tributos[qsizetype(k)].tributo == QLatin1String("ICMS"))
            linhasIcms.push_back(k);
    if (linhasIcms.empty())
        for (size_t k = 0; k < n; ++k)
            linhasIcms.push_back(k);
    const std::vector<qint64> baseST = CentavosEmPartesIguais(c.baseIcmsST, linhasIcms.size()),
                              icmsST = CentavosEmPartesIguais(c.icmsST, linhasIcms.size());
    const std::vector<qint64> pisST = CentavosEmPartesIguais(c.pisST, n),
                              cofinsST = CentavosEmPartesIguais(c.cofinsST, n),
                              irRetido = CentavosEmPartesIguais(c.irRetido, n),
                              prevRetida = CentavosEmPartesIguais(c.prevRetida, n),
                              baseIRRF = CentavosEmPartesIguais(c.baseIRRF, n),
                              basePrevRetida = CentavosEmPartesIguais(c.basePrevRetida, n);
    for (size_t k = 0; k < n; ++k) {
        TributoItem& t = nota.tributos[qsizetype(k)];
        t.baseIcmsST = t.icmsST = t.vICMSST = 0;
        t.pisST = t.vPISST = pisST[k];
        t.cofinsST = t.vCOFINSST = cofinsST[k];
        t.irRetido = irRetido[k];
        t.prevRetida = prevRetida[k];
        t.baseIRRF = baseIRRF[k];
        t.basePrevRetida = basePrevRetida[k];
        // The contributions fall on the item's value, whatever its ICMS base: an item exempt
        // from ICMS keeps them.
        t.pis = PisDaLinha(t.valorFinalItem, c.totalPis);
        t.cofins = CofinsDaLinha(t.valorFinalItem, c.totalCofins);
    }
    for (size_t j = 0; j < linhasIcms.size(); ++j) {
        TributoItem& t = nota.tributos[qsizetype(linhasIcms[j])];
        t.baseIcmsST = baseST[j];
        t.icmsST = t.vICMSST = icmsST[j];
    }
}

bool CstSemImposto(const QString& tributo, const QString& cst)
{
    if (tributo == QStringLiteral("ICMS")) {
        static const QStringList icms{QStringLiteral("30"), QStringLiteral("40"),
                                      QStringLiteral("41"), QStringLiteral("50"),
                                      QStringLiteral("51"), QStringLiteral("60")};
        return cst.size() == 3 && icms.contains(cst.right(2));
    }
    if (tributo == QStringLiteral("IPI")) {
        static const QStringList ipi{
            QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"), QStringLiteral("05"),
            QStringLiteral("52"), QStringLiteral("53"), QStringLiteral("54"), QStringLiteral("55")};
        return (cst.size() == 2 || (cst.size() == 3 && cst.front() == u'0')) &&
               ipi.contains(cst.right(2));
    }
    return false;
}
