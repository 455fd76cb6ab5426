#include "ApoioSpedContribuicoes.h"
#include "TotaisSped.h"
#include "core/banco/Transacao.h"
#include "core/interface/Mensagens.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/EstadoPrograma.h"
#include "invoices/gravacao/GravaNota.h"
#include "invoices/modelo/CalculosNota.h"
#include "taxes/JanelasImpostos.h"
#include "taxes/presumido/janelas/JanelaApuracao.h"
#include "tests/invoices/ApoioNotas.h"

#include "core/numeros/Dinheiro.h"
#include "declarations/sped/contribuicoes/ApuracaoContribuicoes.h"
#include "declarations/sped/contribuicoes/BlocosContribuicoes.h"
#include "declarations/sped/contribuicoes/ContribuicoesDoPeriodo.h"
#include "declarations/sped/contribuicoes/GeraSpedContribuicoes.h"
#include "declarations/sped/contribuicoes/LeiauteSpedContribuicoes.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

class SpedContribuicoesTeste : public ContribuicoesTeste {
protected:
    PedidoSpedContribuicoes pedido(QDate inicio, QDate fim) const
    {
        PedidoSpedContribuicoes p;
        p.empresa = Empresa;
        p.inicio = inicio;
        p.fim = fim;
        return p;
    }
};

// Every block of the layout in its order, the empty ones as opener "1" and closer, block M with
// its two totals at "0", and the chart in 0500.
TEST_P(SpedContribuicoesTeste, MesSemDocumentosTemTodosOsBlocosVazios)
{
    const EscritorArquivo e = GeraSpedContribuicoes(db(), pedido({2024, 3, 1}, {2024, 3, 31}));
    EXPECT_EQ(e.falhas().size(), 0) << TextoFalhasArquivo(e.falhas()).toStdString();
    ConfereComEsperado(e.leiaute(), e.conteudo(), u"sped_contribuicoes_vazio.txt"_s);
    const TotaisSped t(e.conteudo());
    EXPECT_EQ(t.divergencias(), QStringList());
    EXPECT_EQ(t.soma(u"M200"_s, 9) + t.soma(u"M600"_s, 9), 0);
    EXPECT_EQ(t.linhas(u"M210"_s) + t.linhas(u"M610"_s), 0);
}

// Goods, services, electronic invoices, consumer and transport notes of one month: every
// contribution from its line's base, block M their sums.
TEST_P(SpedContribuicoesTeste, MesComDocumentosDeCadaModelo)
{
    mesComDocumentos();
    const EscritorArquivo e = GeraSpedContribuicoes(db(), pedido({2024, 3, 1}, {2024, 3, 31}));
    EXPECT_EQ(e.falhas().size(), 0) << TextoFalhasArquivo(e.falhas()).toStdString();
    ConfereComEsperado(e.leiaute(), e.conteudo(), u"sped_contribuicoes_marco.txt"_s);
    // By hand: the taxed bases are goods 1000 + 500 (101), services 3 x 100 (9), the NF-e 200
    // (501), the consumer note 100,50 (201) and the transport notes 120 + 80: 2300,50, at 0,65 %
    // 14,95 and at 3 % 69,02 (69,015); the NF-e 502 without contributions is 100 of exempt
    // revenue; the entries and the cancelled notes add nothing.
    const TotaisSped t(e.conteudo());
    EXPECT_EQ(t.divergencias(), QStringList());
    for (const char* r : {"M210", "M610"}) {
        EXPECT_EQ(t.soma(QString::fromLatin1(r), 3), 230050) << r;
        EXPECT_EQ(t.soma(QString::fromLatin1(r), 4), 230050) << r;
    }
    EXPECT_EQ(t.soma(u"M210"_s, 16), 1495);
    EXPECT_EQ(t.soma(u"M200"_s, 9), 1495);
    EXPECT_EQ(t.soma(u"M610"_s, 16), 6902);
    EXPECT_EQ(t.soma(u"M600"_s, 9), 6902);
    EXPECT_EQ(t.soma(u"M400"_s, 3), 10000);
    EXPECT_EQ(t.soma(u"M800"_s, 3), 10000);
}

// The file's own checks find a line whose contribution is not its base at the rate, an A100
// that is not the sum of its A170 lines, a block M that is not the sum of the details, and
// blocks out of order or missing.
TEST_P(SpedContribuicoesTeste, ConferenciaAcusaAliquotaSomasBlocoMEOrdem)
{
    mesComDocumentos();
    const EscritorArquivo e = GeraSpedContribuicoes(db(), pedido({2024, 3, 1}, {2024, 3, 31}));
    ASSERT_FALSE(e.temFalhas());
    struct Caso {
        const char *de, *para, *erro;
    };
    for (const Caso& c :
         {Caso{"|D201|01|200|200|0,65|1,3||", "|D201|01|200|200|0,65|1,4||",
               "D201 200 x 0,65 não dá 1,4"},
          Caso{"|A170|3|P3|SERVICO|103,33|3,33|", "|A170|3|P3|SERVICO|103,33|3,34|",
               "A100 VL_DESC 10, as A170 somam 10,01"},
          Caso{"|M200|0|0|0|0|0|0|0|14,95|0|0|14,95|14,95|", "|M200|0|0|0|0|0|0|0|15|0|0|15|15|",
               "M200 diz 15,00, o M210 dá 14,95"},
          Caso{"|C180|55|01032024|31032024|P1|84713012||300|",
               "|C180|55|01032024|31032024|P1|84713012||280|",
               "C180 VL_TOT_ITEM 280, as C181 somam 300,00"},
          Caso{"|M400|07|100|||", "|M400|07|90|||",
               "M400 diz 90,00, as linhas de detalhe somam 100,00"},
          Caso{"|F001|1|\r\n|F990|2|\r\n|I001|1|\r\n|I990|2|\r\n",
               "|I001|1|\r\n|I990|2|\r\n|F001|1|\r\n|F990|2|\r\n", "bloco F depois do bloco I"},
          Caso{"|P001|1|\r\n|P990|2|\r\n", "", "bloco P ausente"}}) {
        QByteArray conteudo = e.conteudo();
        ASSERT_TRUE(conteudo.contains(c.de)) << c.de;
        conteudo.replace(c.de, c.para);
        const QStringList erros = ConfereArquivo(e.leiaute(), conteudo);
        EXPECT_TRUE(erros.join(u'\n').contains(QString::fromUtf8(c.erro)))
            << c.erro << "\n"
            << erros.join(u'\n').toStdString();
    }
}

