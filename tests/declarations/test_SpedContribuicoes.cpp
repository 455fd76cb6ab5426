#include "ApoioDeclaracoes.h"
#include "sped/contribuicoes/ApuracaoContribuicoes.h"
#include "sped/contribuicoes/BlocosContribuicoes.h"
#include "sped/contribuicoes/GeraSpedContribuicoes.h"
#include "sped/contribuicoes/LeiauteSpedContribuicoes.h"

using namespace Qt::StringLiterals;

namespace {

// The company of the declaration fixtures with its municipality, and a chart of six accounts:
// four shared ones of the presumed-profit chart, one of the services chart only and one of the
// company with a name of its own.
class SpedContribuicoesTeste : public DeclaracoesTeste {
protected:
    void SetUp() override
    {
        DeclaracoesTeste::SetUp();
        sql("UPDATE empresas SET codmuniibge = '4205407', tipoatividade = 'CO', "
            "inscricao = '12345' WHERE codigo_empresa = ?",
            {Empresa});
        sql("DELETE FROM planoLPSS WHERE codempresa = 0 AND Codigo NOT IN (1, 4, 5, 219, 223)");
        sql("UPDATE planoLPSS SET LP = TRUE WHERE Codigo = 5");
        sql("UPDATE planoLPSS SET LP = FALSE, LPSERV = TRUE WHERE Codigo = 223");
        sql("INSERT INTO planoLPSS (Codigo, codempresa, N1, N2, N3, N4, N5, Descricao, LP, "
            "Modificado) VALUES (9001, ?, 2, 4, 1, 0, 0, 'CAPITAL SOCIAL', TRUE, TRUE)",
            {Empresa});
        sql("INSERT INTO PlanoLPSSDescricao (CodConta, CodEmpresa, NovaDescricao) VALUES (9001, "
            "?, 'CAPITAL DA LOJA')",
            {Empresa});
    }

    // The PIS and COFINS of a document: on its header and, at 0,65 % and 3 % of their bases,
    // on its tax rows, which also carry the document's direction.
    void contribuicoes(int cdDoc, double pis, double cofins) const
    {
        sql("UPDATE CLFNotasFiscais SET ValorPis = ?, ValorCofins = ? WHERE CdDoc = ?",
            {pis, cofins, cdDoc});
        sql("UPDATE CLFNFItensTrib SET ValorPisTrib = CASE WHEN ? THEN VlBaseCalculo * 0.0065 "
            "ELSE 0 END, ValorCofinsTrib = CASE WHEN ? THEN VlBaseCalculo * 0.03 ELSE 0 END, "
            "IndicadorESTrib = (SELECT IndicadorES FROM CLFNotasFiscais n WHERE n.CdDoc = "
            "CLFNFItensTrib.CdDoc) WHERE CdDoc = ?",
            {pis != 0, cofins != 0, cdDoc});
    }

