#include "ApoioArquivoUnico.h"
#include "core/interface/RegistroJanelas.h"
#include "core/janelas/frmImpXMLErro.h"
#include "tests/apoio/JanelaModal.h"
#include "xmlimport/janelas/JanelaArquivoXML.h"
#include "xmlimport/janelas/JanelaLoteXML.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Files as issuers and the tools around them write them: in windows-1252 or ISO-8859-15, with the
// note's cancellation inside its nfeProc, two notes written one after the other, a character
// reference to a control character, totals no note's column holds, several payments. Each one is
// imported whole or refused with nothing written, through the batch and the window of one file.
class BytesDoArquivo : public ArquivoUnicoTeste {
protected:
    // The note's file with its declaration naming that encoding and the marks @NOME@ (the
    // recipient) and @PRODUTO@ (the first item) replaced by those bytes.
    static QByteArray EmBytes(NFeGerada g, const char* codificacao, const QByteArray& nome,
                              const QByteArray& produto)
    {
        g.destinatarioNome = u"@NOME@"_s;
        g.itens[0].xProd = u"@PRODUTO@"_s;
        g.itens[1].xProd = u"@PRODUTO@ 2"_s;
        QByteArray t = TextoNFe(g).toUtf8();
        t.replace("encoding=\"UTF-8\"", "encoding=\"" + QByteArray(codificacao) + '"');
        return t.replace("@NOME@", nome).replace("@PRODUTO@", produto);
    }

    // A sale of two items, one with a discount, as issued notes of these fixtures are.
    static NFeGerada Venda(const char* numero, const QString& produto = u"RECUSADA"_s)
    {
        NFeGerada g = DesteAno(NFeGerada{});
        g.numero = QString::fromLatin1(numero);
        g.itens = {ItemGerado{}, ItemGerado{}};
        g.itens[0].xProd = produto;
        g.itens[1].cProd = u"B2"_s;
        g.itens[1].xProd = produto + u" 2"_s;
        g.itens[1].qCom = u"3.0000"_s;
        g.itens[1].vUnCom = u"4.3333"_s; // 12.9999: 13.00
        g.itens[1].extra = u"<vDesc>1.00</vDesc>"_s;
        g.totais = u"<ICMSTot><vBC>0.00</vBC><vICMS>0.00</vICMS><vProd>33.00</vProd>"
                   "<vFrete>0.00</vFrete><vDesc>1.00</vDesc><vIPI>0.00</vIPI><vPIS>0.00</vPIS>"
                   "<vCOFINS>0.00</vCOFINS><vOutro>0.00</vOutro><vNF>32.00</vNF></ICMSTot>"_s;
        g.pagamento = u"<detPag><indPag>0</indPag><tPag>01</tPag><vPag>32.00</vPag></detPag>"_s;
        return g;
    }

    // Cash 12,00 and a card 20,00 paying the note's one instalment of 32,00.
    static NFeGerada PagaEmDinheiroECartao(NFeGerada g)
    {
        g.cobranca = u"<fat><nFat>129</nFat><vOrig>32.00</vOrig><vLiq>32.00</vLiq></fat><dup>"
                     "<nDup>001</nDup><dVenc>%1-04-05</dVenc><vDup>32.00</vDup></dup>"_s.arg(
                         QDate::currentDate().year());
        g.pagamento = u"<detPag><indPag>1</indPag><tPag>01</tPag><vPag>12.00</vPag></detPag>"
                      "<detPag><indPag>1</indPag><tPag>03</tPag><vPag>20.00</vPag><card>"
                      "<tpIntegra>2</tpIntegra><CNPJ>01027058000191</CNPJ><tBand>02</tBand>"
                      "<cAut>AUT9</cAut></card></detPag>"_s;
        return g;
    }

