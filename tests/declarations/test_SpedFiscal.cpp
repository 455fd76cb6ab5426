/*
 * Checks the SPED Fiscal generator at two levels. The SpedFiscalTeste cases adjust database rows
 * where needed, run GeraSpedFiscal for a period and compare the resulting writer with golden
 * files, exact lines, failure lists and the structural check. The plain tests build their own
 * input and feed EscritorArquivo directly, or through the line builders, so they need no database.
 * Amounts held as integers are cents, while the expected lines show them in the file's form with a
 * decimal comma; inventory quantities and prices go in as decimals.
 */
#include "ApoioSpedFiscal.h"
#include "TotaisSped.h"
#include "declarations/sped/familia/FormasSped.h"
#include "declarations/sped/familia/LeiauteSped.h"
#include "declarations/sped/fiscal/BlocosSpedFiscal.h"
#include "declarations/sped/fiscal/GeraSpedFiscal.h"
#include "declarations/sped/fiscal/LeiauteSpedFiscal.h"

#include <clocale>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// A month without documents must still produce a complete file: golden text, line count and totals
// are each checked, so an error shared by the writer and the golden file can still show up in the
// totals.
TEST_P(SpedFiscalTeste, MesSemDocumentosDeCadaProgramaConfereComOExemplo)
{
    struct Caso {
        Programa programa;
        const char* golden;
        int linhas;
    };
    // Brevant and Orlumo are held to the same golden file, so a change that makes their empty
    // months differ fails here; Tervano has its own, with the same 51 lines.
    for (const Caso& c : {Caso{Programa::Brevant, "sped_fiscal_vazio_brevant.txt", 51},
                          Caso{Programa::Orlumo, "sped_fiscal_vazio_brevant.txt", 51},
                          Caso{Programa::Tervano, "sped_fiscal_vazio_tervano.txt", 51}}) {
        const EscritorArquivo e =
            GeraSpedFiscal(db(), pedido({2024, 3, 1}, {2024, 3, 31}, c.programa));
        EXPECT_EQ(e.falhas().size(), 0) << TextoFalhasArquivo(e.falhas()).toStdString();
        EXPECT_EQ(e.totalLinhas(), c.linhas) << c.golden;
        ConfereComEsperado(e.leiaute(), e.conteudo(), QString::fromLatin1(c.golden));
        const TotaisSped t(e.conteudo());
        EXPECT_EQ(t.divergencias(), QStringList()) << c.golden;
        // Positions count the register code as 1, so 2 is the first field after E110 and 6 the
        // fifth.
        EXPECT_EQ(t.soma(u"E110"_s, 2), 0) << c.golden;
        EXPECT_EQ(t.soma(u"E110"_s, 6), 0) << c.golden;
    }
}

// Three products sharing "UN" in the inventory of the year before the period: each code once in
// 0190 and 0200, and VL_INV the sum of the H010 items.
TEST_P(SpedFiscalTeste, FevereiroLevaOInventarioDoAnoAnteriorEOsCodigosQueUsa)
{
    produto("P3", "1234.56.78", "BANCO");
    // There is no WHERE, so products besides P3 get this item type too.
    sql("UPDATE CInProduto SET codtipoitem = '00'");
    inventario(2023, "P1", 2.5, 100.004);
    inventario(2023, "P2", 1, 5000);
    inventario(2023, "P3", 3, 33.335);
    // A decoy from another year: if the year filter failed, its 9 x 9 = 81,00 would enter H005 and
    // the total below would no longer match.
    inventario(2022, "P1", 9, 9);
    const EscritorArquivo e = GeraSpedFiscal(db(), pedido({2024, 2, 1}, {2024, 2, 29}));
    EXPECT_EQ(e.falhas().size(), 0) << TextoFalhasArquivo(e.falhas()).toStdString();
    EXPECT_EQ(Linha(e, u"H005"_s), u"|H005|31122023|5350,02|01|"_s);
    EXPECT_EQ(e.linhas(u"0190"_s), 1);
    EXPECT_EQ(e.linhas(u"0200"_s), 3);
    ConfereComEsperado(e.leiaute(), e.conteudo(), u"sped_fiscal_fevereiro.txt"_s);
    // By hand: 2,5 x 100,004 = 250,01; 1 x 5000; 3 x 33,335 = 100,01.
    const TotaisSped t(e.conteudo());
    EXPECT_EQ(t.divergencias(), QStringList());
    // soma returns cents, hence 25001 for 250,01. The third item is exactly 100,005 and must round
    // half up to 100,01, even though 33.335 has no exact binary form.
    EXPECT_EQ(t.soma(u"H010"_s, 6), 25001 + 500000 + 10001);
    EXPECT_EQ(t.soma(u"H005"_s, 3), 25001 + 500000 + 10001);
}

