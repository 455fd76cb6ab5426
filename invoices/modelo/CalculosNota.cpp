/*
 * Does a note's arithmetic: item values, taxes, totals, and the sharing of amounts over items and
 * tax rows. PartilhaEncargos spreads the charges over the items and RepartePorLinha the header's
 * amounts over the tax rows; both hand one amount at a time to a local helper that reaches the
 * field through a member pointer. RecusaDosEncargos is a separate check that PartilhaEncargos does
 * not call. The public functions return their results, except RepartePorLinha, which changes the
 * note it is given.
 */
#include "CalculosNota.h"

#include "core/numeros/Dinheiro.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace {

// A rate in ten-thousandths of a per cent, so rates such as 2,5 or 0,65 multiply exactly.
constexpr qint64 EscalaAliquota = 10000;

__int128 AliquotaEscalada(double aliquota)
{
    // Rounding takes out the double's error: 0,65 becomes 6500 and 2,5 becomes 25000. Decimals
    // past the fourth are rounded away.
    return std::llround(aliquota * EscalaAliquota);
}

} // namespace

Centavos DivideArredondando(__int128 a, __int128 b)
{
    const bool negativo = (a < 0) != (b < 0);
    const __int128 na = a < 0 ? -a : a, nb = b < 0 ? -b : b;
    // Adding half the divisor before the truncating division rounds the magnitude, and the sign
    // returns after it: -5 ÷ 2 gives (10 + 2) / 4 = 3, so -3.
    const __int128 q = (2 * na + nb) / (2 * nb);
    return Centavos(negativo ? -q : q);
}

Centavos ValorProdutos(double quantidade, double preco)
{
    return CentavosDoProduto(quantidade, preco);
}

Centavos ValorFinalItem(double quantidade, double preco, Centavos desconto)
{
    // The result is not held at zero: a discount above the product gives a negative value.
    return ValorProdutos(quantidade, preco) - desconto;
}

std::optional<RecusaPartilha> RecusaDosEncargos(const EncargosNota& e)
{
    if (e.desconto < 0 || e.frete < 0 || e.despesas < 0 || e.seguro < 0)
        return RecusaPartilha::EncargoNegativo;
    if (!e.temEncargos())
        return std::nullopt;
    // A missing total counts as base 0 and is refused as BaseNula. With a total of 100,00, freight
    // 10,00 and discount 5,00 the base is 95,00.
    const Centavos b = e.total ? *e.total - e.frete - e.despesas - e.seguro + e.desconto : 0;
    if (b <= 0)
        return RecusaPartilha::BaseNula;
    return std::nullopt;
}

namespace {

// One charge over the items: the stored ones keep their part while `mantem` (the charge is as
// stored), and the others share what those leave by their weights, alike where the weights are
// all zero.
void ReparteEncargo(Centavos encargo, bool mantem, Centavos PartilhaItem::*campo,
                    const QList<ItemAPartilhar>& itens, const std::vector<__int128>& pesos,
                    QList<PartilhaItem>& r)
{
    Centavos guardado = 0;
    std::vector<qsizetype> livres;
    std::vector<__int128> pesosLivres;
    __int128 soma = 0;
    for (qsizetype k = 0; k < itens.size(); ++k) {
        if (mantem && itens[k].guardada) {
            // The leading * opens the optional before .* picks the field, as in
            // (*guardada).*campo.
            r[k].*campo = *itens[k].guardada.*campo;
            guardado += r[k].*campo;
            continue;
        }
        livres.push_back(k);
        pesosLivres.push_back(pesos[size_t(k)]);
        soma += pesos[size_t(k)];
    }
    // Stored parts above the charge leave 0 to share, not a negative amount. A charge of 10,00
    // with 6,00 kept leaves 4,00, which weights 3 and 1 split into 3,00 and 1,00.
    const Centavos resto = std::max<Centavos>(0, encargo - guardado);
    const std::vector<qint64> partes = soma == 0 ? CentavosEmPartesIguais(resto, livres.size())
                                                 : CentavosRepartidos(resto, pesosLivres, {});
    for (size_t j = 0; j < livres.size(); ++j)
        r[livres[j]].*campo = partes[j];
}

} // namespace

