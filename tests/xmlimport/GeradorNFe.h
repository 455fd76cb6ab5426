#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cmath>
#include <utility>

// Small NF-e files for the import tests and the benchmark, written from a few values. The key is
// built from the issuer, model, series and number with its check digit.
struct ItemGerado {
    QString cProd = QStringLiteral("A1");
    QString xProd = QStringLiteral("PARAFUSO");
    QString cfop = QStringLiteral("5102");
    QString uCom = QStringLiteral("UN");
    QString qCom = QStringLiteral("2.0000");
    QString vUnCom = QStringLiteral("10.00");
    QString icms = QStringLiteral("<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>");
    QString
        ipi; // e.g.
             // "<IPITrib><CST>50</CST><vBC>20.00</vBC><pIPI>10.00</pIPI><vIPI>2.00</vIPI></IPITrib>"
    QString extra;     // further elements inside <prod> after vUnCom (vDesc, vFrete)
    QString pisCofins; // the PIS and COFINS groups; empty: both not taxed
};

struct NFeGerada {
    QString emitente = QStringLiteral("11222333000181");
    QString destinatario = QStringLiteral("44555666000172");
    QString modelo = QStringLiteral("55");
    QString serie = QStringLiteral("1");
    QString numero = QStringLiteral("123");
    QString data = QStringLiteral("2024-03-05T10:00:00-03:00");
    QString natOp = QStringLiteral("VENDA");
    QString tpNF = QStringLiteral("1");
    bool comDestinatario = true;
    QString destinatarioNome = QStringLiteral("CLIENTE UM");
    QList<ItemGerado> itens = {ItemGerado{}};
    QString totais = QStringLiteral(
        "<ICMSTot><vBC>0.00</vBC><vICMS>0.00</vICMS><vProd>20.00</vProd><vFrete>0.00</vFrete>"
        "<vDesc>0.00</vDesc><vIPI>0.00</vIPI><vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS>"
        "<vOutro>0.00</vOutro><vNF>20.00</vNF></ICMSTot>");
    // Not empty: the totals' vProd as written; empty: the items' values, each rounded, as an
    // issuer writes them (whatever vProd the totals above hold).
    QString vProdTotal;
    // False: the totals above that the items make (vBC, vICMS, vST, vIPI, vFrete, vSeg, vDesc,
    // vOutro) are their sums and vNF what the totals make, as an issuer writes them (a missing
    // one is added when its sum is not zero); true: every total as written above.
    bool totaisComoEscritos = false;
    QString transporte = QStringLiteral("<modFrete>9</modFrete>");
    QString cobranca; // e.g. "<fat>..</fat><dup>..</dup>"
    QString pagamento = QStringLiteral(
        "<detPag><indPag>1</indPag><tPag>15</tPag><vPag>20.00</vPag></detPag>"); // inside <pag>
    QString infCpl;
    QString antesDoIde;  // elements of ide before natOp (indPag of layout 3.10)
    QString depoisDoIde; // elements of ide after tpNF (NFref)
};