    // A month of every kind of document the file carries.
    void mesComDocumentos() const
    {
        produto("P3", "", "SERVICO");
        const QDate d{2024, 3, 5};
        // Goods issued: an item with ICMS and IPI rows (its PIS on both), an item with ICMS only.
        documento({1, "S", "01", "1", "101", "E1", "C1", d, d, 1, "5102", 1550});
        item(1, "P1", 2, 500);
        item(1, "P2", 1, 500);
        tributo({1, "P1", "ICMS", "1", 1000, 17, 170, "000", "5102", "ICMSIPI"});
        tributo({1, "P1", "IPI", "1", 1000, 5, 50, "050", "5102", "ICMSIPI"});
        tributo({1, "P2", "ICMS", "1", 500, 17, 85, "000", "5102"});
        contribuicoes(1, 9.75, 45);
        // Goods received, and an issued invoice cancelled.
        documento({2, "E", "01", "1", "77", "F1", "E1", d, d.addDays(1), 2, "1102", 300});
        item(2, "P2", 3, 100);
        tributo({2, "P2", "ICMS", "1", 300, 12, 36, "000", "1102"});
        contribuicoes(2, 1.95, 9);
        documento({3, "S", "01", "1  ", "103", "E1", "C1", d, d, 3, "5102", 80, "02"});
        item(3, "P2", 1, 80);
        tributo({3, "P2", "ICMS", "1", 80, 17, 13.6, "000", "5102"});
        // A service issued with three lines and a discount of 10.
        documento({4, "S", "00", "A", "9", "E1", "C1", d, d, 4, "5933", 290});
        for (int i = 0; i < 3; ++i) {
            item(4, "P3", 1, 100);
            tributo({4, "P3", "ISSQN", "1", 100, 5, 5, "", "5933"});
        }
        sql("UPDATE CLFNotasFiscais SET VlDesconto = 10 WHERE CdDoc = 4");
        contribuicoes(4, 1.95, 9);
        // Electronic invoices issued: one with both contributions, one with neither on another
        // CFOP, and a received one that stays out.
        documento({5, "S", "55", "1", "501", "E1", "C1", d, d, 5, "5102", 200});
        item(5, "P1", 1, 200);
        tributo({5, "P1", "ICMS", "1", 200, 17, 34, "000", "5102", "", 0, 200});
        contribuicoes(5, 1.3, 6);
        documento({6, "S", "55", "1", "502", "E1", "C1", d, d, 6, "6102", 100});
        item(6, "P1", 1, 100);
        tributo({6, "P1", "ICMS", "1", 100, 12, 12, "040", "6102", "", 0, 100});
        contribuicoes(6, 0, 0);
        documento({12, "E", "55", "1", "9", "F1", "E1", d, d, 12, "1102", 50});
        item(12, "P1", 1, 50);
        tributo({12, "P1", "ICMS", "1", 50, 12, 6, "000", "1102", "", 0, 50});
        contribuicoes(12, 0.33, 1.5);
        // Consumer notes issued, one cancelled.
        documento({7, "S", "02", "D", "201", "E1", "", d, d, 7, "5102", 100.5});
        item(7, "P2", 1, 100.5);
        tributo({7, "P2", "ICMS", "1", 100.5, 17, 17.09, "000", "5102"});
        contribuicoes(7, 0.65, 3.02);
        documento({8, "S", "02", "D", "202", "E1", "", d, d, 8, "5102", 20.25, "02"});
        // Transport notes: two issued on one day, one received the next day.
        const QDate dia{2024, 3, 10};
        documento({9, "S", "07", "1", "15", "E1", "T1", dia, dia, 9, "5353", 120});
        item(9, "P3", 1, 120);
        tributo({9, "P3", "ICMS", "1", 120, 12, 14.4, "000", "5353"});
        contribuicoes(9, 0.78, 3.6);
        documento({10, "S", "07", "1", "16", "E1", "T1", dia, dia, 10, "6353", 80});
        item(10, "P3", 1, 80);
        tributo({10, "P3", "ICMS", "1", 80, 12, 9.6, "000", "6353"});
        contribuicoes(10, 0.52, 2.4);
        documento(
            {11, "E", "07", "1", "5", "T1", "E1", dia.addDays(1), dia.addDays(1), 11, "1353", 70});
        item(11, "P3", 1, 70);
        tributo({11, "P3", "ICMS", "1", 70, 12, 8.4, "000", "1353"});
        contribuicoes(11, 0.46, 2.1);
    }

    PedidoSpedContribuicoes pedido(QDate inicio, QDate fim) const
    {
        PedidoSpedContribuicoes p;
        p.empresa = Empresa;
        p.inicio = inicio;
        p.fim = fim;
        return p;
    }

    static QString Linha(const EscritorArquivo& e, const QString& registro)
    {
        for (const QString& l : e.textoLinhas())
            if (l.startsWith(u"|"_s + registro + u"|"_s))
                return l;
        return {};
    }
    static QStringList Linhas(const EscritorArquivo& e, const QString& registro)
    {
        QStringList r;
        for (const QString& l : e.textoLinhas())
            if (l.startsWith(u"|"_s + registro + u"|"_s))
                r << l;
        return r;
    }
};

// Every block of the layout in its order, the empty ones as opener "1" and closer, block M with
// its two totals at "0", and the chart in 0500.
TEST_P(SpedContribuicoesTeste, MesSemDocumentosTemTodosOsBlocosVazios)
{
    const EscritorArquivo e = GeraSpedContribuicoes(db(), pedido({2024, 3, 1}, {2024, 3, 31}));
    EXPECT_EQ(e.falhas().size(), 0) << TextoFalhasArquivo(e.falhas()).toStdString();
    ConfereComEsperado(e.leiaute(), e.conteudo(), u"sped_contribuicoes_vazio.txt"_s);
}

// Goods, services, electronic invoices, consumer and transport notes of one month: every
// contribution from its line's base, block M their sums.
TEST_P(SpedContribuicoesTeste, MesComDocumentosDeCadaModelo)
{
    mesComDocumentos();
    const EscritorArquivo e = GeraSpedContribuicoes(db(), pedido({2024, 3, 1}, {2024, 3, 31}));
    EXPECT_EQ(e.falhas().size(), 0) << TextoFalhasArquivo(e.falhas()).toStdString();
    ConfereComEsperado(e.leiaute(), e.conteudo(), u"sped_contribuicoes_marco.txt"_s);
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

INSTANTIATE_TEST_SUITE_P(Motores, SpedContribuicoesTeste, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace

// The worked lines of block M: a base of 1000 with PIS 6,5 (13 fields up to 2018, 16 from 2019),
// COFINS 31,5 with its payment, and the revenue without contribution.
TEST(BlocoMContribuicoes, LinhasDasSomas)
{
    ApuracaoContribuicoes a;
    a.pis.soma(Parte(u"01"_s, 100000, 100000, AliquotaPis));
    a.pis.soma(Parte(u"07"_s, 15026, 15026, AliquotaPis));
    a.cofins.soma(Parte(u"01"_s, 105000, 105000, AliquotaCofins));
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