// A row the file needs and does not find, and an empty amount, stop the file naming the
// document.
TEST_P(SpedContribuicoesTeste, LinhasAusentesEValorVazioSaoFalhasDoDocumento)
{
    mesComDocumentos();
    struct Caso {
        const char* sql;
        const char *registro, *campo, *documento;
    };
    for (const Caso& c :
         {Caso{"DELETE FROM lancamentos WHERE codigo = 4", "A100", "VL_DOC", "00/A/9"},
          Caso{"DELETE FROM CInProduto WHERE CdProduto = 'P2'", "C170", "COD_ITEM", "01/1/101"},
          Caso{"DELETE FROM CLFNFItens WHERE CdDoc = 9", "D200", "COD_ITEM", "07/1/15"},
          Caso{"UPDATE CLFNotasFiscais SET VlFrete = NULL WHERE CdDoc = 2", "C100", "VL_FRT",
               "01/1/77"},
          Caso{"UPDATE CLFNFItensTrib SET VlFinalItem = NULL WHERE CdDoc = 5", "C180",
               "VL_TOT_ITEM", "55/1/501"}}) {
        SCOPED_TRACE(c.sql);
        Transacao t(db());
        sql(c.sql);
        const EscritorArquivo e = GeraSpedContribuicoes(db(), pedido({2024, 3, 1}, {2024, 3, 31}));
        ASSERT_FALSE(e.falhas().isEmpty());
        const FalhaArquivo& f = e.falhas().first();
        EXPECT_EQ(f.registro, QString::fromLatin1(c.registro));
        EXPECT_EQ(f.campo, QString::fromLatin1(c.campo));
        EXPECT_EQ(f.documento.texto(), QString::fromLatin1(c.documento));
    }
}

// An item of 855,00 with a discount of 55,00 (its stored value 800,00 net of it), on an NF-e and
// on a model 01 note: C181/C185 and C170 show the item at 855,00, the discount 55,00 and the base
// after it, 800,00, with PIS 0,65 % = 5,20 and COFINS 3 % = 24,00.
TEST_P(SpedContribuicoesTeste, ItemComDescontoMostraValorAntesDeleEBaseDepois)
{
    const QDate dia{2024, 3, 12};
    for (const auto& [doc, modelo] : {std::pair{30, "55"}, std::pair{31, "01"}}) {
        documento({doc, "S", modelo, "1", modelo, "E1", "C1", dia, dia, doc, "5101", 800});
        item(doc, "P1", 1, 855);
        tributo({doc, "P1", "ICMS", "1", 800, 17, 136, "000", "5101", "", 0, 800});
        sql("UPDATE CLFNFItens SET DescTotItem = 55 WHERE CdDoc = ?", {doc});
        sql("UPDATE CLFNFItensTrib SET VlDescontoItem = 55 WHERE CdDoc = ?", {doc});
        contribuicoes(doc, 5.2, 24);
    }
    const EscritorArquivo e = GeraSpedContribuicoes(db(), pedido({2024, 3, 1}, {2024, 3, 31}));
    EXPECT_EQ(e.falhas().size(), 0) << TextoFalhasArquivo(e.falhas()).toStdString();
    EXPECT_EQ(Linha(e, u"C181"_s), u"|C181|01|5101|855|55|800|0,65|||5,2||"_s);
    EXPECT_EQ(Linha(e, u"C185"_s), u"|C185|01|5101|855|55|800|3|||24||"_s);
    const QStringList c170 = Linha(e, u"C170"_s).split(u'|');
    ASSERT_GT(c170.size(), 26);
    EXPECT_EQ(c170[7], u"855"_s);
    EXPECT_EQ(c170[8], u"55"_s);
    EXPECT_EQ(c170[26], u"800"_s);
    // VL_MERC of the model 01 sale (the model 55 exit is in C180) is the goods' value, the sum
    // of its C170 VL_ITEM: 855,00, as SPED Fiscal's C100 writes it.
    EXPECT_EQ(TotaisSped(e.conteudo()).soma(u"C100"_s, 16), 85500);
    EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
}

