/*
 * Turns a generated document into the XML text of an NF-e, working from whole-number figures so
 * that no rounding enters. Small helpers format amounts and wrap elements, one function for each
 * tax builds an item's group, and NFeDoDocumento gathers them into an NFeGerada that TextoNFe
 * writes out. The tax amounts are copied from the document and not calculated again, so the file
 * says exactly what the generator decided.
 */
#pragma once

#include "tests/apoio/DocumentoGerado.h"
#include "tests/xmlimport/GeradorNFe.h"

// A generated document as the NF-e file its issuer sends (layout 4.00, written by TextoNFe):
// each item's groups from its own figures, the totals from the items.

inline QString ReaisNFe(qint64 centavos)
{
    // Cents are split by integer division and the remainder padded: 123405 gives "1234.05" and 7
    // gives "0.07". Amounts are expected to be zero or more.
    return QString::number(centavos / 100) + u'.' +
           QString::number(centavos % 100).rightJustified(2, u'0');
}

// A rate or a quantity of ten-thousandths with its four decimals.
inline QString QuatroCasas(qint64 decimos)
{
    // 180000 gives "18.0000" and 15000 gives "1.5000".
    return QString::number(decimos / 10000) + u'.' +
           QString::number(decimos % 10000).rightJustified(4, u'0');
}

// The value goes in as it is, with no escaping, which lets a group be built by passing already
// made elements as the value of an outer one.
inline QString ElementoNFe(const char* nome, const QString& valor)
{
    const QString n = QString::fromLatin1(nome);
    return QStringLiteral("<") + n + u'>' + valor + QStringLiteral("</") + n + u'>';
}

// The item's situation chooses the group and what it holds. A CSOSN item gets ICMSSN plus its
// code, with the base figures for 900 alone; 40 and 41 share the ICMS40 group, without figures;
// another CST gets a group of its own number, such as ICMS10, with the base and, when there is ST,
// its figures.
inline QString IcmsDoItem(const ItemDocumento& i)
{
    // Built before the case is known, and left out by the cases without figures. A reduction of
    // zero drops the pRedBC element instead of writing 0.0000.
    const QString base = ElementoNFe("modBC", QStringLiteral("3")) +
                         (i.reducao ? ElementoNFe("pRedBC", QuatroCasas(i.reducao)) : QString()) +
                         ElementoNFe("vBC", ReaisNFe(i.baseIcms)) +
                         ElementoNFe("pICMS", QuatroCasas(i.aliquota)) +
                         ElementoNFe("vICMS", ReaisNFe(i.icms));
    const QString origem = ElementoNFe("orig", QStringLiteral("0"));
    // The temporary that holds the group's name lives until the call ends, and ElementoNFe copies
    // the name, so the pointer may be passed on.
    if (i.csosn())
        return ElementoNFe(("ICMSSN" + i.situacao.toLatin1()).constData(),
                           origem + ElementoNFe("CSOSN", i.situacao) +
                               (i.situacao == QStringLiteral("900") ? base : QString()));
    if (i.situacao == QStringLiteral("40") || i.situacao == QStringLiteral("41"))
        return ElementoNFe("ICMS40", origem + ElementoNFe("CST", i.situacao));
    QString st;
    if (i.st > 0)
        st = ElementoNFe("modBCST", QStringLiteral("4")) +
             ElementoNFe("pMVAST", QuatroCasas(i.mvaSt)) +
             ElementoNFe("vBCST", ReaisNFe(i.baseSt)) +
             ElementoNFe("pICMSST", QuatroCasas(i.aliquotaSt)) +
             ElementoNFe("vICMSST", ReaisNFe(i.st));
    return ElementoNFe(("ICMS" + i.situacao.toLatin1()).constData(),
                       origem + ElementoNFe("CST", i.situacao) + base + st);
}

// An item without an IPI code has no group at all, code 50 carries base, rate and amount, and
// another code goes into IPINT with the code alone.
inline QString IpiDoItem(const ItemDocumento& i)
{
    if (i.cstIpi.isEmpty())
        return {};
    if (i.cstIpi != QStringLiteral("50"))
        return QStringLiteral("<IPINT><CST>%1</CST></IPINT>").arg(i.cstIpi);
    return QStringLiteral("<IPITrib><CST>50</CST><vBC>%1</vBC><pIPI>%2</pIPI><vIPI>%3</vIPI>"
                          "</IPITrib>")
        .arg(ReaisNFe(i.baseIpi), QuatroCasas(i.aliquotaIpi), ReaisNFe(i.ipi));
}