inline QString DigitoChave(const QString& chave43)
{
    int soma = 0, peso = 2;
    for (int i = chave43.size() - 1; i >= 0; --i) {
        soma += (chave43[i].unicode() - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return QString::number(resto < 2 ? 0 : 11 - resto);
}

inline QString ChaveGerada(const NFeGerada& n)
{
    const QString chave43 = QStringLiteral("42") + n.data.mid(2, 2) + n.data.mid(5, 2) +
                            n.emitente + n.modelo + n.serie.rightJustified(3, u'0') +
                            n.numero.rightJustified(9, u'0') + QStringLiteral("1") +
                            n.numero.rightJustified(8, u'0');
    return chave43 + DigitoChave(chave43);
}

// The amount of the first element of that name in the text, in cents; 0 without it.
inline qint64 CentavosDoElemento(const QString& texto, const QString& nome)
{
    const QRegularExpression elemento(QStringLiteral("<%1>([^<]*)</%1>").arg(nome));
    const QRegularExpressionMatch m = elemento.match(texto);
    return m.hasMatch() ? std::llround(m.captured(1).toDouble() * 100) : 0;
}

// The totals with what the items make of them (NFeGerada::totaisComoEscritos).
inline QString TotaisDosItens(const NFeGerada& n, const QString& totais, qint64 vProd)
{
    if (n.totaisComoEscritos)
        return totais;
    const QStringList nomes = {QStringLiteral("vBC"),    QStringLiteral("vICMS"),
                               QStringLiteral("vST"),    QStringLiteral("vIPI"),
                               QStringLiteral("vFrete"), QStringLiteral("vSeg"),
                               QStringLiteral("vDesc"),  QStringLiteral("vOutro")};
    QList<qint64> somas(nomes.size(), 0);
    static const QRegularExpression desonerado(QStringLiteral("<CST>(40|41|50)</CST>"));
    for (const ItemGerado& it : n.itens) {
        somas[0] += CentavosDoElemento(it.icms, QStringLiteral("vBC"));
        if (!desonerado.match(it.icms).hasMatch())
            somas[1] += CentavosDoElemento(it.icms, QStringLiteral("vICMS"));
        somas[2] += CentavosDoElemento(it.icms, QStringLiteral("vICMSST"));
        somas[3] += CentavosDoElemento(it.ipi, QStringLiteral("vIPI"));
        for (int k = 4; k < nomes.size(); ++k)
            somas[k] += CentavosDoElemento(it.extra, nomes[k]);
    }
    QString t = totais;
    const auto escreve = [&t](const QString& nome, qint64 centavos) {
        const QString valor = QString::number(centavos / 100.0, 'f', 2);
        const QRegularExpression elemento(QStringLiteral("<%1>[^<]*</%1>").arg(nome));
        if (elemento.match(t).hasMatch())
            t.replace(elemento, QStringLiteral("<%1>%2</%1>").arg(nome, valor));
        else if (centavos != 0)
            t.replace(QStringLiteral("<vNF>"), QStringLiteral("<%1>%2</%1><vNF>").arg(nome, valor));
    };
    for (int k = 0; k < nomes.size(); ++k)
        escreve(nomes[k], somas[k]);
    const auto escrito = [&t](const char* nome) {
        return CentavosDoElemento(t, QString::fromLatin1(nome));
    };
    // PIS and COFINS under substitution count where their group says so (indSoma... 1).
    qint64 contribuicoesST = 0;
    for (const ItemGerado& it : n.itens)
        for (const auto& [grupo, valor] :
             {std::pair{QStringLiteral("PISST"), QStringLiteral("vPIS")},
              std::pair{QStringLiteral("COFINSST"), QStringLiteral("vCOFINS")}}) {
            const QRegularExpression g(QStringLiteral("<%1>(.*?)</%1>").arg(grupo));
            const QString texto = g.match(it.pisCofins).captured(1);
            if (texto.contains(QStringLiteral("<indSoma%1>1<").arg(grupo)))
                contribuicoesST += CentavosDoElemento(texto, valor);
        }
    escreve(QStringLiteral("vNF"), vProd - somas[6] - escrito("vICMSDeson") + somas[2] +
                                       escrito("vFCPST") + escrito("vICMSMonoReten") + somas[4] +
                                       somas[5] + somas[7] + escrito("vII") + somas[3] +
                                       escrito("vIPIDevol") + escrito("vServ") + contribuicoesST);
    return t;
}

// The compact file: one line, no blanks between the tags.
inline QString TextoNFe(const NFeGerada& n)
{
    QString det;
    qint64 somaProdutos = 0;
    for (int i = 0; i < n.itens.size(); ++i) {
        const ItemGerado& it = n.itens[i];
        const qint64 vProd =
            std::llround(static_cast<long double>(it.qCom.toDouble()) * it.vUnCom.toDouble() * 100);
        somaProdutos += vProd;
        det += QStringLiteral("<det nItem=\"%1\"><prod><cProd>%2</cProd><cEAN>SEM GTIN</cEAN>"
                              "<xProd>%3</xProd><NCM>01012100</NCM><CFOP>%4</CFOP><uCom>%5</uCom>"
                              "<qCom>%6</qCom><vUnCom>%7</vUnCom><vProd>%8</vProd>%9")
                   .arg(i + 1)
                   .arg(it.cProd, it.xProd, it.cfop, it.uCom, it.qCom, it.vUnCom,
                        QString::number(vProd / 100.0, 'f', 2), it.extra) +
               QStringLiteral("<indTot>1</indTot></prod><imposto><ICMS>%1</ICMS>").arg(it.icms);
        if (!it.ipi.isEmpty())
            det += QStringLiteral("<IPI><cEnq>999</cEnq>") + it.ipi + QStringLiteral("</IPI>");
        det += (it.pisCofins.isEmpty()
                    ? QStringLiteral("<PIS><PISNT><CST>07</CST></PISNT></PIS>"
                                     "<COFINS><COFINSNT><CST>07</CST></COFINSNT></COFINS>")
                    : it.pisCofins) +
               QStringLiteral("</imposto></det>");
    }
    const QString vProdTotal =
        n.vProdTotal.isEmpty() ? QString::number(somaProdutos / 100.0, 'f', 2) : n.vProdTotal;
    const QString dest =
        n.comDestinatario
            ? QStringLiteral("<dest><CNPJ>%1</CNPJ><xNome>%2</xNome><enderDest><xLgr>RUA B</xLgr>"
                             "<nro>10</nro><xBairro>CENTRO</xBairro><cMun>4205407</cMun>"
                             "<xMun>FLORIANOPOLIS</xMun><UF>SC</UF><CEP>88000000</CEP>"
                             "<fone>4833334444</fone></enderDest><indIEDest>1</indIEDest>"
                             "<IE>ISENTO</IE></dest>")
                  .arg(n.destinatario, n.destinatarioNome)
            : QString();
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\" "
                          "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe><infNFe Id=\"NFe%1\" "
                          "versao=\"4.00\"><ide><cUF>42</cUF>%2<natOp>%3</natOp><mod>%4</mod>"
                          "<serie>%5</serie><nNF>%6</nNF><dhEmi>%7</dhEmi><tpNF>%8</tpNF>%9")
               .arg(ChaveGerada(n), n.antesDoIde, n.natOp, n.modelo, n.serie, n.numero, n.data,
                    n.tpNF, n.depoisDoIde) +
           QStringLiteral(
               "<cDV>%1</cDV><tpAmb>1</tpAmb><finNFe>1</finNFe><indFinal>0</indFinal>"
               "<indPres>1</indPres><procEmi>0</procEmi><verProc>1.0</verProc></ide><emit>"
               "<CNPJ>%2</CNPJ><xNome>EMPRESA EMITENTE</xNome><enderEmit><xLgr>RUA A</xLgr>"
               "<UF>SC</UF></enderEmit><IE>123</IE><CRT>1</CRT></emit>%3%4<total>%5</total>"
               "<transp>%6</transp>")
               .arg(ChaveGerada(n).right(1), n.emitente, dest, det,
                    TotaisDosItens(n,
                                   QString(n.totais).replace(
                                       QRegularExpression(QStringLiteral("<vProd>[^<]*</vProd>")),
                                       QStringLiteral("<vProd>%1</vProd>").arg(vProdTotal)),
                                   std::llround(vProdTotal.toDouble() * 100)),
                    n.transporte) +
           (n.cobranca.isEmpty() ? QString() : QStringLiteral("<cobr>%1</cobr>").arg(n.cobranca)) +
           QStringLiteral("<pag>") + n.pagamento + QStringLiteral("</pag>") +
           (n.infCpl.isEmpty()
                ? QString()
                : QStringLiteral("<infAdic><infCpl>%1</infCpl></infAdic>").arg(n.infCpl)) +
           QStringLiteral("</infNFe></NFe><protNFe versao=\"4.00\"><infProt><chNFe>%1</chNFe>"
                          "</infProt></protNFe></nfeProc>")
               .arg(ChaveGerada(n));
}

// The same text indented, one element a line (as editors save it), with the given line end.
inline QString Indentado(const QString& compacto, const QString& fimDeLinha = QStringLiteral("\n"))
{
    QString saida;
    int nivel = 0;
    static const QRegularExpression partes(QStringLiteral("(<[^>]+>)|([^<]+)"));
    QRegularExpressionMatchIterator it = partes.globalMatch(compacto);
    QString linha;
    while (it.hasNext()) {
        const QString p = it.next().captured(0);
        if (p.startsWith(QStringLiteral("</"))) {
            --nivel;
            if (linha.isEmpty())
                saida += QString(nivel * 2, u' ') + p + fimDeLinha;
            else {
                saida += linha + p + fimDeLinha;
                linha.clear();
            }
        } else if (p.startsWith(u'<')) {
            if (!linha.isEmpty())
                saida += linha + fimDeLinha;
            const bool fecha =
                p.startsWith(QStringLiteral("<?")) || p.endsWith(QStringLiteral("/>"));
            linha = QString(nivel * 2, u' ') + p;
            if (fecha) {
                saida += linha + fimDeLinha;
                linha.clear();
            } else
                ++nivel;
        } else
            linha += p;
    }
    return saida;
}