// A service note without contribution and with a header discount of 10,00 over items of 300,00
// and 700,00 (their shares 3,00 and 7,00, their rows' values after it 297,00 and 693,00): each
// C170 holds the item's value before its share beside the share, and M400 and M410 the revenue
// after it, 990,00, as the lines add it.
TEST_P(SpedContribuicoesTeste, ServicoComDescontoDoCabecalhoNaoODescontaDuasVezes)
{
    const QDate dia{2024, 3, 14};
    documento({40, "S", "01", "1", "40", "E1", "C1", dia, dia, 40, "5933", 990});
    sql("UPDATE CLFNotasFiscais SET VlDesconto = 10 WHERE CdDoc = 40");
    item(40, "P1", 1, 300);
    item(40, "P2", 1, 700);
    sql("UPDATE CLFNFItens SET DescTotItem = CASE CdProduto WHEN 'P1' THEN 3 ELSE 7 END WHERE "
        "CdDoc = 40");
    tributo({40, "P1", "ISSQN", "1", 297, 5, 14.85, "000", "5933", "", 0, 297});
    tributo({40, "P2", "ISSQN", "1", 693, 5, 34.65, "000", "5933", "", 0, 693});
    contribuicoes(40, 0, 0);
    const EscritorArquivo e = GeraSpedContribuicoes(db(), pedido({2024, 3, 1}, {2024, 3, 31}));
    EXPECT_EQ(e.falhas().size(), 0) << TextoFalhasArquivo(e.falhas()).toStdString();
    QStringList itens;
    for (const QByteArray& l : e.conteudo().split('\n'))
        if (l.startsWith("|C170|"))
            itens << QString::fromUtf8(l).split(u'|').mid(7, 2).join(u' ');
    EXPECT_EQ(itens, (QStringList{u"300 3"_s, u"700 7"_s}));
    EXPECT_EQ(Linha(e, u"M400"_s), u"|M400|07|990|||"_s);
    EXPECT_EQ(Linha(e, u"M410"_s), u"|M410|101|990|||"_s);
    EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
}

// Note 8601 states no PIS/COFINS base: each item's base is its value with its own freight,
// insurance and other charges, 100,00 + 10,00 = 110,00 and 300,00 + 5,00 + 3,00 = 308,00.
TEST_P(SpedContribuicoesTeste, BaseNaoDeclaradaTomaOsEncargosDoItem)
{
    const QDate dia{2024, 3, 12};
    documento({32, "S", "55", "1", "8601", "E1", "C1", dia, dia, 32, "5101", 418});
    item(32, "P1", 1, 100);
    item(32, "P2", 1, 300);
    tributo({32, "P1", "ICMS", "1", 110, 17, 18.7, "000", "5101", "", 0, 100});
    tributo({32, "P2", "ICMS", "1", 308, 17, 52.36, "000", "5101", "", 0, 300});
    sql("UPDATE CLFNFItensTrib SET VlFreteItem = 10 WHERE CdDoc = 32 AND CdProduto = 'P1'");
    sql("UPDATE CLFNFItensTrib SET VlSeguroItem = 5, DespAcessoriasItem = 3 WHERE CdDoc = 32 "
        "AND CdProduto = 'P2'");
    contribuicoes(32, 2.72, 12.54);
    const EscritorArquivo e = GeraSpedContribuicoes(db(), pedido({2024, 3, 1}, {2024, 3, 31}));
    EXPECT_EQ(e.falhas().size(), 0) << TextoFalhasArquivo(e.falhas()).toStdString();
    QStringList bases;
    for (const QString& l : TotaisSped(e.conteudo()).linhasDe(u"C181"_s))
        bases << l.section(u'|', 6, 6);
    EXPECT_EQ(bases, (QStringList{u"110"_s, u"308"_s}));
    EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
}

// Three transport notes issued on one day (numbers 15 to 17, discounts 2, 0 and 5, two CFOPs):
// one D200 from the first number to the last, the CFOP of the last note, the day's discounts;
// a product sold with PIS only has a C181 at "01" and a C185 at "07".
TEST_P(SpedContribuicoesTeste, DiaDeTransporteEProdutoSoComPis)
{
    produto("P3", "", "FRETE");
    const QDate dia{2024, 3, 7};
    const struct {
        int doc;
        const char *numero, *cfop;
        double desconto;
    } notas[] = {{20, "16", "5353", 0}, {21, "15", "5353", 2}, {22, "17", "6353", 5}};
    for (const auto& n : notas) {
        documento({n.doc, "S", "07", "1", n.numero, "E1", "T1", dia, dia, n.doc, n.cfop, 100});
        item(n.doc, "P3", 1, 100);
        tributo({n.doc, "P3", "ICMS", "1", 100, 12, 12, "000", n.cfop});
        sql("UPDATE CLFNotasFiscais SET VlDesconto = ? WHERE CdDoc = ?", {n.desconto, n.doc});
        contribuicoes(n.doc, 0.65, 3);
    }
    documento({23, "S", "55", "1", "600", "E1", "C1", dia, dia, 23, "5102", 80});
    item(23, "P1", 1, 80);
    tributo({23, "P1", "ICMS", "1", 80, 17, 13.6, "000", "5102", "", 0, 80});
    contribuicoes(23, 0.52, 0);
    const EscritorArquivo e = GeraSpedContribuicoes(db(), pedido({2024, 3, 1}, {2024, 3, 31}));
    EXPECT_EQ(e.falhas().size(), 0) << TextoFalhasArquivo(e.falhas()).toStdString();
    EXPECT_EQ(Linhas(e, u"D200"_s), QStringList{u"|D200|07|00|||15|17|6353|07032024|300|7|"_s});
    EXPECT_EQ(Linha(e, u"D201"_s), u"|D201|01|300|300|0,65|1,95||"_s);
    EXPECT_EQ(Linha(e, u"D205"_s), u"|D205|01|300|300|3|9||"_s);
    EXPECT_EQ(Linha(e, u"C181"_s), u"|C181|01|5102|80|0|80|0,65|||0,52||"_s);
    EXPECT_EQ(Linha(e, u"C185"_s), u"|C185|07|5102|80|0|0|3|||0||"_s);
    EXPECT_EQ(Linha(e, u"M800"_s), u"|M800|07|80|||"_s);
    EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
}

