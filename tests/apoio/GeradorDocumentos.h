#pragma once

#include "tests/apoio/DocumentoGerado.h"
#include "tests/apoio/SementeTeste.h"

#include <QStringList>
#include <algorithm>

// A month of the documents an industry of Santa Catarina issues and receives, drawn from a seed:
// 1 to the profile's largest number of items a note (most of them few, some many), products
// repeated over items, quantities and prices of four decimals, discounts, freight, insurance and
// other charges on some items, ICMS of every situation a batch takes (taxed, reduced bases,
// exempt, not taxed, CST 90 with ICMS-ST on some items; a supplier of the Simples Nacional by its
// CSOSN), IPI taxed or not on some items, PIS and COFINS on the sales, paid in cash, in
// instalments or not at all, some sales cancelled afterwards.
struct PerfilGerador {
    int ano = 2024, mes = 3;
    QString cnpjEmpresa = QStringLiteral("11222333000181");
    int saidas = 8, entradas = 6;
    int itensMaximos = 12;
    int itensDeUmaNota = 0; // > 0: notasGrandes more sales of exactly this many items
    int notasGrandes = 1;
    int canceladasPorCento = 12;
};

struct MesGerado {
    QList<DocumentoGerado> saidas, entradas, servicos;
};

// A CNPJ of that root (8 digits) and branch (4) with its check digits.
inline QString CnpjComDigitos(const QString& doze)
{
    QString cnpj = doze;
    for (const QList<int>& pesos : {QList<int>{5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2},
                                    QList<int>{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}}) {
        int soma = 0;
        for (int k = 0; k < pesos.size(); ++k)
            soma += (cnpj[k].unicode() - '0') * pesos[k];
        const int resto = soma % 11;
        cnpj += QString::number(resto < 2 ? 0 : 11 - resto);
    }
    return cnpj;
}