    // The refused files, each with the message its row and window show.
    static QList<std::pair<QByteArray, QString>> Recusados()
    {
        const NFeGerada cancelada = Venda("125");
        const QString cancelamento =
            u"<procEventoNFe versao=\"1.00\"><evento versao=\"1.00\"><infEvento Id=\"ID110111"
            "%1%2\"><cOrgao>42</cOrgao><tpAmb>1</tpAmb><CNPJ>11222333000181</CNPJ><chNFe>%1"
            "</chNFe><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento><detEvento "
            "versao=\"1.00\"><descEvento>Cancelamento</descEvento><nProt>142240000000125</nProt>"
            "<xJust>Pedido cancelado pelo cliente</xJust></detEvento></infEvento></evento>"
            "<retEvento versao=\"1.00\"><infEvento><tpAmb>1</tpAmb><cStat>135</cStat><xMotivo>"
            "Evento registrado e vinculado a NF-e</xMotivo><chNFe>%1</chNFe><tpEvento>110111"
            "</tpEvento></infEvento></retEvento></procEventoNFe>"_s.arg(ChaveGerada(cancelada),
                                                                        u"01"_s);
        const QString maior = u"O elemento <vNF> dos totais da nota contém um valor maior que o "
                              "campo da nota guarda: \"%1\" (aceito até 9.999.999.999.999,99)."_s;
        const auto comTotal = [](const char* numero, const char* vNF) {
            NFeGerada g = Venda(numero);
            g.totaisComoEscritos = true;
            g.totais.replace(u"<vNF>32.00</vNF>"_s, u"<vNF>%1</vNF>"_s.arg(QLatin1String(vNF)));
            return TextoNFe(g).toUtf8();
        };
        return {
            {TextoNFe(cancelada).replace(u"</nfeProc>"_s, cancelamento + u"</nfeProc>"_s).toUtf8(),
             u"O arquivo traz o cancelamento da nota 125: uma nota cancelada não é importada."_s},
            {TextoNFe(Venda("126", u"PARAFUSO&#1; 3MM"_s)).toUtf8(),
             u"O texto do elemento <xProd> contém um caractere de controle (U+0001), que uma "
             "nota não pode conter."_s},
            {(TextoNFe(Venda("903")) + u"\r\n"_s + TextoNFe(Venda("904"))).toUtf8(),
             u"O arquivo contém 2 NF-e (números 903, 904); importe cada nota de um arquivo "
             "próprio."_s},
            {comTotal("127", "123456789012345.67"), maior.arg(u"123456789012345.67"_s)},
            {comTotal("128", "99999999999999.99"), maior.arg(u"99999999999999.99"_s)},
        };
    }

    // Nothing of a refused note was written: its entry, header, products.
    void nadaDasRecusadas()
    {
        EXPECT_EQ(conta("CInProduto", "DsProduto LIKE 'RECUSADA%' OR DsProduto LIKE 'PARAFUSO%'"),
                  0);
        EXPECT_EQ(conta("CLFNotasFiscais", "NrDoc IN ('125', '126', '127', '128', '903', '904')"),
                  0);
        EXPECT_EQ(conta("lancamentos", "no_doc IN ('125', '126', '127', '128', '903', '904')"), 0);
    }

    static inline const QByteArray Cp1252Nome = "\x93"
                                                "A\xC7\xDA"
                                                "CAR\x94 \x96 5\x80 \x9C"
                                                "UVRE";
    static inline const QString Cp1252NomeLido = u"“AÇÚCAR” – 5€ œUVRE"_s;
};