// An inventory declared zero, by a product's row or by the closing's "no stock" row that names
// no product: the total alone, and the file is written.
TEST_P(SpedFiscalTeste, InventarioDeclaradoZeroTemSoOTotal)
{
    for (const bool fechamento : {false, true}) {
        // Clears the product row left by the first pass; otherwise the closing row would not be
        // tested alone.
        sql("DELETE FROM inventario");
        if (fechamento)
            sql("INSERT INTO inventario (codempresa, ano, unico, descricao, unidade, quantidade, "
                "valor) VALUES (?, 2023, TRUE, 'Valor final do estoque', '-', 1, 0)",
                {Empresa});
        else
            inventario(2023, "P1", 1, 0);
        const EscritorArquivo e = GeraSpedFiscal(db(), pedido({2024, 2, 1}, {2024, 2, 29}));
        EXPECT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
        EXPECT_EQ(Linha(e, u"H005"_s), u"|H005|31122023|0,00|01|"_s);
        EXPECT_EQ(e.linhas(u"H010"_s), 0);
        // With no H010 line nothing refers to a product, so P1 must not be registered in 0200 even
        // when its own row declared the zero.
        EXPECT_EQ(e.linhas(u"0200"_s), 0);
        // Indicator 0 means the block has data: the lone H005 total is enough to open it that way.
        EXPECT_EQ(Linha(e, u"H001"_s), u"|H001|0|"_s);
        EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
    }
}

// A row the file needs and does not find, and a negative amount in a field without sign, are
// failures naming the row; the period outside February leaves block H empty.
TEST_P(SpedFiscalTeste, ProdutoSemCadastroEValorNegativoSaoFalhas)
{
    // P9 has no product record and P1 has a negative value, while P2 is a valid row between the
    // failures and the rest of the run.
    inventario(2023, "P9", 1, 10);
    inventario(2023, "P1", 1, -10);
    inventario(2023, "P2", 1, 30);
    const EscritorArquivo e = GeraSpedFiscal(db(), pedido({2024, 2, 1}, {2024, 2, 29}));
    // An ASSERT, because the indexed reads below need these entries to exist. They also depend on
    // the order in which failures are recorded: P9 first, then P1.
    ASSERT_EQ(e.falhas().size(), 4) << TextoFalhasArquivo(e.falhas()).toStdString();
    EXPECT_EQ(e.falhas().at(0).campo, u"UNID"_s);
    EXPECT_EQ(e.falhas().at(0).documento.numero, u"P9"_s);
    EXPECT_EQ(e.falhas().at(1).motivo, u"valor negativo"_s);
    EXPECT_EQ(e.falhas().at(1).documento.numero, u"P1"_s);

    // The faulty 2023 rows are still in the table, so a January file without failures shows that
    // they are not consulted for this period. H990 counts the opener and itself, giving 2.
    const EscritorArquivo marco = GeraSpedFiscal(db(), pedido({2024, 1, 1}, {2024, 1, 31}));
    EXPECT_FALSE(marco.temFalhas());
    EXPECT_EQ(Linha(marco, u"H001"_s), u"|H001|1|"_s);
    EXPECT_EQ(Linha(marco, u"H990"_s), u"|H990|2|"_s);
}

// Covers how company data is cleaned for the 0000 line, and how the layout version reacts to the
// date of generation.
TEST_P(SpedFiscalTeste, IdentificacaoDaEmpresaDoContabilistaEVersaoPeloAno)
{
    // The pipe is the field separator and a line break would split the record, so each such
    // character becomes one space: " | " turns into three spaces and CR LF into two. Eleven digits
    // fill the CPF field and leave the CNPJ empty, and a registration of "0" with blanks around it
    // counts as none.
    sql("UPDATE empresas SET nome_empresa = ?, cnpj = '123.456.789-01', inscricaoEst = ' 0 ' "
        "WHERE codigo_empresa = ?",
        {u"LOJA | ANA\r\nME"_s, Empresa});
    PedidoSpedFiscal p = pedido({2023, 12, 1}, {2023, 12, 31});
    p.finalidade = 1;
    p.hoje = {2024, 1, 2};
    EscritorArquivo e = GeraSpedFiscal(db(), p);
    EXPECT_EQ(
        Linha(e, u"0000"_s),
        u"|0000|011|1|01122023|31122023|LOJA   ANA  ME||12345678901|SC||4205407|12345||A|1|"_s);
    EXPECT_EQ(Linha(e, u"0100"_s), u"|0100|CONTADOR|12345678901|SC012345O||88010000|||||3222-1111|"
                                   u"||4205407|"_s);
    // The period stays at December 2023 and only hoje moves: with hoje in 2024 the version was
    // 011, with hoje in the same year as the period it is 012.
    p.hoje = {2023, 12, 31};
    EXPECT_TRUE(Linha(GeraSpedFiscal(db(), p), u"0000"_s).startsWith(u"|0000|012|"_s));
    EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
}

