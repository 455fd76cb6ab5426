#include "ApoioEcd.h"
#include "sped/contabil/LeiauteEcd.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

TEST_P(EcdTeste, AnoPequenoConfereComOEsperado)
{
    const EscritorArquivo e = GeraEcd(db(), pedido());
    ASSERT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
    ConfereComEsperado(e.leiaute(), e.conteudo(), u"ecd_2024.txt"_s);
}

// J210 writes whole units, halves to the even unit, and leaves out an account that rounds to 0;
// the terms and 9999 carry the lines of the file.
TEST_P(EcdTeste, MutacoesEmUnidadesInteirasETotaisDoArquivo)
{
    const struct {
        int codigo, n4;
        double saldo;
        const char* linha;
    } casos[] = {{71, 2, 0.4, nullptr},
                 {72, 3, 2.5, "|J210|1|2.4.1.1.3|RESERVA|2,00|C|0,00|C|"},
                 {73, 4, 3.5, "|J210|1|2.4.1.1.4|RESERVA|4,00|C|0,00|C|"}};
    for (const auto& c : casos) {
        sql("INSERT INTO planoLPSS (codigo, codEmpresa, Descricao, N1, N2, N3, N4, N5, LP, NUso) "
            "VALUES (?, 0, 'RESERVA', 2, 4, 1, 1, ?, TRUE, 0)",
            {c.codigo, c.n4});
        referencia(c.codigo, "2.03.01");
        lancaLP({2024, 5, 2}, Caixa, c.codigo, c.saldo, "RESERVA");
    }
    const EscritorArquivo e = GeraEcd(db(), pedido());
    ASSERT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
    QStringList esperadas;
    for (const auto& c : casos)
        if (c.linha)
            esperadas << QString::fromLatin1(c.linha);
    for (const QString& l : esperadas)
        EXPECT_TRUE(Linhas(e, u"J210"_s).contains(l)) << l.toStdString();
    EXPECT_EQ(Linhas(e, u"J210"_s).size(), 4);
    const QString total = QString::number(e.totalLinhas());
    EXPECT_EQ(Linhas(e, u"I030"_s).value(0).section(u'|', 5, 5), total);
    EXPECT_EQ(Linhas(e, u"J900"_s).value(0).section(u'|', 6, 6), total);
    EXPECT_EQ(Linhas(e, u"9999"_s).value(0), u"|9999|"_s + total + u'|');
    EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
}

// The chart exports one line per code: the company's row over the standard one of the same
// levels, the company's name of a renamed account, names cut at 60 characters.
TEST_P(EcdTeste, PlanoUmaLinhaPorCodigoComNomesDaEmpresa)
{
    sql("INSERT INTO planoLPSS (codigo, codEmpresa, Descricao, N1, N2, N3, N4, N5, LP, NUso) "
        "VALUES (900, ?, 'CAIXA DA EMPRESA', 1, 1, 1, 1, 1, TRUE, 0)",
        {Empresa});
    referencia(900, "1.01.01.01.02", Empresa);
    sql("UPDATE planoLPSS SET Modificado = TRUE WHERE codigo = ?", {Estoque});
    sql("INSERT INTO PlanoLPSSDescricao (NovaDescricao, CodConta, CodEmpresa) VALUES (?, ?, ?)",
        {QString(70, u'M'), Estoque, Empresa});
    sql("INSERT INTO PlanoLPSSDescricao (NovaDescricao, CodConta, CodEmpresa) VALUES "
        "('OUTRO NOME', ?, ?)",
        {Fornecedores, Empresa});
    lancaLP({2024, 4, 1}, 900, Caixa, 10, "TRANSFERENCIA");
    const EscritorArquivo e = GeraEcd(db(), pedido());
    ASSERT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
    const QStringList contas = Linhas(e, u"I050"_s);
    EXPECT_EQ(contas.filter(u"|1.1.1.1.1|"_s),
              QStringList{u"|I050|01012024|01|A|5|1.1.1.1.1|1.1.1.1.0|CAIXA DA EMPRESA|"_s});
    EXPECT_TRUE(contas.contains(u"|I050|01012024|01|A|5|1.1.4.1.1|1.1.4.1.0|"_s +
                                QString(60, u'M') + u'|'));
    EXPECT_EQ(contas.filter(u"|2.1.1.1.1|"_s).value(0).section(u'|', 8, 8),
              u"FORNECEDORES NACIONAIS"_s);
    EXPECT_EQ(contas.filter(u"|2.4.6."_s).size(), 3);
    EXPECT_TRUE(Linhas(e, u"I051"_s).contains(u"|I051|2||1.01.01.01.02|"_s));
    EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
}

// The notes: the stored text escaped into the RTF frame, its line breaks as paragraphs.
TEST_P(EcdTeste, NotasExplicativasEscapadasNoRtf)
{
    sql("UPDATE encerramentos SET NotaExplicativa = ? WHERE codempresa = ?",
        {u"Notas {a} \\ b | ç\r\nFim"_s.replace(u"\\r\\n"_s, u"\r\n"_s), Empresa});
    const EscritorArquivo e = GeraEcd(db(), pedido());
    ASSERT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
    const QString j800 = Linhas(e, u"J800"_s).value(0);
    EXPECT_TRUE(j800.contains(u"Notas \\{a\\} \\\\ b \\'7c \\'e7\\par Fim"_s))
        << j800.toStdString();
    EXPECT_TRUE(j800.startsWith(u"|J800|099|OUTROS||{\\rtf1"_s));
    EXPECT_TRUE(j800.endsWith(u"}|J800FIM|"_s));
}

