#include "ApoioEcd.h"
#include "declarations/sped/contabil/LeiauteEcd.h"
#include "statements/encerramento/PlanoEncerramento.h"
#include "statements/modelos/Demonstrativo.h"
#include "statements/nucleo/ProgramaDemonstracoes.h"
#include "statements/nucleo/Saldos.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

TEST_P(EcdTeste, AnoPequenoConfereComOEsperado)
{
    const EscritorArquivo e = GeraEcd(db(), pedido());
    ASSERT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
    ConfereComEsperado(e.leiaute(), e.conteudo(), u"ecd_2024.txt"_s);
}

// J210 writes the balances in cents, as J100 gives them; the terms and 9999 carry the lines of
// the file.
TEST_P(EcdTeste, MutacoesEmCentavosETotaisDoArquivo)
{
    const struct {
        int codigo, n4;
        double saldo;
        const char* linha;
    } casos[] = {{71, 2, 0.4, "|J210|1|2.4.1.1.2|RESERVA|0,40|C|0,00|C|"},
                 {72, 3, 2.5, "|J210|1|2.4.1.1.3|RESERVA|2,50|C|0,00|C|"},
                 {73, 4, 3.5, "|J210|1|2.4.1.1.4|RESERVA|3,50|C|0,00|C|"}};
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
    EXPECT_EQ(Linhas(e, u"J210"_s).size(), 5);
    const QString total = QString::number(e.totalLinhas());
    EXPECT_EQ(Linhas(e, u"I030"_s).value(0).section(u'|', 5, 5), total);
    EXPECT_EQ(Linhas(e, u"J900"_s).value(0).section(u'|', 6, 6), total);
    EXPECT_EQ(Linhas(e, u"9999"_s).value(0), u"|9999|"_s + total + u'|');
    EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
}

// The chart exports one line per code: the company's row over the standard one of the same
// levels, the company's name of a renamed account, names cut at 60 characters.
// The representative signs with the qualification of the form of address, whatever the
// certificate (e-CPF or e-CNPJ); a form the table does not name, or none, as the businessman.
TEST_P(EcdTeste, RepresentanteAssinaComSuaQualificacao)
{
    const struct {
        const char *tratamento, *certificado, *linha;
    } casos[] = {
        {"Administrador ", "98765432100", "|J930|ANA SOCIA|98765432100|Administrador|205|"},
        {"Sócio-Administrador ", "11222333000181",
         "|J930|ANA SOCIA|11222333000181|Sócio-Administrador|205|"},
        {"Diretor", "98765432100", "|J930|ANA SOCIA|98765432100|Diretor|203|"},
        {"Procurador ", "98765432100", "|J930|ANA SOCIA|98765432100|Procurador|309|"},
        {"Síndico ", "98765432100", "|J930|ANA SOCIA|98765432100|Síndico|999|"},
        {"", "98765432100", "|J930|ANA SOCIA|98765432100|EMPRESÁRIO|801|"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tratamento);
        sql("UPDATE representante SET Tratamento = ?, CertDigital = ?",
            {QString::fromUtf8(c.tratamento), QString::fromLatin1(c.certificado)});
        const EscritorArquivo e = GeraEcd(db(), pedido());
        ASSERT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
        EXPECT_TRUE(Linhas(e, u"J930"_s).value(1).startsWith(QString::fromUtf8(c.linha)))
            << Linhas(e, u"J930"_s).value(1).toStdString();
    }
}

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