namespace gerador {

inline const QStringList& Ncms()
{
    static const QStringList n{QStringLiteral("94036000"), QStringLiteral("84713012"),
                               QStringLiteral("73181500"), QStringLiteral("39269090"),
                               QStringLiteral("48201000"), QStringLiteral("19059090")};
    return n;
}

// The item's ICMS, IPI and contributions, from its value and charges.
inline void Tributa(Sorteio& s, ItemDocumento& i, bool saida)
{
    const qint64 base = i.baseDoItem();
    if (s.chance(30)) {
        i.cstIpi = QStringLiteral("50");
        i.aliquotaIpi = s.um<qint64>({50000, 100000, 150000, 6543, 32500});
        i.baseIpi = i.valor;
        i.ipi = CentavosDaTaxa(i.baseIpi, i.aliquotaIpi);
    } else if (s.chance(25)) {
        i.cstIpi = QStringLiteral("53");
    }
    const int sorte = int(s.entre(1, 100));
    if (saida)
        i.situacao = sorte <= 45   ? QStringLiteral("00")
                     : sorte <= 65 ? QStringLiteral("20")
                     : sorte <= 75 ? QStringLiteral("40")
                     : sorte <= 80 ? QStringLiteral("41")
                                   : QStringLiteral("90");
    else
        i.situacao = sorte <= 30   ? QStringLiteral("00")
                     : sorte <= 40 ? QStringLiteral("20")
                     : sorte <= 60 ? QStringLiteral("90")
                     : sorte <= 85 ? QStringLiteral("102")
                                   : QStringLiteral("900");
    const bool tributado =
        i.situacao == QStringLiteral("00") || i.situacao == QStringLiteral("20") ||
        i.situacao == QStringLiteral("90") || i.situacao == QStringLiteral("900");
    if (tributado) {
        i.aliquota = s.um<qint64>({70000, 120000, 170000, 170000, 180000, 250000, 175000});
        i.baseIcms = base;
        if (i.situacao == QStringLiteral("20")) {
            i.reducao = s.um<qint64>({333300, 411765, 611100, 294100});
            i.baseIcms = CentavosArredondados(__int128(base) * (1000000 - i.reducao), 1000000);
        }
        i.icms = CentavosDaTaxa(i.baseIcms, i.aliquota);
    }
    if (i.situacao == QStringLiteral("90") && s.chance(65)) {
        i.mvaSt = s.um<qint64>({300000, 400000, 557000});
        i.aliquotaSt = std::max<qint64>(i.aliquota, 170000);
        i.baseSt = CentavosArredondados(__int128(base + i.ipi) * (1000000 + i.mvaSt), 1000000);
        i.st = std::max<qint64>(CentavosDaTaxa(i.baseSt, i.aliquotaSt) - i.icms, 1);
    }
    if (saida) {
        i.contribuicoes = true;
        i.baseContribuicoes = i.valor - i.desconto;
        i.pis = CentavosDaTaxa(i.baseContribuicoes, 6500);
        i.cofins = CentavosDaTaxa(i.baseContribuicoes, 30000);
    }
}

inline ItemDocumento Item(Sorteio& s, bool saida)
{
    ItemDocumento i;
    const int produto = int(s.entre(1, 40));
    i.produto = (saida ? QStringLiteral("V") : QStringLiteral("C")) +
                QString::number(produto).rightJustified(3, u'0');
    i.descricao = (saida ? QStringLiteral("PRODUTO ") : QStringLiteral("INSUMO ")) + i.produto;
    i.ncm = Ncms()[produto % Ncms().size()];
    i.cfop = saida ? (produto % 3 == 0 ? QStringLiteral("5101") : QStringLiteral("5102"))
                   : QStringLiteral("5102");
    i.quantidade = s.chance(60) ? s.entre(1, 20) * 10000 : s.entre(1, 200000);
    i.preco = s.chance(50) ? s.entre(100, 300000) * 100 : s.entre(10000, 30000000);
    // No value at an exact half cent: the issuer's rounding of one would be its own choice.
    if ((__int128(i.quantidade) * i.preco) % 1000000 == 500000)
        ++i.preco;
    i.valor = std::max<qint64>(CentavosArredondados(__int128(i.quantidade) * i.preco, 1000000), 1);
    if (s.chance(30) && i.valor >= 20)
        i.desconto = s.entre(1, i.valor / 10);
    if (s.chance(25))
        i.frete = s.entre(1, std::max<qint64>(1, i.valor / 20));
    if (s.chance(15))
        i.seguro = s.entre(1, std::max<qint64>(1, i.valor / 50));
    if (s.chance(15))
        i.outras = s.entre(1, std::max<qint64>(1, i.valor / 40));
    Tributa(s, i, saida);
    return i;
}

// The payment of a document: cash, instalments (their amounts adding to the total) or none.
inline void Pagamento(Sorteio& s, DocumentoGerado& d)
{
    const int sorte = int(s.entre(1, 100));
    if (sorte <= 40)
        return;
    if (sorte <= 85) {
        d.indPag = 1;
        d.tPag = QStringLiteral("15");
        const int n = int(s.entre(1, 4));
        const qint64 total = d.total();
        for (int k = 0; k < n; ++k)
            d.parcelas << ParcelaDocumento{d.emissao.addDays(30 * (k + 1)),
                                           total / n + (k == 0 ? total % n : 0)};
        return;
    }
    d.indPag = 0;
    d.tPag = QStringLiteral("90");
}

// n distinct products of 1 to de, in the order drawn: the invoice form takes a product once.
inline QList<int> Distintos(Sorteio& s, int n, int de)
{
    QList<int> todos;
    for (int k = 1; k <= de; ++k)
        todos << k;
    for (int k = 0; k < n; ++k)
        std::swap(todos[k], todos[s.entre(k, de - 1)]);
    return todos.mid(0, n);
}

inline int NumeroDeItens(Sorteio& s, int maximo)
{
    if (maximo <= 1)
        return 1;
    if (s.chance(70))
        return int(s.entre(1, std::min(maximo, 4)));
    return int(s.entre(1, maximo));
}

// A note's header: its direction, number, day and parties.
inline DocumentoGerado Cabecalho(bool saida, const QString& numero, QDate dia,
                                 const QString& emitente, const QString& destinatario)
{
    DocumentoGerado d;
    d.saida = saida;
    d.numero = numero;
    d.emissao = dia;
    d.emitente = emitente;
    d.destinatario = destinatario;
    return d;
}

} // namespace gerador