// Nothing is delivered when a row the file needs is missing or a value cannot be written.
TEST_P(EcdTeste, FalhasNomeiamOQueFalta)
{
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        const char* registro;
        const char* campo;
    };
    const Caso casos[] = {
        {"conta sem referência",
         [this] { sql("DELETE FROM RefPlanos WHERE CodPlanoLPSS = ?", {Vendas}); }, "I051",
         "COD_CTA_REF"},
        {"representante sem 11 nem 14 dígitos",
         [this] { sql("UPDATE representante SET CertDigital = '123456789012'"); }, "J930",
         "IDENT_CPF_CNPJ"},
        {"sem representante legal", [this] { sql("UPDATE representante SET RespLegal = 0"); },
         "J930", "IDENT_NOM"},
        {"lançamento em conta fora do plano",
         [this] {
             lancaLP({2024, 6, 1}, 999, Caixa, 5, "X");
         },
         "I250", "COD_CTA"},
        {"lançamento sem valor",
         [this] {
             sql("INSERT INTO lancamentos (codempresa, lancamento, codcdebito, codccredito, LP, "
                 "SS) VALUES (?, ?, ?, ?, TRUE, FALSE)",
                 {Empresa, QDate(2024, 6, 2), Caixa, Vendas});
         },
         "I200", "VL_LANC"},
    };
    for (const Caso& c : casos) {
        banco.reset();
        SetUp();
        c.prepara();
        const EscritorArquivo e = GeraEcd(db(), pedido());
        ASSERT_TRUE(e.temFalhas()) << c.nome;
        EXPECT_EQ(e.falhas().first().registro, QString::fromLatin1(c.registro)) << c.nome;
        EXPECT_EQ(e.falhas().first().campo, QString::fromLatin1(c.campo)) << c.nome;
    }
    const EscritorArquivo e = GeraEcd(db(), pedido({2023, 7, 1}, {2024, 6, 30}));
    EXPECT_TRUE(e.temFalhas());
    EXPECT_EQ(e.totalLinhas(), 0);
}

// The income statement's cost lines: opening stock from the stock group's balance of the year
// before, purchases of the year, the cost of goods sold from both less the year's inventory, the
// closing inventory; then the result line from the result account's movement on 31 December.
TEST_P(EcdTeste, ResultadoPelasChavesDoCusto)
{
    contaLP(1024, {4, 1, 0, 0, 0}, "CUSTOS");
    contaLP(1025, {4, 1, 1, 0, 0}, "CUSTO DAS MERCADORIAS");
    contaLP(1026, {4, 1, 1, 1, 0}, "CMV");
    contaLP(373, {4, 1, 1, 1, 1}, "ESTOQUE INICIAL");
    contaLP(374, {4, 1, 1, 1, 2}, "COMPRAS");
    contaLP(378, {4, 1, 1, 1, 6}, "CUSTO DAS VENDAS");
    contaLP(379, {4, 1, 1, 1, 7}, "ESTOQUE FINAL");
    lancaLP({2023, 8, 1}, Estoque, Capital, 1000, "ESTOQUE");
    lancaLP({2024, 4, 1}, 374, Caixa, 500, "COMPRA");
    sql("INSERT INTO inventario (codempresa, ano, valor, quantidade, unico) VALUES (?, 2024, 300, "
        "1, TRUE)",
        {Empresa});
    for (const int conta : {373, 374, 378, 379})
        lancaLP({2024, 12, 31}, Lucros, conta, 1, "SALDO DA CONTA: CUSTO", true);
    const EscritorArquivo e = GeraEcd(db(), pedido());
    ASSERT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
    EXPECT_EQ(Linhas(e, u"J150"_s),
              (QStringList{u"|J150|3.1.1.1.1|5|VENDAS A VISTA|1500,00|R|||"_s,
                           u"|J150|4.1.1.1.1|5|ESTOQUE INICIAL|1000,00|P|||"_s,
                           u"|J150|4.1.1.1.2|5|COMPRAS|500,00|D|||"_s,
                           u"|J150|4.1.1.1.6|5|CUSTO DAS VENDAS|1200,00|N|||"_s,
                           u"|J150|4.1.1.1.7|5|ESTOQUE FINAL|300,00|N|||"_s,
                           u"|J150|4.2.1.1.1|5|ALUGUEIS|200,50|D|||"_s,
                           u"|J150|2.4.5.1.1|5|LUCROS OU PREJUIZOS ACUMULADOS|1295,50|P|||"_s}));
    EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
}

// An account whose only movement of the month is an entry of the other books is listed with
// zeros; one without balance or movement is not.
TEST_P(EcdTeste, ContaMovidaSoPorOutroRegimeTemLinhaDeZeros)
{
    sql("INSERT INTO lancamentos (codempresa, lancamento, codcdebito, codccredito, valor, LP, SS) "
        "VALUES (?, ?, ?, ?, 80, FALSE, TRUE)",
        {Empresa, QDate(2024, 7, 10), Fornecedores, Caixa});
    const EscritorArquivo e = GeraEcd(db(), pedido());
    ASSERT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
    EXPECT_EQ(Linhas(e, u"I155"_s).filter(u"|2.1.1.1.1|"_s),
              QStringList{u"|I155|2.1.1.1.1||0,00|D|0,00|0,00|0,00|D|"_s});
    EXPECT_EQ(Linhas(e, u"I200"_s).size(), 5);
}

INSTANCIA_MOTORES(EcdTeste);

} // namespace
