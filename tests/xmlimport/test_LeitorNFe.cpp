#include "GeradorNFe.h"
#include "leitura/LeitorNFe.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The values a test compares, in one line.
QString Resumo(const NotaXML& n)
{
    QStringList r{n.chave,
                  n.mod,
                  n.serie,
                  n.nNF,
                  n.dEmi.toString(Qt::ISODate),
                  n.indPag,
                  n.emit.documento,
                  n.dest.documento,
                  n.dest.nome,
                  n.dest.fone,
                  QString::number(n.itens.size()),
                  QString::number(n.totais.vNF),
                  n.transporte.modFrete,
                  n.infCpl};
    for (const ItemXML& i : n.itens)
        r << i.cProd << i.xProd << i.icms.situacao << QString::number(i.qCom) << i.ipi.cst;
    return r.join(u'|');
}

NotaXML Le(const QString& texto)
{
    const LeituraNota l = LeNFe(texto.toUtf8());
    EXPECT_TRUE(l.lida()) << l.mensagem.toStdString();
    return l.nota;
}

TEST(LeitorNFe, UmaNotaEmSeteFormasDaOMesmoRegistro)
{
    NFeGerada g;
    g.infCpl = u"OBS D'AGUA &amp; CIA"_s;
    g.itens[0].ipi =
        u"<IPITrib><CST>50</CST><vBC>20.00</vBC><pIPI>10.00</pIPI><vIPI>2.00</vIPI></IPITrib>"_s;
    const QString compacto = TextoNFe(g);
    const QString esperado = Resumo(Le(compacto));
    EXPECT_TRUE(esperado.contains(u"OBS D'AGUA & CIA"_s)) << esperado.toStdString();
    EXPECT_TRUE(esperado.contains(u"|1|11222333000181|"_s)) << esperado.toStdString();

    QString prefixado = compacto;
    prefixado.replace(QRegularExpression(u"<(/?)(?!\\?)"_s), u"<\\1nfe:"_s);
    prefixado.replace(u"xmlns="_s, u"xmlns:nfe="_s);
    QString versaoPrimeiro = compacto;
    versaoPrimeiro.replace(u"<infNFe Id=\"NFe%1\" versao=\"4.00\">"_s.arg(ChaveGerada(g)),
                           u"<infNFe versao=\"4.00\" Id=\"NFe%1\">"_s.arg(ChaveGerada(g)));
    ASSERT_NE(versaoPrimeiro, compacto);
    const struct {
        const char* forma;
        QString texto;
    } formas[] = {
        {"CR LF", Indentado(compacto, u"\r\n"_s)},
        {"LF", QString(Indentado(compacto)).replace(u"  "_s, QString())},
        {"indentado", Indentado(compacto)},
        {"BOM", QChar(0xFEFF) + compacto},
        {"prefixos", prefixado},
        {"versao primeiro", versaoPrimeiro},
    };
    for (const auto& f : formas)
        EXPECT_EQ(Resumo(Le(f.texto)).toStdString(), esperado.toStdString()) << f.forma;
}