// The month drawn from the seed.
inline MesGerado GeraMes(quint64 semente, const PerfilGerador& p = {})
{
    Sorteio s(semente);
    MesGerado m;
    QStringList clientes, fornecedores;
    for (int k = 0; k < 4; ++k) {
        clientes << CnpjComDigitos(QString::number(s.entre(10000000, 99999999)) +
                                   QStringLiteral("0001"));
        fornecedores << CnpjComDigitos(QString::number(s.entre(10000000, 99999999)) +
                                       QStringLiteral("0001"));
    }
    const auto documento = [&](bool saida, int numero, int itens) {
        const QDate dia(p.ano, p.mes, int(s.entre(1, 28)));
        const int parceiro = int(s.entre(0, 3));
        DocumentoGerado d = gerador::Cabecalho(saida, QString::number(numero), dia,
                                               saida ? p.cnpjEmpresa : fornecedores[parceiro],
                                               saida ? clientes[parceiro] : p.cnpjEmpresa);
        d.nomeDestinatario =
            saida ? QStringLiteral("CLIENTE %1").arg(parceiro + 1) : QStringLiteral("EMPRESA");
        for (int k = 0; k < itens; ++k)
            d.itens << gerador::Item(s, saida);
        gerador::Pagamento(s, d);
        return d;
    };
    for (int k = 0; k < p.saidas; ++k) {
        m.saidas << documento(true, 1001 + k, gerador::NumeroDeItens(s, p.itensMaximos));
        m.saidas.last().cancelada = k > 0 && s.chance(p.canceladasPorCento);
    }
    for (int k = 0; p.itensDeUmaNota > 0 && k < p.notasGrandes; ++k)
        m.saidas << documento(true, 1001 + p.saidas + k, p.itensDeUmaNota);
    for (int k = 0; k < p.entradas; ++k)
        m.entradas << documento(false, 5001 + k, gerador::NumeroDeItens(s, p.itensMaximos));
    return m;
}