QList<PartilhaItem> PartilhaEncargos(const EncargosNota& e, const QList<ItemAPartilhar>& itens,
                                     const std::optional<EncargosNota>& guardados)
{
    QList<PartilhaItem> r(itens.size());
    std::vector<__int128> porValor, porQuantidade;
    for (const ItemAPartilhar& i : itens) {
        // Negative weights are raised to 0; ReparteEncargo relies on this to read a zero sum as no
        // item having weight.
        porValor.push_back(std::max<Centavos>(0, i.valor));
        const __int128 pq = ProdutoExato(i.quantidade, i.preco);
        porQuantidade.push_back(pq < 0 ? 0 : pq);
    }
    const auto mantem = [&guardados, &e](Centavos EncargosNota::*encargo) {
        return !guardados || *guardados.*encargo == e.*encargo;
    };
    const bool descontoMantido = mantem(&EncargosNota::desconto);
    const bool descontoDaNota = e.desconto > 0;
    // With no note discount the amount handed over is 0, so items that keep nothing get 0 here and
    // their own discount in the last loop.
    ReparteEncargo(descontoDaNota ? e.desconto : 0, descontoMantido, &PartilhaItem::desconto, itens,
                   porValor, r);
    // The weights travel as pointers so that the tuples do not copy the vectors. Each charge is
    // split twice, as the share and its base field each have their own stored parts and, except
    // for freight, their own weights.
    for (const auto& [encargo, campo, base, pesos] :
         {std::tuple{&EncargosNota::frete, &PartilhaItem::frete, &PartilhaItem::freteBase,
                     &porQuantidade},
          std::tuple{&EncargosNota::despesas, &PartilhaItem::despesas, &PartilhaItem::despesasBase,
                     &porValor},
          std::tuple{&EncargosNota::seguro, &PartilhaItem::seguro, &PartilhaItem::seguroBase,
                     &porValor}}) {
        ReparteEncargo(e.*encargo, mantem(encargo), campo, itens, *pesos, r);
        ReparteEncargo(e.*encargo, mantem(encargo), base, itens, porQuantidade, r);
    }
    for (qsizetype k = 0; k < itens.size(); ++k) {
        const ItemAPartilhar& i = itens[k];
        PartilhaItem& p = r[k];
        // A stored item under an unchanged discount takes its stored value, and the continue keeps
        // its discount from being rewritten below.
        if (descontoMantido && i.guardada) {
            p.valor = i.guardada->valor;
            continue;
        }
        if (!descontoDaNota)
            p.desconto = i.descontoProprio;
        p.valor = descontoDaNota ? i.valor - p.desconto : i.valor;
    }
    return r;
}

Centavos BaseProposta(const QString& tributo, const QString& base, const ItemParaTributo& item)
{
    if (base != QLatin1String("1"))
        return 0;
    // ICMS leaves the discount out of its sum while IPI and ISSQN add it: a value of 95,00 with a
    // discount of 5,00 and no charges proposes 95,00 for ICMS and 100,00 for the other two.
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
    // The product is formed in 128 bits and rounded once. 100,00 less 20,00 at 18 %: 8000 × 180000
    // / 1000000 = 1440, or 14,40.
    return DivideArredondando(__int128(base - reducao) * AliquotaEscalada(aliquota),
                              100 * EscalaAliquota);
}

Centavos PisDaLinha(Centavos valorItem, Centavos totalPisNota)
{
    // The note's total only switches the tax on; its amount does not enter the result. An item of
    // 200,00 gives 1,30.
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
    // The pairs are collected first so that the sum is rounded once: three items of 1 × 0,005 come
    // to 0,015 and give 0,02, where rounding each would give 0,03.
    for (const ItemNota& i : nota.itens)
        produtos.append({i.quantidade, i.preco});
    t.produtos = CentavosDaSomaDeProdutos(produtos);
    for (const TributoItem& tr : nota.tributos)
        t.contabil += tr.baseCalculo - tr.reducao + tr.valor;
    return t;
}

std::optional<Centavos> FaltaParaOTotal(const NotaFiscal& nota)
{
    const CabecalhoNota& c = nota.cabecalho;
    if (!c.temTotal)
        return std::nullopt;
    Centavos descontos = 0, ipi = 0;
    for (const ItemNota& i : nota.itens)
        descontos += i.desconto;
    for (const TributoItem& t : nota.tributos)
        if (t.tributo == QLatin1String("IPI"))
            ipi += t.valor;
    if (c.desconto > 0)
        descontos = c.desconto;
    // A total of 110,00 against goods of 100,00, discount 5,00 and freight 10,00: 105,00 is
    // accounted for, so 5,00 is returned.
    return c.totalNota - (TotaisDaNota(nota).produtos - descontos + c.frete + c.despAcessorias +
                          c.seguro + ipi + c.icmsST);
}