// The contribution of the month is its base times the rate, and each detail line its own base
// times the rate, rounded alone: three items of 1,00 at 0,65 % (0,0065 each) declare 0,01 each
// and an NFC-e of 200,00 (whose ICMS base is reduced to 120,00) 1,30, so the lines add to 1,33
// under the month's 1,32 (203,00 x 0,65 %), within their roundings. The NFC-e has its own C180;
// a cancelled one adds nothing.
TEST_P(SpedContribuicoesTeste, ContribuicaoEABaseVezesAliquotaComANfce)
{
    produto("P3", "", "SERVICO");
    const QDate dia{2024, 3, 8};
    documento({30, "S", "55", "1", "700", "E1", "C1", dia, dia, 30, "5102", 3});
    for (const char* p : {"P1", "P2", "P3"}) {
        item(30, p, 1, 1);
        tributo({30, p, "ICMS", "1", 1, 17, 0.17, "000", "5102", "", 0, 1});
    }
    contribuicoes(30, 0.03, 0.09);
    documento({31, "S", "65", "1", "40", "E1", "", dia, dia, 31, "5102", 200});
    item(31, "P1", 1, 200);
    tributo({31, "P1", "ICMS", "1", 120, 17, 20.4, "020", "5102", "", 80, 200});
    contribuicoes(31, 1.3, 6);
    documento({32, "S", "65", "1", "41", "E1", "", dia, dia, 32, "5102", 500, "02"});
    item(32, "P1", 1, 500);
    tributo({32, "P1", "ICMS", "1", 500, 17, 85, "000", "5102", "", 0, 500});
    contribuicoes(32, 3.25, 15);
    const EscritorArquivo e = GeraSpedContribuicoes(db(), pedido({2024, 3, 1}, {2024, 3, 31}));
    ASSERT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
    EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
    EXPECT_EQ(Linhas(e, u"C180"_s).filter(u"|C180|65|"_s),
              QStringList{u"|C180|65|01032024|31032024|P1|84713012||200|"_s});
    EXPECT_EQ(Linhas(e, u"C181"_s).filter(u"|1|0|1|0,65|||0,01||"_s).size(), 3);
    EXPECT_TRUE(Linhas(e, u"C181"_s).contains(u"|C181|01|5102|200|0|200|0,65|||1,3||"_s));
    EXPECT_EQ(Linha(e, u"M210"_s), u"|M210|51|203|203|0|0|203|0,65|||1,32|0|0|0|0|1,32|"_s);
    EXPECT_EQ(Linha(e, u"M200"_s), u"|M200|0|0|0|0|0|0|0|1,32|0|0|1,32|1,32|"_s);
    EXPECT_EQ(Linha(e, u"M610"_s), u"|M610|51|203|203|0|0|203|3|||6,09|0|0|0|0|6,09|"_s);

    // The check finds a line rounded on anything but its own base, and lines that add to more
    // than their roundings allow.
    QByteArray linhaErrada = e.conteudo();
    linhaErrada.replace("|C181|01|5102|200|0|200|0,65|||1,3||",
                        "|C181|01|5102|200|0|200|0,65|||1,31||");
    const QString errosDaLinha = ConfereArquivo(e.leiaute(), linhaErrada).join(u'\n');
    EXPECT_TRUE(errosDaLinha.contains(u"C181 200 x 0,65 não dá 1,31"_s))
        << errosDaLinha.toStdString();
    QByteArray alemDosArredondamentos = e.conteudo();
    alemDosArredondamentos.replace("|203|0,65|||1,32|0|0|0|0|1,32|",
                                   "|203|0,65|||1,30|0|0|0|0|1,30|");
    alemDosArredondamentos.replace("|0|1,32|0|0|1,32|1,32|", "|0|1,30|0|0|1,30|1,30|");

    const QString erros = ConfereArquivo(e.leiaute(), alemDosArredondamentos).join(u'\n');
    EXPECT_TRUE(erros.contains(u"M210 diz 1,30, as 4 linhas de detalhe somam 1,33"_s))
        << erros.toStdString();
    // The check finds an M210 that is the sum of the rounded lines.
    QByteArray conteudo = e.conteudo();
    conteudo.replace("|1,32|0|0|0|0|1,32|", "|1,33|0|0|0|0|1,33|");
    EXPECT_TRUE(ConfereArquivo(e.leiaute(), conteudo)
                    .join(u'\n')
                    .contains(u"M210: base 203 x 0,65 não dá 1,33"_s));
}

