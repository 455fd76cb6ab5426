#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QtGlobal>
#include <tuple>

// A document as offices receive and issue them, drawn by GeradorDocumentos.h, with every figure
// worked out by hand from its own items: what the books and files must show of it, whatever the
// shape. Amounts in cents, rates in ten-thousandths of a per cent as the layout writes them (17 %
// is 170000, 0,6543 % is 6543), quantities and prices in ten-thousandths.

// A cent amount of an exact fraction n / d, halves away from zero (n, d >= 0).
inline qint64 CentavosArredondados(__int128 n, __int128 d)
{
    return qint64((2 * n + d) / (2 * d));
}

// The share of a rate in ten-thousandths of a per cent of a base in cents.
inline qint64 CentavosDaTaxa(qint64 base, qint64 taxa)
{
    return CentavosArredondados(__int128(base) * taxa, 1000000);
}

// A total split over weights in proportion, the parts adding to the total: each exact share
// rounded down, the cents left one each to the largest remainders (ties to the earlier part);
// equal parts where the weights add to zero.
inline QList<qint64> Repartidos(qint64 total, const QList<qint64>& pesos)
{
    __int128 soma = 0;
    for (const qint64 p : pesos)
        soma += p;
    QList<qint64> partes(pesos.size(), 0);
    QList<__int128> restos(pesos.size(), 0);
    qint64 dados = 0;
    for (qsizetype k = 0; k < pesos.size(); ++k) {
        const __int128 n = soma ? __int128(total) * pesos[k] : total;
        const __int128 d = soma ? soma : pesos.size();
        partes[k] = qint64(n / d);
        restos[k] = n % d;
        dados += partes[k];
    }
    for (qint64 sobra = total - dados; sobra > 0; --sobra) {
        qsizetype maior = 0;
        for (qsizetype k = 1; k < restos.size(); ++k)
            if (restos[k] > restos[maior])
                maior = k;
        ++partes[maior];
        restos[maior] = -1;
    }
    return partes;
}

struct ItemDocumento {
    QString produto, descricao, ncm;
    QString cfop;
    qint64 quantidade = 10000; // ten-thousandths
    qint64 preco = 0;          // ten-thousandths of a real
    qint64 valor = 0;          // vProd: quantity x price to the cent
    qint64 desconto = 0, frete = 0, seguro = 0, outras = 0;

    // ICMS: a CST of two digits, or a CSOSN of three (a supplier of the Simples Nacional).
    QString situacao = QStringLiteral("00");
    qint64 reducao = 0; // pRedBC (333300 is 33,33 %)
    qint64 aliquota = 0;
    qint64 baseIcms = 0, icms = 0;
    qint64 mvaSt = 0, aliquotaSt = 0, baseSt = 0, st = 0; // CST 90 with substitution

    // IPI: taxed (CST 50 of the issuer) or not taxed (53); none when cstIpi is empty.
    QString cstIpi;
    qint64 aliquotaIpi = 0, baseIpi = 0, ipi = 0;
    // The IPI the document states that a book takes no credit of: still in the operation's value.
    qint64 ipiSemCredito = 0;

    // PIS and COFINS at 0,65 % and 3 % of the value less the discount (CST 01); not taxed
    // (CST 07) otherwise.
    bool contribuicoes = false;
    qint64 baseContribuicoes = 0, pis = 0, cofins = 0;

    // ISS of a service at its rate on the value less the discount.
    qint64 aliquotaIss = 0, iss = 0;

    bool csosn() const { return situacao.size() == 3; }
    // What the ICMS base starts from: the value less the discount with the charges.
    qint64 baseDoItem() const { return valor - desconto + frete + seguro + outras; }
    // The item's share of the document: its value less its discount, its charges, its own ST
    // and IPI.
    qint64 operacao() const { return baseDoItem() + st + ipi + ipiSemCredito; }
    // The part of the base the reduction leaves untaxed.
    qint64 reduzida() const { return reducao > 0 ? baseDoItem() - baseIcms : 0; }
};