namespace {

// A header amount over its rows: rows whose own parts add to it keep them; otherwise it is shared
// by the one split, weighted by the rows' own parts, or by their items' values where the rows
// hold none, or alike where the items have no value either. A shared part goes to `espelho` too.
void ReparteNasLinhas(QList<TributoItem>& tributos, const std::vector<size_t>& linhas,
                      Centavos cabecalho, Centavos TributoItem::*campo,
                      Centavos TributoItem::*espelho = nullptr)
{
    // linhas holds indices into tributos and must not be empty; RepartePorLinha sees to that by
    // returning early without rows and by falling back to all of them.
    std::vector<__int128> proprias, valores;
    Centavos soma = 0;
    for (const size_t k : linhas) {
        const TributoItem& t = tributos[qsizetype(k)];
        soma += t.*campo;
        proprias.push_back(std::max<Centavos>(0, t.*campo));
        valores.push_back(std::max<Centavos>(0, t.valorFinalItem));
    }
    // Equal sums leave the rows, and espelho too, as they stand. The sum takes the parts with
    // their signs, while the weights are raised to 0.
    if (soma != cabecalho) {
        const auto pesa = [](const std::vector<__int128>& p) {
            return std::any_of(p.cbegin(), p.cend(), [](__int128 v) { return v != 0; });
        };
        const std::vector<qint64> partes =
            pesa(proprias)  ? CentavosRepartidos(cabecalho, proprias, {})
            : pesa(valores) ? CentavosRepartidos(cabecalho, valores, {})
                            : CentavosEmPartesIguais(cabecalho, linhas.size());
        for (size_t j = 0; j < linhas.size(); ++j) {
            TributoItem& t = tributos[qsizetype(linhas[j])];
            t.*campo = partes[j];
            if (espelho)
                t.*espelho = partes[j];
        }
    }
}

} // namespace

void RepartePorLinha(NotaFiscal& nota)
{
    const size_t n = size_t(nota.tributos.size());
    if (n == 0)
        return;
    const CabecalhoNota& c = nota.cabecalho;
    // The substituted ICMS and its base go to the ICMS rows, which the analytic summaries add
    // (an item's IPI row takes none); a note without ICMS rows spreads them over all its rows.
    std::vector<size_t> linhasIcms, todas;
    for (size_t k = 0; k < n; ++k) {
        todas.push_back(k);
        if (nota.tributos[qsizetype(k)].tributo == QLatin1String("ICMS"))
            linhasIcms.push_back(k);
    }
    if (linhasIcms.empty())
        linhasIcms = todas;
    else
        for (size_t k = 0; k < n; ++k)
            if (nota.tributos[qsizetype(k)].tributo != QLatin1String("ICMS")) {
                // The ICMS split below does not reach these rows, so amounts left here would count
                // on top of the header's.
                TributoItem& t = nota.tributos[qsizetype(k)];
                t.baseIcmsST = t.icmsST = t.vICMSST = 0;
            }
    QList<TributoItem>& r = nota.tributos;
    ReparteNasLinhas(r, linhasIcms, c.baseIcmsST, &TributoItem::baseIcmsST);
    // vICMSST is compared with the header and gives the weights; icmsST only receives a copy of a
    // new share.
    ReparteNasLinhas(r, linhasIcms, c.icmsST, &TributoItem::vICMSST, &TributoItem::icmsST);
    ReparteNasLinhas(r, todas, c.pisST, &TributoItem::vPISST, &TributoItem::pisST);
    ReparteNasLinhas(r, todas, c.cofinsST, &TributoItem::vCOFINSST, &TributoItem::cofinsST);
    ReparteNasLinhas(r, todas, c.irRetido, &TributoItem::irRetido);
    ReparteNasLinhas(r, todas, c.prevRetida, &TributoItem::prevRetida);
    ReparteNasLinhas(r, todas, c.baseIRRF, &TributoItem::baseIRRF);
    ReparteNasLinhas(r, todas, c.basePrevRetida, &TributoItem::basePrevRetida);
    for (TributoItem& t : r) {
        // The contributions fall on the item's value, whatever its ICMS base: an item exempt
        // from ICMS keeps them.
        t.pis = PisDaLinha(t.valorFinalItem, c.totalPis);
        t.cofins = CofinsDaLinha(t.valorFinalItem, c.totalCofins);
    }
}

bool CstSemImposto(const QString& tributo, const QString& cst)
{
    if (tributo == QStringLiteral("ICMS")) {
        static const QStringList icms{QStringLiteral("30"), QStringLiteral("40"),
                                      QStringLiteral("41"), QStringLiteral("50"),
                                      QStringLiteral("51"), QStringLiteral("60")};
        // The origin digit is required: "060" passes and "60" does not.
        return cst.size() == 3 && icms.contains(cst.right(2));
    }
    if (tributo == QStringLiteral("IPI")) {
        static const QStringList ipi{
            QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"), QStringLiteral("05"),
            QStringLiteral("52"), QStringLiteral("53"), QStringLiteral("54"), QStringLiteral("55")};
        // The third digit is optional but must be a leading 0: "52" and "052" pass, "152" does
        // not.
        return (cst.size() == 2 || (cst.size() == 3 && cst.front() == u'0')) &&
               ipi.contains(cst.right(2));
    }
    return false;
}