// August of imported-like notes saved with their entries: the PIS/COFINS window's base is the
// file's M210 base, and the notes' zero-rated (CST 06) and exempt (CST 07) items stand on their
// lines outside it: its PIS and COFINS are M210's and M610's. Each item's base is its value
// after its discount, whatever its ICMS base: 290,00 (2 x 150,00 less 10,00), 250,00 (ICMS base
// reduced to 150,00) and the NFC-e's 99,99 give 639,99; the zero-rated 113,78 and the exempt
// 50,00 make the books' 803,77.
TEST_P(SpedContribuicoesTeste, JanelaDoPisCofinsEArquivoDoMesReconciliam)
{
    produto("P3", "", "CHAPA");
    sql("INSERT INTO planoLPSS (Codigo, codempresa, N1, N2, N3, N4, N5, Descricao, LP) VALUES "
        "(9101, ?, 3, 1, 1, 1, 1, 'VENDAS DE MERCADORIAS', TRUE)",
        {Empresa});
    struct ItemVendido {
        const char* produto;
        double quantidade, preco;
        Centavos desconto, baseIcms, reducao, pis, cofins;
        const char* cstPis;
    };
    const auto grava = [this](const char* numero, const char* modelo,
                              const QList<ItemVendido>& linhas) {
        NotaFiscal n;
        CabecalhoNota& c = n.cabecalho;
        c.empresa = Empresa;
        c.estabelecimento = u"E1"_s;
        c.indicadorES = u"S"_s;
        c.especie = QString::fromLatin1(modelo);
        c.serie = u"1"_s;
        c.nrDoc = QString::fromLatin1(numero);
        c.emitente = u"E1"_s;
        c.destinatario = u"C1"_s;
        c.dtEmissao = c.dtEntrada = QDate(2024, 8, 12);
        Centavos total = 0;
        for (const ItemVendido& l : linhas) {
            ItemNota i;
            i.produto = QString::fromLatin1(l.produto);
            i.quantidade = l.quantidade;
            i.preco = l.preco;
            i.desconto = l.desconto;
            n.itens << i;
            TributoItem t;
            t.produto = i.produto;
            t.tributo = u"ICMS"_s;
            t.cfop = u"5102"_s;
            t.base = u"1"_s;
            t.aliquota = 17;
            t.cst = l.reducao ? u"020"_s : u"000"_s;
            t.baseCalculo = l.baseIcms;
            t.reducao = l.reducao;
            t.valor = CentavosDoProduto(double(l.baseIcms) / 100.0, 0.17);
            t.valorFinalItem = ValorFinalItem(l.quantidade, l.preco, l.desconto);
            t.pis = l.pis;
            t.cofins = l.cofins;
            t.outros = ColunasExtras({{u"CSTPis"_s, QString::fromLatin1(l.cstPis)},
                                      {u"CSTCofins"_s, QString::fromLatin1(l.cstPis)}});
            n.tributos << t;
            total += t.valorFinalItem;
            c.totalPis += l.pis;
            c.totalCofins += l.cofins;
        }
        c.totalNota = total;
        Gravacao g = LancamentoDaNota(c, double(total) / 100.0, u"5102"_s, u"VENDA"_s);
        g.lancamento.credito = 9101; // the revenue account of the window's group 3.1
        const ResultadoNota r = GravaNota(db(), n, {}, g);
        ASSERT_TRUE(r.gravada()) << r.mensagem.toStdString();
    };
    grava("801", "55",
          {{"P1", 2, 150, 1000, 29000, 0, 189, 870, "01"},
           {"P2", 1, 113.78, 0, 11378, 0, 0, 0, "06"},
           {"P3", 1, 250, 0, 15000, 10000, 163, 750, "01"}});
    grava("55", "65", {{"P1", 1, 99.99, 0, 9999, 0, 65, 300, "01"}});
    grava("802", "55", {{"P2", 1, 50, 0, 5000, 0, 0, 0, "07"}});

    // The PIS/COFINS window of August, opened through the registry: its revenue of the activity.
    RegistraJanelasImpostos();
    DefineLeituraContribuicoesDocumentos(ContribuicoesDoPeriodo);
    struct Restaura {
        int codigo = CodEmpresaAtual;
        ~Restaura() { CodEmpresaAtual = codigo; }
    } restaura;
    CodEmpresaAtual = Empresa;
    sql("UPDATE empresas SET inicio_atividade = '2020-01-01' WHERE codigo_empresa = ?", {Empresa});
    RoteiroMensagens mensagens;
    std::unique_ptr<JanelaApuracao> j(
        qobject_cast<JanelaApuracao*>(CriaJanela(u"frmCalcLucPrePISCOFINS"_s)));
    ASSERT_TRUE(j);
    j->show();
    j->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'\n').toStdString();
    const int ano = j->cboAno->findText(u"2024"_s);
    j->cboAno->setCurrentIndex(ano);
    Q_EMIT j->cboAno->activated(ano);
    j->cboPeriodo->setCurrentIndex(7);
    Q_EMIT j->cboPeriodo->activated(7);
    ASSERT_TRUE(j->lvwTabela->topLevelItem(0));
    EXPECT_EQ(j->lvwTabela->topLevelItem(0)->text(1), u"639,99"_s);
    EXPECT_EQ(j->lvwTabela->topLevelItem(1)->text(1), u"639,99"_s);
    EXPECT_EQ(j->lvwTabela->topLevelItem(2)->text(1), u"0,00"_s) << "every credit has its note";
    const qint64 livros = 80377;
    const EscritorArquivo e = GeraSpedContribuicoes(db(), pedido({2024, 8, 1}, {2024, 8, 31}));
    ASSERT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
    EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
    const QStringList m210 = Linha(e, u"M210"_s).split(u'|');
    const QStringList m610 = Linha(e, u"M610"_s).split(u'|');
    EXPECT_EQ(m210.value(4), u"639,99"_s);
    EXPECT_EQ(m210.value(16), u"4,16"_s); // 639,99 x 0,65 %
    EXPECT_EQ(m610.value(4), u"639,99"_s);
    EXPECT_EQ(m610.value(16), u"19,2"_s); // 639,99 x 3 %
    // The zero-rated item under its own CST, the exempt one under 07.
    EXPECT_EQ(Linhas(e, u"M400"_s), (QStringList{u"|M400|06|113,78|||"_s, u"|M400|07|50|||"_s}));
    EXPECT_EQ(Linhas(e, u"M810"_s), (QStringList{u"|M810|101|113,78|||"_s, u"|M810|101|50|||"_s}));
    const qint64 semContribuicao = 11378 + 5000;
    EXPECT_EQ(63999 + semContribuicao, livros);
    EXPECT_EQ(j->lvwTabela->topLevelItem(5)->text(1), u"163,78"_s);
    EXPECT_EQ(j->lvwTabela->topLevelItem(6)->text(1), u"163,78"_s);
    EXPECT_EQ(j->lvwTabela->topLevelItem(LinhaPisAPagar)->text(1), u"4,16"_s);
    EXPECT_EQ(j->lvwTabela->topLevelItem(LinhaCofinsAPagar)->text(1), u"19,20"_s);
}