// The year's result agrees across the file and with the income statement: entries posted
// through the entry save, the year closed by the closing (stock variation into the cost of goods
// sold, then the result accounts into equity). By hand: sales 1.500,00, cost of goods sold
// 1.000,00 + 500,00 - 300,00 = 1.200,00, rent 200,50: a profit of 99,50.
TEST_P(EcdTeste, ResultadoIgualNoI355NoJ150ENoDemonstrativo)
{
    contasLP({{1024, {4, 1, 0, 0, 0}, "CUSTOS"},
              {1025, {4, 1, 1, 0, 0}, "CUSTO DAS MERCADORIAS"},
              {1026, {4, 1, 1, 1, 0}, "CMV"},
              {373, {4, 1, 1, 1, 1}, "ESTOQUE INICIAL"},
              {374, {4, 1, 1, 1, 2}, "COMPRAS"},
              {378, {4, 1, 1, 1, 6}, "CUSTO DAS VENDAS"},
              {379, {4, 1, 1, 1, 7}, "ESTOQUE FINAL"}});
    sql("DELETE FROM lancamentos WHERE lancamento >= ?", {QDate(2024, 1, 1)});
    sql("DELETE FROM encerramentos");
    lancaLP({2023, 8, 1}, Estoque, Capital, 1000, "ESTOQUE");
    gravaLP({2024, 2, 29}, Custos, Caixa, 200.5);
    gravaLP({2024, 3, 15}, Caixa, Vendas, 1500);
    gravaLP({2024, 4, 1}, 374, Caixa, 500);
    sql("INSERT INTO inventario (codempresa, ano, valor, quantidade, unico) VALUES (?, 2024, 300, "
        "1, TRUE)",
        {Empresa});
    PedidoEncerramento fecha;
    fecha.empresa = Empresa;
    fecha.programa = &DemonstracoesBrevant();
    fecha.data = fecha.dataProposta = {2024, 12, 31};
    fecha.estoqueInicial = 100000;
    fecha.estoqueFinal = ValorInventario(db(), Empresa, 2024);
    ASSERT_EQ(
        ExecutaEncerramento(db(), fecha, PlanejaEncerramento(db(), fecha), {2025, 1, 10}).situacao,
        SituacaoEncerramento::Encerrado);

    const EscritorArquivo e = GeraEcd(db(), pedido());
    ASSERT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
    EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
    // The balances just before the closing into equity: 1.500,00 - 1.200,00 - 200,50 = 99,50.
    EXPECT_EQ(Linhas(e, u"I355"_s),
              (QStringList{u"|I355|3.1.1.1.1||1500,00|C|"_s, u"|I355|4.1.1.1.6||1200,00|D|"_s,
                           u"|I355|4.2.1.1.1||200,50|D|"_s}));
    // The cost's parts (opening stock, purchases, closing stock) are subtotals; revenue less
    // expenses is the result line.
    EXPECT_EQ(Linhas(e, u"J150"_s),
              (QStringList{u"|J150|3.1.1.1.1|5|VENDAS A VISTA|1500,00|R|||"_s,
                           u"|J150|4.1.1.1.1|5|ESTOQUE INICIAL|1000,00|P|||"_s,
                           u"|J150|4.1.1.1.2|5|COMPRAS|500,00|P|||"_s,
                           u"|J150|4.1.1.1.6|5|CUSTO DAS VENDAS|1200,00|D|||"_s,
                           u"|J150|4.1.1.1.7|5|ESTOQUE FINAL|300,00|N|||"_s,
                           u"|J150|4.2.1.1.1|5|ALUGUEIS|200,50|D|||"_s,
                           u"|J150|2.4.5.1.1|5|LUCROS OU PREJUIZOS ACUMULADOS|99,50|P|||"_s}));
    // "E" marks the three entries into equity; the five of the stock variation are ordinary.
    const QStringList diario = Linhas(e, u"I200"_s);
    EXPECT_EQ(diario.filter(u"|E|"_s).size(), 3);
    EXPECT_EQ(diario.filter(u"|31122024|"_s).size(), 8);
    const Demonstrativo dre =
        MontaDemonstrativoResultado(db(), {Empresa, &DemonstracoesBrevant()}, 2024, 12);
    EXPECT_EQ(dre.resultado, -9950) << "the income statement's profit";

    // A file whose lines disagree is flagged by the structural check.
    QByteArray alterado = e.conteudo();
    alterado.replace("|I355|4.1.1.1.6||1200,00|D|", "|I355|4.1.1.1.6||1000,00|D|");
    EXPECT_EQ(ConfereArquivo(e.leiaute(), alterado),
              QStringList{u"I355: saldos antes do encerramento 299.50, resultado do J150 99.50"_s});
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