// The batch window takes the good files whole (the text of their encoding, every payment) and
// gives every refused file its row, writing nothing of it.
TEST_P(BytesDoArquivo, LoteImportaAsBoasERecusaAsOutrasSemGravarNada)
{
    QList<QByteArray> arquivosLote{
        EmBytes(Venda("123"), "windows-1252", Cp1252Nome,
                "\x93"
                "A\xC7\xDA"
                "CAR\x94 CRISTAL \x96 5KG"),
        EmBytes(Venda("124"), "ISO-8859-15", "CLIENTE UM", "CAF\xC9 500G \xA4 \xBC\xBD\xA6\xBE"),
    };
    QStringList esperadas;
    const QList<std::pair<QByteArray, QString>> recusados = Recusados();
    for (const auto& [conteudo, mensagem] : recusados) {
        esperadas << u"n%1.xml: "_s.arg(arquivosLote.size() + 1) + mensagem;
        arquivosLote << conteudo;
    }
    arquivosLote << TextoNFe(PagaEmDinheiroECartao(Venda("129", u"BROCA"_s))).toUtf8();

    auto j =
        std::unique_ptr<JanelaLoteXML>(qobject_cast<JanelaLoteXML*>(CriaJanela(u"frmLoteXML"_s)));
    ASSERT_TRUE(j);
    j->defineArquivos(arquivos(arquivosLote));
    // One summary of the batch, then the question that shows the list of refused notes.
    RoteiroMensagens roteiro({RespostaMensagem::Ok, RespostaMensagem::Sim});
    const QStringList linhasDaLista = ImportaListandoRecusadas(*j);
    ASSERT_FALSE(roteiro.textos().isEmpty());
    EXPECT_EQ(roteiro.textos().first(),
              u"Operação concluída!\rNotas importadas: 3.\rNotas não importadas: %1."_s.arg(
                  recusados.size()));
    EXPECT_EQ(linhasDaLista, esperadas);

    EXPECT_EQ(
        linhas("CLFNotasFiscais", "NrDoc, ValorTotCont", "CodEmpresa = ?", "NrDoc", {Empresa}),
        (QStringList{u"123|32"_s, u"124|32"_s, u"129|32"_s}));
    EXPECT_EQ(linhas("CGePessoa", "DsPessoa", "TipoRelCom = 'CLIE'", "CdPessoa"),
              QStringList{Cp1252NomeLido});
    EXPECT_EQ(linhas("CInProduto", "DsProduto", "DsProduto NOT LIKE '%2'", "DsProduto"),
              (QStringList{u"BROCA"_s, u"CAFÉ 500G € ŒœŠŸ"_s, u"“AÇÚCAR” CRISTAL – 5KG"_s}));
    // The card's payment is kept with the cash: the credit is the sum paid.
    EXPECT_EQ(linhas("LancamentosParcelas",
                     "IndicadorCredito, DescricaoComplementar, ValorTotCredito, ValorParcela, "
                     "CredenciadoraCard, BandeiraCard, AutorizacaoCard",
                     "1 = 1", "NParcela"),
              QStringList{u"99|01: 12,00; 03: 20,00|32|32|01027058000191|02|AUT9"_s});
    nadaDasRecusadas();
}

// The window of one file refuses each refused file as soon as it is chosen, naming it, and
// empties the path; a file in windows-1252 paid in cash and by card is imported whole.
TEST_P(BytesDoArquivo, JanelaDeUmArquivoRecusaAoEscolherEImportaAsBoas)
{
    for (const auto& [conteudo, mensagem] : Recusados()) {
        QPointer<JanelaArquivoXML> j = qobject_cast<JanelaArquivoXML*>(CriaJanela(u"frmXML"_s));
        ASSERT_TRUE(j);
        j->show();
        RoteiroMensagens roteiro;
        const QString caminho = arquivo(conteudo);
        escolhe(*j, caminho);
        EXPECT_EQ(roteiro.textos(), QStringList{mensagem + u"\nArquivo: "_s + caminho});
        EXPECT_TRUE(j->txtCaminho->text().isEmpty()) << mensagem.toStdString();
        delete j.data();
    }
    nadaDasRecusadas();
    EXPECT_EQ(conta("lancamentos"), 0);

    importaPelaJanela(u"frmXML"_s,
                      arquivo(EmBytes(PagaEmDinheiroECartao(Venda("129")), "cp1252", Cp1252Nome,
                                      "BROCA 6MM \x96 A\xC7O")),
                      [](QWidget* w) { Completa(w); });
    EXPECT_EQ(linhas("CGePessoa", "DsPessoa", "TipoRelCom = 'CLIE'", "CdPessoa"),
              QStringList{Cp1252NomeLido});
    EXPECT_EQ(linhas("CInProduto", "DsProduto", "DsProduto LIKE 'BROCA%2'", "DsProduto"),
              QStringList{u"BROCA 6MM – AÇO 2"_s});
    EXPECT_EQ(linhas("LancamentosParcelas",
                     "IndicadorCredito, DescricaoComplementar, ValorTotCredito, CredenciadoraCard",
                     "1 = 1", "NParcela"),
              QStringList{u"99|01: 12,00; 03: 20,00|32|01027058000191"_s});
}

INSTANTIATE_TEST_SUITE_P(Motores, BytesDoArquivo, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