// An item's PIS and COFINS on the bases its NF-e states, each its own (800,00 and 900,00 of an
// item of 1.000,00: the ICMS left out of one, another exclusion of the other); the item beside it
// states none and is taxed on its value. C170 keeps each item's value; M210 800,00 + 500,00,
// M610 900,00 + 500,00.
TEST_P(SpedContribuicoesTeste, BaseDeclaradaDeCadaContribuicao)
{
    const QDate d{2024, 3, 5};
    documento({1, "S", "01", "1", "101", "E1", "C1", d, d, 1, "5102", 1500});
    item(1, "P1", 2, 500);
    item(1, "P2", 1, 500);
    tributo({1, "P1", "ICMS", "1", 1000, 17, 170, "000", "5102"});
    tributo({1, "P2", "ICMS", "1", 500, 17, 85, "000", "5102"});
    contribuicoes(1, 9.75, 45);
    sql("UPDATE CLFNFItensTrib SET vBCPIS = 800, vBCCOFINS = 900 WHERE CdProduto = 'P1'");

    const EscritorArquivo e = GeraSpedContribuicoes(db(), pedido({2024, 3, 1}, {2024, 3, 31}));
    ASSERT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
    EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
    const TotaisSped t(e.conteudo());
    const QStringList c170 = t.linhasDe(u"C170"_s);
    ASSERT_EQ(c170.size(), 2);
    const QStringList p1 = c170.at(0).split(u'|'), p2 = c170.at(1).split(u'|');
    // VL_ITEM, CST_PIS, VL_BC_PIS, VL_PIS, CST_COFINS, VL_BC_COFINS, VL_COFINS.
    const auto contribuicoes = [](const QStringList& l) {
        return QStringList{l.value(7),  l.value(25), l.value(26), l.value(30),
                           l.value(31), l.value(32), l.value(36)};
    };
    EXPECT_EQ(contribuicoes(p1),
              (QStringList{u"1000"_s, u"01"_s, u"800"_s, u"5,2"_s, u"01"_s, u"900"_s, u"27"_s}));
    EXPECT_EQ(contribuicoes(p2),
              (QStringList{u"500"_s, u"01"_s, u"500"_s, u"3,25"_s, u"01"_s, u"500"_s, u"15"_s}));
    EXPECT_EQ(t.soma(u"M210"_s, 4), 130000);
    EXPECT_EQ(t.soma(u"M210"_s, 16), 845);
    EXPECT_EQ(t.soma(u"M610"_s, 4), 140000);
    EXPECT_EQ(t.soma(u"M610"_s, 16), 4200);
    const ContribuicoesDocumentos c =
        ContribuicoesDoPeriodo(db(), Empresa, {2024, 3, 1}, {2024, 3, 31});
    EXPECT_EQ(c.basePis, 130000);
    EXPECT_EQ(c.baseCofins, 140000);
}