TEST(LeitorNFe, CaminhosExplicitosEGruposApartados)
{
    NFeGerada g;
    // A referenced note inside ide carries a further model, series and number.
    g.depoisDoIde = u"<NFref><refNF><cUF>42</cUF><mod>01</mod><serie>9</serie><nNF>77</nNF>"
                    "</refNF></NFref>"_s;
    g.antesDoIde = u"<indPag>0</indPag>"_s; // layout 3.10 keeps it in ide
    g.totais.replace(u"</ICMSTot>"_s, u"</ICMSTot><ISSQNtot><vServ>5.00</vServ><vBC>5.00</vBC>"
                                      "<vPIS>0.30</vPIS><vCOFINS>1.50</vCOFINS></ISSQNtot>"
                                      "<retTrib><vRetPIS>0.10</vRetPIS><vBCRetPrev>5.00"
                                      "</vBCRetPrev><vRetPrev>0.55</vRetPrev></retTrib>"_s);
    QString texto = TextoNFe(g);
    texto.replace(u"</det>"_s, u"<impostoDevol><pDevol>50.00</pDevol><IPI><vIPIDevol>1.25"
                               "</vIPIDevol></IPI></impostoDevol></det>"_s);
    texto.replace(u"<dhEmi>2024-03-05T10:00:00-03:00</dhEmi>"_s, u"<dEmi>2024-03-05</dEmi>"_s);
    const NotaXML n = Le(texto);
    EXPECT_EQ(n.mod + n.serie + n.nNF, u"551123"_s);
    EXPECT_EQ(n.indPag, u"0"_s);
    EXPECT_EQ(n.dEmi, QDate(2024, 3, 5));
    EXPECT_DOUBLE_EQ(n.totais.vBC, 0);
    EXPECT_DOUBLE_EQ(n.totais.vPISServ, 0.30);
    EXPECT_DOUBLE_EQ(n.totais.vCOFINSServ, 1.50);
    EXPECT_DOUBLE_EQ(n.totais.vRetPrev, 0.55);
    EXPECT_DOUBLE_EQ(n.totais.vBCRetPrev, 5.00);
    ASSERT_EQ(n.itens.size(), 1);
    EXPECT_TRUE(n.itens[0].devolucao);
    EXPECT_DOUBLE_EQ(n.itens[0].vIPIDevol, 1.25);
    EXPECT_FALSE(n.itens[0].ipi.presente);
}

TEST(LeitorNFe, EncodingDaDeclaracaoEEntidades)
{
    NFeGerada g;
    g.destinatarioNome = u"JOSÉ &#199;&amp;A"_s;
    QString texto = TextoNFe(g);
    texto.replace(u"encoding=\"UTF-8\""_s, u"encoding=\"ISO-8859-1\""_s);
    const LeituraNota l = LeNFe(texto.toLatin1());
    ASSERT_TRUE(l.lida()) << l.mensagem.toStdString();
    EXPECT_EQ(l.nota.dest.nome, u"JOSÉ Ç&A"_s);
}

TEST(LeitorNFe, ArquivosRecusadosComSuaMensagem)
{
    const QString nota = TextoNFe(NFeGerada{});
    const struct {
        const char* caso;
        QByteArray conteudo;
        SituacaoLeitura situacao;
        QString mensagem;
    } casos[] = {
        {"texto", "isto não é xml", SituacaoLeitura::NaoXML, u"O arquivo não é um XML válido."_s},
        {"truncado", nota.left(nota.size() / 2).toUtf8(), SituacaoLeitura::NaoXML,
         u"O arquivo não é um XML válido."_s},
        {"DOCTYPE",
         "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"aaaa\">]><NFe><infNFe/></NFe>",
         SituacaoLeitura::NaoXML, u"O arquivo não é um XML válido."_s},
        {"evento",
         "<procEventoNFe><evento><infEvento Id=\"ID110111\"><tpEvento>110111</tpEvento>"
         "</infEvento></evento></procEventoNFe>",
         SituacaoLeitura::NaoNFe, u"O arquivo não contém uma NF-e."_s},
        {"inutilizacao",
         "<retInutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NfeInutilizacao\">"
         "<infInut/></retInutNFe>",
         SituacaoLeitura::Inutilizacao,
         u"Este arquivo não é uma NFe válida, é apenas um aviso de inutilização!"_s},
        {"valor", QString(nota).replace(u"<vNF>20.00</vNF>"_s, u"<vNF>20,00</vNF>"_s).toUtf8(),
         SituacaoLeitura::ValorInvalido,
         u"O elemento <vNF> contém um valor inválido: \"20,00\"."_s},
        {"data", QString(nota).replace(u"2024-03-05T"_s, u"2024-13-05T"_s).toUtf8(),
         SituacaoLeitura::ValorInvalido,
         u"O elemento <dhEmi> contém um valor inválido: \"2024-13-05T10:00:00-03:00\"."_s},
    };
    for (const auto& c : casos) {
        const LeituraNota l = LeNFe(c.conteudo);
        EXPECT_EQ(int(l.situacao), int(c.situacao)) << c.caso;
        EXPECT_EQ(l.mensagem, c.mensagem) << c.caso;
    }
    EXPECT_EQ(LeArquivoNFe(u"/nao/existe.xml"_s).mensagem, u"Não foi possível ler o arquivo."_s);
}

} // namespace