// The two identification errors are reported one at a time: with both fields bad the single
// failure is the CNPJ, and COD_MUN appears once the CNPJ is valid.
TEST_P(SpedFiscalTeste, EmpresaSemMunicipioOuCnpjValidoNaoGeraArquivo)
{
    sql("UPDATE empresas SET codmuniibge = '0', cnpj = '123' WHERE codigo_empresa = ?", {Empresa});
    const EscritorArquivo e = GeraSpedFiscal(db(), pedido({2024, 3, 1}, {2024, 3, 31}));
    ASSERT_EQ(e.falhas().size(), 1);
    EXPECT_EQ(e.falhas().at(0).campo, u"CNPJ"_s);
    sql("UPDATE empresas SET cnpj = '11222333000181' WHERE codigo_empresa = ?", {Empresa});
    const EscritorArquivo m = GeraSpedFiscal(db(), pedido({2024, 3, 1}, {2024, 3, 31}));
    ASSERT_EQ(m.falhas().size(), 1);
    EXPECT_EQ(m.falhas().at(0).campo, u"COD_MUN"_s);
}

// Compared with the empty month of 51 lines, an industry gains E500 and E520 plus a 9900 count
// line for each, which gives 55. Block E then holds E001, E100, E110, E500, E520 and E990, hence
// 6.
TEST_P(SpedFiscalTeste, IndustriaTemAApuracaoDoIpi)
{
    sql("UPDATE empresas SET tipoatividade = 'IN' WHERE codigo_empresa = ?", {Empresa});
    PedidoSpedFiscal p = pedido({2024, 3, 1}, {2024, 3, 31});
    // 1500 cents of earlier credit, with no debits or credits in the month, is carried forward
    // whole: 15,00 in the opening field of E520 and 15 in the closing credit.
    p.ipi.saldoCredorAnterior = 1500;
    const EscritorArquivo e = GeraSpedFiscal(db(), p);
    EXPECT_EQ(Linha(e, u"0000"_s).right(5), u"|A|0|"_s);
    EXPECT_EQ(Linha(e, u"E500"_s), u"|E500|0|01032024|31032024|"_s);
    EXPECT_EQ(Linha(e, u"E520"_s), u"|E520|15,00|0|0|0,00|0,00|15|0,00|"_s);
    EXPECT_EQ(Linha(e, u"E990"_s), u"|E990|6|"_s);
    EXPECT_EQ(Linha(e, u"9999"_s), u"|9999|55|"_s);
    EXPECT_EQ(ConfereArquivo(e.leiaute(), e.conteudo()), QStringList());
}

// The file's check reads its amount fields in the file's own form: a field that is no amount
// is an error naming its row and field, never an amount of 0 that happens to add up.
TEST_P(SpedFiscalTeste, CampoDeValorQueNaoEhValorEhFalhaDaConferencia)
{
    const EscritorArquivo e = GeraSpedFiscal(db(), pedido({2024, 3, 1}, {2024, 3, 31}));
    const QString e110 = Linha(e, u"E110"_s);
    // Makes sure the prefix replaced below is really there; without it the content would stay
    // intact and the test would prove nothing.
    ASSERT_TRUE(e110.startsWith(u"|E110|0|"_s)) << e110.toStdString();
    QByteArray conteudo = e.conteudo();
    conteudo.replace(e110.toUtf8(), QString(e110).replace(u"|E110|0|"_s, u"|E110|abc|"_s).toUtf8());
    EXPECT_TRUE(ConfereArquivo(e.leiaute(), conteudo)
                    .contains(u"E110: o campo VL_TOT_DEBITOS não é um valor: \"abc\""_s))
        << ConfereArquivo(e.leiaute(), conteudo).join(u'\n').toStdString();
}