// The revenue booked without a document in block F: one F100 per account of group 3.1 that no
// note names, its credits less its debits of the month (the closing aside), dated on its last
// entry, taxed at both rates and added to M210/M610. Financial income (3.3.1.1.6) and the entry to
// 3.3.1.1.8 are outside the cumulative base; July's entry, an entry outside the presumed-profit
// books and another company's stay out; an account whose month reverses more than it sold (an
// earlier month's revenue) declares nothing. 1.000,05 less the 30,00 returned = 970,05: PIS
// 6,305325 (6,31), COFINS 29,1015 (29,10); the credits alone would give 6,50 and 30,00.
TEST_P(SpedContribuicoesTeste, ReceitaSemDocumentoNoBlocoF)
{
    for (const auto& [codigo, n3, n4, n5] : {std::tuple{9101, 1, 1, 1}, std::tuple{9102, 1, 1, 6},
                                             std::tuple{9103, 1, 1, 8}, std::tuple{9104, 1, 2, 1}})
        sql("INSERT INTO planoLPSS (Codigo, codempresa, N1, N2, N3, N4, N5, Descricao, LP) "
            "VALUES (?, ?, 3, ?, ?, ?, ?, 'RECEITA', TRUE)",
            {codigo, Empresa, codigo == 9101 || codigo == 9104 ? 1 : 3, n3, n4, n5});
    const auto lanca = [this](int empresa, QDate data, int debito, int credito, double valor,
                              const char* historico, bool lp = true) {
        sql("INSERT INTO lancamentos (codempresa, lancamento, codcdebito, codccredito, valor, "
            "historico, LP, SS) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {empresa, data, debito, credito, valor, QString::fromLatin1(historico), lp, !lp});
    };
    lanca(Empresa, {2024, 8, 10}, 5, 9101, 1000.05, "VENDA A VISTA SEM NOTA");
    lanca(Empresa, {2024, 8, 15}, 5, 9102, 200, "RENDIMENTO DE APLICACAO");
    lanca(Empresa, {2024, 8, 20}, 5, 9103, 50, "RECEITA FORA DAS BASES");
    lanca(Empresa, {2024, 8, 21}, 9101, 5, 30, "DEVOLUCAO");
    lanca(Empresa, {2024, 7, 31}, 5, 9101, 400, "JULHO");
    lanca(Empresa, {2024, 8, 22}, 5, 9101, 80, "LIVRO SIMPLES", false);
    lanca(Empresa + 1, {2024, 8, 23}, 5, 9101, 90, "OUTRA EMPRESA");
    lanca(Empresa, {2024, 8, 5}, 5, 9104, 40, "VENDA DE AGOSTO");
    lanca(Empresa, {2024, 8, 25}, 9104, 5, 100, "CANCELAMENTO DE VENDA DE JULHO");
    sql("INSERT INTO lancamentos (codempresa, lancamento, codcdebito, codccredito, valor, "
        "historico, LP, SS, encerramento) VALUES (?, ?, 9101, 5, 970.05, 'SALDO DA CONTA', TRUE, "
        "FALSE, TRUE)",
        {Empresa, QDate(2024, 8, 31)});

    const EscritorArquivo e = GeraSpedContribuicoes(db(), pedido({2024, 8, 1}, {2024, 8, 31}));
    ASSERT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
    EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
    EXPECT_EQ(Linha(e, u"F001"_s), u"|F001|0|"_s);
    EXPECT_EQ(Linha(e, u"F010"_s), u"|F010|%1|"_s.arg(Linha(e, u"0000"_s).split(u'|').value(9)));
    EXPECT_EQ(
        Linhas(e, u"F100"_s),
        QStringList{
            u"|F100|1|||21082024|970,05|01|970,05|0,65|6,31|01|970,05|3|29,1|||9101||RECEITA|"_s});
    EXPECT_EQ(Linha(e, u"F990"_s), u"|F990|4|"_s);
    const QStringList m210 = Linha(e, u"M210"_s).split(u'|');
    const QStringList m610 = Linha(e, u"M610"_s).split(u'|');
    EXPECT_EQ(m210.value(4), u"970,05"_s);
    EXPECT_EQ(m210.value(16), u"6,31"_s);
    EXPECT_EQ(m610.value(4), u"970,05"_s);
    EXPECT_EQ(m610.value(16), u"29,1"_s);
    EXPECT_EQ(Linha(e, u"M205"_s), u"|M205|12|810902|6,31|"_s);
    const TotaisSped totais(e.conteudo());
    EXPECT_EQ(totais.divergencias(), QStringList());

    // The computation takes the same revenue, apart from the documents'.
    const ContribuicoesDocumentos c =
        ContribuicoesDoPeriodo(db(), Empresa, {2024, 8, 1}, {2024, 8, 31});
    EXPECT_EQ(c.semDocumento, 97005);
    EXPECT_EQ(c.basePis, 0);
    EXPECT_EQ(c.baseCofins, 0);
}

// 0000 with the purpose, the special situation and the receipt; the activity of each kind of
// company; 0500's level, nature and company name.
TEST_P(SpedContribuicoesTeste, AberturaEPlanoDeContas)
{
    PedidoSpedContribuicoes p = pedido({2024, 3, 5}, {2024, 3, 31});
    p.finalidade = u"1"_s;
    p.situacaoEspecial = u"3"_s;
    p.reciboAnterior = u"AB.12/3-F"_s;
    struct Caso {
        const char* tipo;
        QString atividade;
    };
    for (const Caso& c : {Caso{"IN", u"0"_s}, Caso{"SE", u"1"_s}, Caso{"CO", u"2"_s},
                          Caso{"PF", u"9"_s}, Caso{"XX", QString()}}) {
        sql("UPDATE empresas SET tipoatividade = ? WHERE codigo_empresa = ?",
            {QString::fromLatin1(c.tipo), Empresa});
        const EscritorArquivo e = GeraSpedContribuicoes(db(), p);
        EXPECT_EQ(Linha(e, u"0000"_s), u"|0000|003|1|3|AB123F|05032024|31032024|COMÉRCIO ÇA - "
                                       u"LTDA|11222333000181|SC|4205407||00|"_s +
                                           c.atividade + u"|"_s)
            << c.tipo;
    }
    const EscritorArquivo e = GeraSpedContribuicoes(db(), p);
    EXPECT_EQ(Linhas(e, u"0500"_s), (QStringList{u"|0500|01012004|01|S|1|1|ATIVO|||"_s,
                                                 u"|0500|01012004|01|S|4|4|CAIXA|||"_s,
                                                 u"|0500|01012004|01|A|5|5|CAIXA|||"_s,
                                                 u"|0500|01012004|03|S|3|9001|CAPITAL DA LOJA|||"_s,
                                                 u"|0500|01012004|04|S|1|219|RECEITAS|||"_s}));
    p.planoServicos = true;
    const QStringList servicos = Linhas(GeraSpedContribuicoes(db(), p), u"0500"_s);
    EXPECT_EQ(servicos.size(), 5);
    EXPECT_TRUE(servicos.contains(u"|0500|01012004|04|A|5|223|REVENDA DE MERCADORIAS|||"_s));

    // An account of a class the layout has no nature for stops the file, naming it.
    sql("INSERT INTO planoLPSS (Codigo, codempresa, N1, Descricao) VALUES (9002, ?, 6, 'X')",
        {Empresa});
    const EscritorArquivo falha = GeraSpedContribuicoes(db(), p);
    ASSERT_EQ(falha.falhas().size(), 1);
    EXPECT_EQ(falha.falhas().at(0).valor, u"9002"_s);
}

TEST_P(SpedContribuicoesTeste, CnpjDaEmpresaSemQuatorzeDigitosNaoGeraArquivo)
{
    sql("UPDATE empresas SET cnpj = '123.456.789-01' WHERE codigo_empresa = ?", {Empresa});
    const EscritorArquivo e = GeraSpedContribuicoes(db(), pedido({2024, 3, 1}, {2024, 3, 31}));
    ASSERT_FALSE(e.falhas().isEmpty());
    EXPECT_EQ(e.falhas().at(0).registro, u"0000"_s);
    EXPECT_EQ(e.falhas().at(0).campo, u"CNPJ"_s);
}

// The 1900 writer the run does not call: the period's invoices per model, cancelled ones out.
TEST_P(SpedContribuicoesTeste, Registro1900PorModelo)
{
    const QDate d{2024, 3, 5};
    for (const auto& [doc, modelo, situacao, adm] :
         {std::tuple{1, "01", "00", 10.5}, std::tuple{2, "01", "00", 4.5},
          std::tuple{3, "55", "00", 7.0}, std::tuple{4, "55", "02", 100.0},
          std::tuple{5, "02", "00", 3.0}})
        sql("INSERT INTO CLFNotasFiscais (CdDoc, CodEmpresa, EspecieDoc, SituacaoNotaICMS_IPI, "
            "DtEmissao, VlAdm) VALUES (?, ?, ?, ?, ?, ?)",
            {doc, Empresa, QString::fromLatin1(modelo), QString::fromLatin1(situacao), d, adm});
    const PedidoSpedContribuicoes p = pedido({2024, 3, 1}, {2024, 3, 31});
    EscritorArquivo e(LeiauteSpedContribuicoes(p.fim));
    for (const LinhaSped& l : Linhas1900(db(), p, u"11222333000181"_s))
        e.escreve(l.registro, l.valores);
    EXPECT_EQ(e.textoLinhas(), (QStringList{u"|1900|11222333000181|01|||00|15|2||||||"_s,
                                            u"|1900|11222333000181|55|||00|7|1||||||"_s}));
}

// The F550 writer the run does not call: the period's exempt item tax rows of the company, one
// line of their sums; other CSTs, other months and other companies stay out.
TEST_P(SpedContribuicoesTeste, RegistroF550DasLinhasIsentas)
{
    const PedidoSpedContribuicoes p = pedido({2024, 3, 1}, {2024, 3, 31});
    EXPECT_TRUE(LinhasF550(db(), p).isEmpty());
    for (const auto& [empresa, data, cst, adm, pis, cofins] :
         {std::tuple{Empresa, QDate(2024, 3, 5), "07", 100.10, 0.65, 3.0},
          std::tuple{Empresa, QDate(2024, 3, 31), "07", 50.0, 0.33, 1.5},
          std::tuple{Empresa, QDate(2024, 4, 1), "07", 999.0, 9.0, 9.0},
          std::tuple{Empresa, QDate(2024, 3, 10), "01", 999.0, 9.0, 9.0},
          std::tuple{Empresa + 1, QDate(2024, 3, 10), "07", 999.0, 9.0, 9.0}})
        sql("INSERT INTO CLFNFItensTrib (CodEmpresa, DtLancamento, CST, ValorAdm, ValorPisTrib, "
            "ValorCofinsTrib) VALUES (?, ?, ?, ?, ?, ?)",
            {empresa, data, QString::fromLatin1(cst), adm, pis, cofins});
    EscritorArquivo e(LeiauteSpedContribuicoes(p.fim));
    for (const LinhaSped& l : LinhasF550(db(), p))
        e.escreve(l.registro, l.valores);
    EXPECT_EQ(e.textoLinhas(), QStringList{u"|F550|150,1|07|||0,65|0,98|07|||3|4,5|||||"_s});
}

INSTANTIATE_TEST_SUITE_P(Motores, SpedContribuicoesTeste, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace

// The worked lines of block M: a base of 1000 with PIS 6,5 (13 fields up to 2018, 16 from 2019),
// COFINS 31,5 with its payment, and the revenue without contribution.
TEST(BlocoMContribuicoes, LinhasDasSomas)
{
    ApuracaoContribuicoes a;
    a.pis.parte(u"01"_s, 100000, 100000);
    a.pis.parte(u"07"_s, 15026, 15026);
    a.cofins.parte(u"01"_s, 105000, 105000);
    EscritorArquivo e(LeiauteSpedContribuicoes({2018, 12, 31}));
    for (const LinhaSped& l : BlocoMContribuicoes(a, {2018, 12, 31}))
        e.escreve(l.registro, l.valores);
    EXPECT_EQ(
        e.textoLinhas(),
        (QStringList{u"|M200|0|0|0|0|0|0|0|6,5|0|0|6,5|6,5|"_s, u"|M205|12|810902|6,5|"_s,
                     u"|M210|51|1000|1000|0,65|||6,5|0|0|0|0|6,5|"_s, u"|M400|07|150,26|||"_s,
                     u"|M410|101|150,26|||"_s, u"|M600|0|0|0|0|0|0|0|31,5|0|0|31,5|31,5|"_s,
                     u"|M605|12|217201|31,5|"_s, u"|M610|51|1050|1050|3|||31,5|0|0|0|0|31,5|"_s}));

    EscritorArquivo depois(LeiauteSpedContribuicoes({2019, 1, 31}));
    for (const LinhaSped& l : BlocoMContribuicoes(a, {2019, 1, 31}))
        depois.escreve(l.registro, l.valores);
    EXPECT_EQ(depois.textoLinhas().at(2), u"|M210|51|1000|1000|0|0|1000|0,65|||6,5|0|0|0|0|6,5|"_s);

    EscritorArquivo vazio(LeiauteSpedContribuicoes({2024, 3, 31}));
    for (const LinhaSped& l : BlocoMContribuicoes({}, {2024, 3, 31}))
        vazio.escreve(l.registro, l.valores);
    EXPECT_EQ(vazio.textoLinhas(), (QStringList{u"|M200|0|0|0|0|0|0|0|0|0|0|0|0|"_s,
                                                u"|M600|0|0|0|0|0|0|0|0|0|0|0|0|"_s}));
}

// A base at a rate is rounded once, the half cent away from zero.
TEST(BlocoMContribuicoes, ValorNaAliquota)
{
    EXPECT_EQ(ValorNaAliquota(20000, AliquotaPis), 130);
    EXPECT_EQ(ValorNaAliquota(20000, AliquotaCofins), 600);
    EXPECT_EQ(ValorNaAliquota(1000, AliquotaPis), 7);    // 6,5 cents
    EXPECT_EQ(ValorNaAliquota(999, AliquotaPis), 6);     // 6,4935
    EXPECT_EQ(ValorNaAliquota(333, AliquotaCofins), 10); // 9,99
}