inline QString ContribuicoesDoItem(const ItemDocumento& i)
{
    if (!i.contribuicoes)
        return {};
    // The two rates are fixed text while the amounts come from the item, so the generator must use
    // the same rates: a base of 100.00 goes with 0.65 and 3.00. Both groups share the base through
    // %1.
    return QStringLiteral("<PIS><PISAliq><CST>01</CST><vBC>%1</vBC><pPIS>0.6500</pPIS>"
                          "<vPIS>%2</vPIS></PISAliq></PIS><COFINS><COFINSAliq><CST>01</CST>"
                          "<vBC>%1</vBC><pCOFINS>3.0000</pCOFINS><vCOFINS>%3</vCOFINS>"
                          "</COFINSAliq></COFINS>")
        .arg(ReaisNFe(i.baseContribuicoes), ReaisNFe(i.pis), ReaisNFe(i.cofins));
}

inline NFeGerada NFeDoDocumento(const DocumentoGerado& d)
{
    NFeGerada n;
    n.emitente = d.emitente;
    n.destinatario = d.destinatario;
    n.destinatarioNome = d.nomeDestinatario;
    n.modelo = d.modelo;
    n.serie = d.serie;
    n.numero = d.numero;
    // The hour and the offset are fixed, so the same document gives the same text on any machine
    // and in any time zone.
    n.data = d.emissao.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T10:00:00-03:00");
    n.natOp = d.saida ? QStringLiteral("VENDA") : QStringLiteral("VENDA A CONTRIBUINTE");
    // Drops whatever items a new NFeGerada may start with, so the note holds the document's own.
    n.itens.clear();
    for (const ItemDocumento& i : d.itens) {
        ItemGerado g;
        g.cProd = i.produto;
        g.xProd = i.descricao;
        g.cfop = i.cfop;
        g.qCom = QuatroCasas(i.quantidade);
        g.vUnCom = QuatroCasas(i.preco);
        // Amounts of zero are left out, and the others keep this order, which is the layout's
        // order within the product group.
        for (const auto& [nome, valor] :
             {std::pair{"vFrete", i.frete}, std::pair{"vSeg", i.seguro},
              std::pair{"vDesc", i.desconto}, std::pair{"vOutro", i.outras}})
            if (valor)
                g.extra += ElementoNFe(nome, ReaisNFe(valor));
        g.icms = IcmsDoItem(i);
        g.ipi = IpiDoItem(i);
        g.pisCofins = ContribuicoesDoItem(i);
        n.itens << g;
    }
    // The totals the items do not make in TextoNFe: the ST base and the contributions.
    n.totais = QStringLiteral("<ICMSTot><vBC>0.00</vBC><vICMS>0.00</vICMS><vICMSDeson>0.00"
                              "</vICMSDeson><vBCST>%1</vBCST><vST>0.00</vST><vProd>0.00</vProd>"
                              "<vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc>"
                              "<vII>0.00</vII><vIPI>0.00</vIPI><vIPIDevol>0.00</vIPIDevol>"
                              "<vPIS>%2</vPIS><vCOFINS>%3</vCOFINS><vOutro>0.00</vOutro>"
                              "<vNF>0.00</vNF></ICMSTot>")
                   .arg(ReaisNFe(d.baseSt()), ReaisNFe(d.pis()), ReaisNFe(d.cofins()));
    // Written as 0 when the document has freight and 9 when it has none.
    n.transporte = QStringLiteral("<modFrete>%1</modFrete>").arg(d.fretes() ? 0 : 9);
    const qint64 total = d.total();
    // Without instalments the billing group stays as NFeGerada starts it. With them, vOrig and
    // vLiq both show the total, since the discount is zero.
    if (!d.parcelas.isEmpty()) {
        n.cobranca = QStringLiteral("<fat><nFat>%1</nFat><vOrig>%2</vOrig><vDesc>0.00</vDesc>"
                                    "<vLiq>%2</vLiq></fat>")
                         .arg(d.numero, ReaisNFe(total));
        // Instalments are numbered from one with three digits: 001, 002, 003.
        for (int k = 0; k < d.parcelas.size(); ++k)
            n.cobranca += QStringLiteral("<dup><nDup>%1</nDup><dVenc>%2</dVenc><vDup>%3</vDup>"
                                         "</dup>")
                              .arg(QString::number(k + 1).rightJustified(3, u'0'),
                                   d.parcelas[k].vencimento.toString(QStringLiteral("yyyy-MM-dd")),
                                   ReaisNFe(d.parcelas[k].valor));
    }
    // The first arg fills %1, so the two texts of the second fall on %2 and %3. A tPag of 90 goes
    // with a vPag of 0.00, whatever the document's total.
    n.pagamento = QStringLiteral("<detPag><indPag>%1</indPag><tPag>%2</tPag><vPag>%3</vPag>"
                                 "</detPag>")
                      .arg(d.indPag)
                      .arg(d.tPag, ReaisNFe(d.tPag == QStringLiteral("90") ? 0 : total));
    return n;
}

inline QString TextoDoDocumento(const DocumentoGerado& d)
{
    return TextoNFe(NFeDoDocumento(d));
}