// A purchase a bookkeeper types in the invoice form from the supplier's note: 1 to 6 items of
// distinct products, quantity and price, the note's discount, freight, insurance and other charges
// typed in its header and shared over the items as the form shares them, each item's ICMS taxed,
// reduced or exempt at its rate on the base the charges give.
inline DocumentoGerado GeraCompraDigitada(quint64 semente, const QString& numero, QDate dia,
                                          const QString& emitente, const QString& destinatario)
{
    Sorteio s(semente ^ 0x5eed0f0f5eedULL);
    DocumentoGerado d = gerador::Cabecalho(false, numero, dia, emitente, destinatario);
    const int itens = int(s.entre(1, 6));
    const QList<int> produtos = gerador::Distintos(s, itens, 9);
    QList<qint64> pesos;
    for (int k = 0; k < itens; ++k) {
        ItemDocumento i;
        const int produto = produtos[k];
        i.produto = QStringLiteral("D%1").arg(produto);
        i.descricao = QStringLiteral("MATERIAL D%1").arg(produto);
        i.ncm = gerador::Ncms()[produto % gerador::Ncms().size()];
        i.quantidade = s.chance(60) ? s.entre(1, 20) * 10000 : s.entre(1, 200000);
        i.preco = s.chance(50) ? s.entre(100, 300000) * 100 : s.entre(10000, 30000000);
        if ((__int128(i.quantidade) * i.preco) % 1000000 == 500000)
            ++i.preco;
        i.valor =
            std::max<qint64>(CentavosArredondados(__int128(i.quantidade) * i.preco, 1000000), 1);
        pesos << i.valor;
        d.itens << i;
    }
    const qint64 mercadorias = d.mercadorias();
    const auto encargo = [&](int porCento, qint64 divisor) {
        return s.chance(porCento) ? s.entre(1, std::max<qint64>(1, mercadorias / divisor)) : 0;
    };
    // The discount by the items' values; the freight, insurance and other charges that form
    // the ICMS base by price x quantity as it stands.
    QList<qint64> exatos;
    for (const ItemDocumento& i : d.itens)
        exatos << i.quantidade * i.preco;
    const QList<qint64> descontos = Repartidos(encargo(40, 10), pesos),
                        fretes = Repartidos(encargo(50, 20), exatos),
                        seguros = Repartidos(encargo(25, 50), exatos),
                        outras = Repartidos(encargo(25, 40), exatos);
    for (int k = 0; k < itens; ++k) {
        ItemDocumento& i = d.itens[k];
        i.desconto = descontos[k];
        i.frete = fretes[k];
        i.seguro = seguros[k];
        i.outras = outras[k];
        i.cfop = QStringLiteral("1102");
        const int sorte = int(s.entre(1, 100));
        i.situacao = sorte <= 60   ? QStringLiteral("00")
                     : sorte <= 85 ? QStringLiteral("20")
                                   : QStringLiteral("40");
        if (i.situacao == QStringLiteral("40"))
            continue;
        i.aliquota = s.um<qint64>({70000, 120000, 170000, 180000});
        i.baseIcms = i.baseDoItem();
        if (i.situacao == QStringLiteral("20")) {
            i.reducao = s.um<qint64>({333300, 411765});
            i.baseIcms =
                CentavosArredondados(__int128(i.baseDoItem()) * (1000000 - i.reducao), 1000000);
        }
        i.icms = CentavosDaTaxa(i.baseIcms, i.aliquota);
    }
    return d;
}

// Services the company renders, typed in the invoice form: 1 to 3 items, each at an ISS rate of
// four decimals on its value, a discount of the note's on some.
inline DocumentoGerado GeraServicoDigitado(quint64 semente, const QString& numero, QDate dia,
                                           const QString& emitente, const QString& destinatario)
{
    Sorteio s(semente ^ 0x155155155ULL);
    DocumentoGerado d = gerador::Cabecalho(true, numero, dia, emitente, destinatario);
    d.servico = true;
    d.modelo = QStringLiteral("01");
    const int itens = int(s.entre(1, 3));
    const QList<int> produtos = gerador::Distintos(s, itens, 5);
    for (int k = 0; k < itens; ++k) {
        ItemDocumento i;
        const int produto = produtos[k];
        i.produto = QStringLiteral("S%1").arg(produto);
        i.descricao = QStringLiteral("SERVICO S%1").arg(produto);
        i.ncm = QStringLiteral("00000000");
        i.cfop = QStringLiteral("5933");
        i.situacao.clear();
        i.preco = s.entre(1000, 500000) * 100;
        i.valor = i.preco / 100;
        i.aliquotaIss = s.um<qint64>({20000, 20125, 30000, 50000});
        i.iss = CentavosDaTaxa(i.valor, i.aliquotaIss);
        d.itens << i;
    }
    // A discount typed in the header on some notes, shared by the items' values.
    if (s.chance(60)) {
        QList<qint64> valores;
        for (const ItemDocumento& i : d.itens)
            valores << i.valor;
        const QList<qint64> partes =
            Repartidos(s.entre(1, std::max<qint64>(1, d.mercadorias() / 10)), valores);
        for (int k = 0; k < itens; ++k)
            d.itens[k].desconto = partes[k];
    }
    return d;
}