struct ParcelaDocumento {
    QDate vencimento;
    qint64 valor = 0;
};

struct DocumentoGerado {
    QString numero, serie = QStringLiteral("1"), modelo = QStringLiteral("55");
    QDate emissao;
    bool saida = true;
    QString emitente, destinatario, nomeDestinatario; // CNPJs
    QList<ItemDocumento> itens;
    // The payment: indPag 0 (cash), 1 (term, with its instalments); tPag 90 for none.
    int indPag = 0;
    QString tPag = QStringLiteral("01");
    QList<ParcelaDocumento> parcelas;
    // Cancelled after the import, in the invoice form, its entry reversed.
    bool cancelada = false;
    // A note of services (ISS), of model 01.
    bool servico = false;

    template <class F> qint64 soma(F f) const
    {
        qint64 s = 0;
        for (const ItemDocumento& i : itens)
            s += f(i);
        return s;
    }
    qint64 total() const
    {
        return soma([](const ItemDocumento& i) { return i.operacao(); });
    }
    qint64 mercadorias() const
    {
        return soma([](const ItemDocumento& i) { return i.valor; });
    }
    qint64 descontos() const
    {
        return soma([](const ItemDocumento& i) { return i.desconto; });
    }
    qint64 fretes() const
    {
        return soma([](const ItemDocumento& i) { return i.frete; });
    }
    qint64 seguros() const
    {
        return soma([](const ItemDocumento& i) { return i.seguro; });
    }
    qint64 outrasDespesas() const
    {
        return soma([](const ItemDocumento& i) { return i.outras; });
    }
    qint64 baseIcms() const
    {
        return soma([](const ItemDocumento& i) { return i.baseIcms; });
    }
    qint64 icms() const
    {
        return soma([](const ItemDocumento& i) { return i.icms; });
    }
    qint64 baseSt() const
    {
        return soma([](const ItemDocumento& i) { return i.baseSt; });
    }
    qint64 st() const
    {
        return soma([](const ItemDocumento& i) { return i.st; });
    }
    qint64 baseIpi() const
    {
        return soma([](const ItemDocumento& i) { return i.baseIpi; });
    }
    qint64 ipi() const
    {
        return soma([](const ItemDocumento& i) { return i.ipi; });
    }
    qint64 pis() const
    {
        return soma([](const ItemDocumento& i) { return i.pis; });
    }
    qint64 cofins() const
    {
        return soma([](const ItemDocumento& i) { return i.cofins; });
    }
    qint64 iss() const
    {
        return soma([](const ItemDocumento& i) { return i.iss; });
    }
};

// One C190 group of a document worked by hand: its items of one ICMS situation, CFOP and rate
// (an item without ICMS has the rate 0).
struct GrupoDocumento {
    qint64 operacao = 0, base = 0, icms = 0, baseSt = 0, st = 0, reduzida = 0, ipi = 0;
};
// The key of a group: the situation as the file writes it (origin and CST), the CFOP, the rate.
using ChaveGrupo = std::tuple<QString, QString, qint64>;

// The document's groups; situacao and cfop give each item's situation and CFOP as the books
// store them (a received note takes the ones of the import's complement).
template <class Situacao, class Cfop>
QMap<ChaveGrupo, GrupoDocumento> GruposDoDocumento(const DocumentoGerado& d, Situacao situacao,
                                                   Cfop cfop)
{
    QMap<ChaveGrupo, GrupoDocumento> grupos;
    for (const ItemDocumento& i : d.itens) {
        GrupoDocumento& g = grupos[{situacao(i), cfop(i), i.aliquota}];
        g.operacao += i.operacao();
        g.base += i.baseIcms;
        g.icms += i.icms;
        g.baseSt += i.baseSt;
        g.st += i.st;
        g.reduzida += i.reduzida();
        g.ipi += i.ipi;
    }
    return grupos;
}