// Runs each SpedFiscalTeste case once per engine. The engine name becomes the test's suffix, so
// GoogleTest needs it to be unique and made of characters valid in a test name.
INSTANTIATE_TEST_SUITE_P(Motores, SpedFiscalTeste, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace

// The assessment of the four worked cases and of a month without documents.
TEST(ApuracaoSpedFiscal, E110EE116DosCasosAEB)
{
    struct Caso {
        qint64 deb, cred, p;
        const char* e110;
        const char* e116;
    };
    // Balance is debits less credits less earlier credit. Case one: 1500 - 400 - 100 = 1000 to
    // pay. Case two: 300 - 500 - 50 = -250, carried forward as credit. In the last, 80 - 80 = 0,
    // yet an E116 of 0,00 is expected, unlike in the month with no amounts at all.
    const Caso casos[] = {
        {150000, 40000, 10000,
         "|E110|1500|0,00|0,00|0,00|400|0,00|0,00|0,00|100,00|1000|0,00|1000|0,00|0,00|",
         "|E116|000|1000|10042024|123|||||032024|"},
        {30000, 50000, 5000,
         "|E110|300|0,00|0,00|0,00|500|0,00|0,00|0,00|50,00|0,00|0,00|0,00|250|0,00|", ""},
        {0, 0, 0, "|E110|0|0,00|0,00|0,00|0|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|", ""},
        {8000, 0, 8000, "|E110|80|0,00|0,00|0,00|0|0,00|0,00|0,00|80,00|0,00|0,00|0,00|0|0,00|",
         "|E116|000|0,00|10042024|123|||||032024|"},
    };
    for (const Caso& c : casos) {
        PedidoSpedFiscal p;
        p.inicio = {2024, 3, 1};
        p.fim = {2024, 3, 31};
        p.vencimento = {2024, 4, 10};
        p.codigoReceita = u"123"_s;
        TotaisDocumentosSped t;
        t.debitoIcms = c.deb;
        t.creditoIcms = c.cred;
        p.icms.saldoCredorAnterior = c.p;
        EscritorArquivo e(LeiauteSpedFiscal(12));
        for (const LinhaSped& l : BlocoESpedFiscal(p, t, false))
            e.escreve(l.registro, l.valores);
        ASSERT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
        EXPECT_EQ(e.textoLinhas().value(1), QString::fromLatin1(c.e110));
        // value returns an empty string past the end of the list, so an expected "" means that no
        // third line was written.
        EXPECT_EQ(e.textoLinhas().value(2), QString::fromLatin1(c.e116));
    }
}

// The 5101 row counts as debit and the 1101 row as credit: 700 - 250 - 100 of earlier credit = 350
// to pay.
TEST(ApuracaoSpedFiscal, E520DoIpiDasLinhasE510)
{
    TotaisDocumentosSped t;
    t.ipi = {{u"5101"_s, u"50"_s, 800000, 700000, 70000},
             {u"1101"_s, u"00"_s, 300000, 250000, 25000}};
    EscritorArquivo e(LeiauteSpedFiscal(12));
    const LinhaSped l = LinhaE520(t, {10000, 0, 0});
    e.escreve(l.registro, l.valores);
    EXPECT_EQ(e.textoLinhas().value(0), u"|E520|100,00|700|250|0,00|0,00|0,00|350|"_s);
}

// Each number form of a field, under a C locale that writes a point.
TEST(FormasSped, CadaFormaDeValor)
{
    // Copied into a string because the buffer returned by setlocale may be overwritten by the next
    // call. Both the C and the Qt locale are put back at the end, since they are shared by the
    // whole process.
    const std::string anterior = std::setlocale(LC_ALL, nullptr);
    const QLocale localAnterior;
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
    // One field per form, in this order. SF keeps a third decimal and drops trailing zeros, RSF
    // rounds to two and also drops them, D2 and U2D write two decimals always.
    const QList<FormaSped> formas = {FormaSped::SF, FormaSped::RSF, FormaSped::D2, FormaSped::U2D};
    QList<Registro> registros{{u"X100"_s, {}, u"X"_s}};
    for (const FormaSped f : formas)
        registros[0].campos << CampoSped(u"V"_s, f, 0, 3);
    EscritorArquivo e(LeiauteSped(u"t"_s, registros, {}));
    struct Caso {
        double valor;
        const char* linha;
    };
    // 1.005 and 2.675 are stored slightly below their decimal value, so plain binary rounding
    // would give 1,00 and 2,67. The 1e-17 row shows that a tiny residue is written as zero and not
    // with an exponent.
    for (const Caso& c :
         {Caso{0, "|X100|0|0|0,00|0,00|"}, Caso{100, "|X100|100|100|100,00|100,00|"},
          Caso{1234.5, "|X100|1234,5|1234,5|1234,50|1234,50|"},
          Caso{1234.567, "|X100|1234,567|1234,57|1234,57|1234,57|"},
          Caso{12.5, "|X100|12,5|12,5|12,50|12,50|"}, Caso{1.005, "|X100|1,005|1,01|1,01|1,01|"},
          Caso{2.675, "|X100|2,675|2,68|2,68|2,68|"}, Caso{1e-17, "|X100|0|0|0,00|0,00|"}}) {
        ASSERT_TRUE(e.escreve(u"X100"_s, {c.valor, c.valor, c.valor, c.valor})) << c.valor;
        EXPECT_EQ(e.textoLinhas().last(), QString::fromLatin1(c.linha));
    }
    // A negative value in an SF or a U2D field makes escreve return false, and the U2D refusal is
    // recorded with its reason.
    EXPECT_FALSE(e.escreve(u"X100"_s, {-7.1, 0, 0, 0}));
    EXPECT_FALSE(e.escreve(u"X100"_s, {0, 0, 0, -7.1}));
    EXPECT_EQ(e.falhas().last().motivo, u"valor negativo"_s);
    QLocale::setDefault(localAnterior);
    std::setlocale(LC_ALL, anterior.c_str());
}

// The SPED rules of the structural check: a closer, a 9900, 9999, an opener and a code register
// that disagree with the lines are each found.
TEST(ConferenciaSped, AchaContagensIndicadorECodigosErrados)
{
    const Leiaute l = LeiauteSpedFiscal(12);
    EscritorArquivo e(l);
    // Block H takes 4 lines with its opener and closer. Closing the file adds 9001, eight 9900
    // lines (four for block H, four for block 9), 9990 and 9999, which makes the 15 used below.
    EscreveBlocoSped(e, u"H"_s,
                     {{u"H005"_s, {QDate(2023, 12, 31), 10.0, u"01"_s}},
                      {u"H010"_s,
                       {u"P1"_s, u"UN"_s, 1.0, 10.0, 10.0, u"0"_s, QString(), QString(),
                        u"4.1.1.1.7"_s, 10.0}}});
    e.fecha();
    // The writer accepts P1 and UN without their 0200 and 0190 records; it is ConfereArquivo that
    // reports the missing references.
    ASSERT_FALSE(e.temFalhas());
    const QString certo = QString::fromLatin1(e.conteudo());
    const QStringList semCadastro = ConfereArquivo(l, e.conteudo());
    EXPECT_TRUE(semCadastro.contains(u"COD_ITEM \"P1\" usado e ausente de 0200"_s))
        << semCadastro.join(u'\n').toStdString();
    EXPECT_TRUE(semCadastro.contains(u"UNID \"UN\" usado e ausente de 0190"_s));
    struct Caso {
        const char* de;
        const char* para;
        const char* erro;
    };
    // Each case alters one line of the good text. The missing code records are still reported
    // every time, so the expected message is searched for in the list instead of being compared
    // with the whole of it.
    for (const Caso& c :
         {Caso{"|H990|4|", "|H990|3|", "linha 4: H990 diz 3 linhas, o bloco tem 4"},
          Caso{"|H001|0|", "|H001|1|", "bloco H: indicador 1, esperado 0"},
          Caso{"|9900|H010|1|", "|9900|H010|2|", "9900 diz 2 linhas de H010, o arquivo tem 1"},
          Caso{"|9999|15|", "|9999|16|", "9999 diz 16, o arquivo tem 15 linhas"}}) {
        const QString errado =
            QString(certo).replace(QString::fromLatin1(c.de), QString::fromLatin1(c.para));
        // Fails if the text to be altered is not in the file, which would otherwise leave the case
        // testing an unchanged copy.
        ASSERT_NE(errado, certo) << c.de;
        EXPECT_TRUE(ConfereArquivo(l, errado.toLatin1()).contains(QString::fromLatin1(c.erro)))
            << ConfereArquivo(l, errado.toLatin1()).join(u'\n').toStdString();
    }
}

TEST(EscritoresAvulsosSpedFiscal, E111SoDasCaixasComValor)
{
    EscritorArquivo e(LeiauteSpedFiscal(12));
    // Boxes of zero write no line. The position counted from 0 goes into the adjustment code:
    // position 1 with 1550 cents gives SC019999 and 15,50, position 3 with 20 cents gives SC039999
    // and 0,20.
    for (const LinhaSped& l : LinhasE111(u"SC"_s, {0, 1550, 0, 20, 0, 0}))
        e.escreve(l.registro, l.valores);
    EXPECT_EQ(e.textoLinhas(),
              (QStringList{u"|E111|SC019999||15,50|"_s, u"|E111|SC039999||0,20|"_s}));
}
