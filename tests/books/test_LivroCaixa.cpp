/*
 * Checks the cash book from its calculation to its printed pages and HTML copy. The first group
 * runs on each database engine: entries are posted with Lanca, CalculaLivroCaixa turns them into
 * rows of ready text plus totals in centavos, and both are compared with figures worked out by
 * hand. The second group needs no database and feeds rows made by LivroDe to the page model and
 * the HTML writer. In these entries account 5 is cash: on the debit side it is money in, on the
 * credit side money out.
 */
#include "LivrosTeste.h"
#include "books/caixa/HtmlLivroCaixa.h"
#include "books/caixa/ImpressaoLivroCaixa.h"
#include "books/caixa/LivroCaixa.h"
#include "core/relatorio/ArquivoHTML.h"
#include "entries/nucleo/Regime.h"
#include "entries/nucleo/SaldoConta.h"

namespace {

class LivroCaixaMotores : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        EmpresaDosLivros(db());
        ContasDoCaixa(db());
        Conta(db(), 90002, {4, 2, 1, 1, 9}, QStringLiteral("DESPESAS"));
    }
    QSqlDatabase db() const { return banco.db(); }
    // Fixes the company and the regime, so entries of other companies or regimes posted by a test
    // must not show up in the result.
    LivroCaixa Calcula(const QDate& i, const QDate& f)
    {
        return CalculaLivroCaixa(db(), 901, QStringLiteral("SS"), i, f, true);
    }

    // A new fixture is built for each test, so each one starts with its own database and no
    // entries from another.
    BancoTeste banco{GetParam()};
};

} // namespace

TEST_P(LivroCaixaMotores, SaldoAnteriorLinhasETotais)
{
    Lanca(db(), QDate(2024, 1, 31), 5, 90001, 100.10); // before: in
    Lanca(db(), QDate(2024, 2, 1), 5, 90001, 0.1, QStringLiteral("VENDA"),
          QStringLiteral("CLIENTE A"), QStringLiteral("12"));
    // Posted before the entries of 10 and 11 February but expected as the last row: the book
    // follows the dates, not the order of posting.
    Lanca(db(), QDate(2024, 2, 29), 90002, 5, 0.2, QStringLiteral("LUZ"));        // last day, leap
    Lanca(db(), QDate(2024, 2, 10), 5, 5, 1.0, QStringLiteral("TROCO"));          // cash both sides
    Lanca(db(), QDate(2024, 2, 11), 5, 777777, 2.0, QStringLiteral("SEM CONTA")); // no chart row
    Lanca(db(), QDate(2024, 2, 12), 5, 90001, 50, QStringLiteral("OUTRO REGIME"), {}, {},
          QStringLiteral("LP"));
    Lanca(db(), QDate(2024, 2, 13), 5, 90001, 60, QStringLiteral("OUTRA EMPRESA"), {}, {},
          QStringLiteral("SS"), 902);
    Lanca(db(), QDate(2024, 3, 1), 5, 90001, 9); // after

    // Of the eight entries four become rows, after the opening row. The one of January counts only
    // in the opening balance, and those of another regime, another company and March count
    // nowhere.
    const LivroCaixa livro = Calcula(QDate(2024, 2, 1), QDate(2024, 2, 29));
    ASSERT_EQ(livro.linhas.size(), 5);
    EXPECT_EQ(livro.linhas[0].celulas,
              QStringList({"31/01/2024", "SALDO ANTERIOR", " ", " ", " ", " ", "100,10", " "}));
    EXPECT_EQ(livro.linhas[1].celulas, QStringList({"01/02/2024", "VENDA CLIENTE A", "12 ",
                                                    "3.1.1.1.2", "0,10", " ", "100,20", "VENDAS"}));
    // The history and its complement are joined by a space, which stays at the end when there is
    // no complement.
    EXPECT_EQ(livro.linhas[2].celulas[1], "TROCO ");
    EXPECT_EQ(livro.linhas[2].celulas[3], "1.1.1.1.1");
    // With cash on both sides the entry is a single row of money in: its 1,00 is part of the total
    // in and not of the total out.
    EXPECT_EQ(livro.linhas[2].celulas[4], "1,00");
    // A counter-account missing from the chart leaves its cells blank and keeps the row.
    EXPECT_EQ(livro.linhas[3].celulas[3], " ");
    EXPECT_EQ(livro.linhas[3].celulas[7], " ");
    EXPECT_EQ(livro.linhas[4].celulas, QStringList({"29/02/2024", "LUZ ", " ", "4.2.1.1.9", " ",
                                                    "0,20", "103,00", "DESPESAS"}));
    // The totals are the period's money in and out; the opening balance is neither.
    EXPECT_EQ(livro.totalEntradas, 10 + 100 + 200);
    EXPECT_EQ(livro.totalSaidas, 20);
    // In centavos: 10010 + 10 + 100 + 200 - 20 = 10300.
    EXPECT_EQ(livro.saldoFinal, 10300);
    // The last balance is the balance of the cash account at the end, the next opening balance.
    EXPECT_EQ(livro.saldoFinal,
              SaldoContaAteDataCentavos(db(), 901, QStringLiteral("SS"), QDate(2024, 2, 29), 5));
    EXPECT_EQ(livro.saldoFinal, 10010 + livro.totalEntradas - livro.totalSaidas);
    // The entry of 9,00 on 1 March falls inside this period, so the opening balance is still
    // 103,00.
    EXPECT_EQ(Calcula(QDate(2024, 3, 1), QDate(2024, 3, 31)).linhas[0].celulas[6], "103,00");
}

TEST_P(LivroCaixaMotores, SaldoAnteriorZeroENegativo)
{
    LivroCaixa vazio = Calcula(QDate(2024, 1, 1), QDate(2024, 1, 31));
    // A period without entries still has its opening row, with a written zero in the balance and
    // blanks for money in and out.
    ASSERT_EQ(vazio.linhas.size(), 1);
    EXPECT_EQ(vazio.linhas[0].celulas[4], " ");
    EXPECT_EQ(vazio.linhas[0].celulas[5], " ");
    EXPECT_EQ(vazio.linhas[0].celulas[6], "0,00");
    EXPECT_EQ(vazio.totalEntradas, 0);
    EXPECT_EQ(vazio.totalSaidas, 0);

    // This payment comes before the period and makes the opening balance -100,00; the next one
    // falls inside it and takes the balance to -600,00.
    Lanca(db(), QDate(2023, 12, 1), 90002, 5, 100);
    Lanca(db(), QDate(2024, 1, 5), 90002, 5, 500);
    const LivroCaixa negativo = Calcula(QDate(2024, 1, 1), QDate(2024, 1, 31));
    EXPECT_EQ(negativo.linhas[0].celulas[4], " ");
    // In "Saldo" with its minus sign, no money out: the total out is the period's 500.
    EXPECT_EQ(negativo.linhas[0].celulas[5], " ");
    EXPECT_EQ(negativo.linhas[0].celulas[6], "-100,00");
    EXPECT_EQ(negativo.totalEntradas, 0);
    EXPECT_EQ(negativo.totalSaidas, 50000);
    EXPECT_EQ(negativo.saldoFinal, -60000);
    // Every page plan and the HTML copy show the same cells and totals.
    for (const bool paisagem : {false, true}) {
        const ModeloLivroCaixa modelo(negativo, QStringLiteral("P"), {}, QStringLiteral("E"),
                                      paisagem);
        int paginasComTotais = 0;
        for (int p = 1; p <= modelo.totalPaginas(); ++p) {
            const QStringList t = Textos(DesenhaPagina(modelo, p, Destino::Papel));
            // The terms have no totals, so pages without the word are passed over; the count after
            // the loop makes sure that one page was really checked.
            if (!t.contains(QStringLiteral("Totais")))
                continue;
            ++paginasComTotais;
            EXPECT_TRUE(t.contains(QStringLiteral("-100,00"))) << "opening row, page " << p;
            EXPECT_TRUE(t.contains(QStringLiteral("500,00"))) << "total out, page " << p;
            // 400,00 is what the total out would read if the opening -100,00 were set off against
            // the 500,00 paid.
            EXPECT_FALSE(t.contains(QStringLiteral("400,00"))) << "page " << p;
            EXPECT_EQ(t.count(QStringLiteral("-600,00")), 2) << "last balance and its total";
        }
        EXPECT_EQ(paginasComTotais, 1);
    }
    const QString html = HTMLLivroCaixa(negativo, QStringLiteral("E"), QStringLiteral("P"));
    EXPECT_TRUE(html.contains(QStringLiteral("-100,00")));
    EXPECT_EQ(html.count(QStringLiteral("500,00")), 2) << "the exit and the total out";
    EXPECT_FALSE(html.contains(QStringLiteral("400,00")));
    EXPECT_EQ(html.count(QStringLiteral("-600,00")), 2);
}

TEST_P(LivroCaixaMotores, CentavosSomadosSemDeriva)
{
    // 0.1 has no exact binary form, so adding it a thousand times as a double drifts away from
    // 100. The result must be exactly 10000 centavos. The days run from 1 to 28, all inside the
    // period.
    for (int i = 0; i < 1000; ++i)
        Lanca(db(), QDate(2024, 1, 1 + i % 28), 5, 90001, 0.1);
    const LivroCaixa livro = Calcula(QDate(2024, 1, 1), QDate(2024, 1, 31));
    EXPECT_EQ(livro.saldoFinal, 10000);
    EXPECT_EQ(livro.linhas.back().celulas[6], "100,00");
}

INSTANTIATE_TEST_SUITE_P(Motores, LivroCaixaMotores, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

namespace {

// Each row is 1,00 of money in and its balance cell is the row's number, so the balance tells
// which rows a page holds: row 36 reads 36,00.
LivroCaixa LivroDe(int linhas, const QString& historico = QStringLiteral("VENDA"))
{
    LivroCaixa l;
    for (int i = 0; i < linhas; ++i)
        l.linhas.append({{QStringLiteral("01/02/2024"), historico, QStringLiteral("1 "),
                          QStringLiteral("3.1.1.1.2"), QStringLiteral("1,00"), QStringLiteral(" "),
                          QString::number(i + 1) + QStringLiteral(",00"), QStringLiteral("VENDAS")},
                         100,
                         0});
    l.totalEntradas = linhas * 100;
    l.saldoFinal = linhas * 100;
    return l;
}

} // namespace

TEST(ImpressaoCaixa, PaginaDeDadosRetratoEPaisagemConferemComOOuro)
{
    DefineProgramaAtual(Programa::Tervano);
    LivroCaixa livro = LivroDe(3);
    // One history of 80 wide letters among short ones shows in the golden pages how a long text is
    // laid out in each orientation.
    livro.linhas[1].celulas[1] = QString(80, u'M');
    const ModeloLivroCaixa retrato(livro, QStringLiteral("01/02/2024 a 29/02/2024"), {},
                                   QStringLiteral("COMERCIO EXEMPLO LTDA"), false);
    // Opening term, one page of rows and closing term, so page 2 is the one with data.
    ASSERT_EQ(retrato.totalPaginas(), 3);
    // The issue date changes every day; the golden page leaves it out.
    auto semEmissao = [](QStringList linhas) {
        linhas.removeIf([](const QString& l) { return l.contains(QStringLiteral("EMISSÃO")); });
        return linhas;
    };
    ComparaOuro(QStringLiteral("caixa_retrato_pagina2"),
                semEmissao(TextoDoDesenho(DesenhaPagina(retrato, 2, Destino::Previa))));
    const ModeloLivroCaixa paisagem(livro, QStringLiteral("01/02/2024 a 29/02/2024"), {},
                                    QStringLiteral("COMERCIO EXEMPLO LTDA"), true);
    ComparaOuro(QStringLiteral("caixa_paisagem_pagina2"),
                semEmissao(TextoDoDesenho(DesenhaPagina(paisagem, 2, Destino::Previa))));
}

TEST(ImpressaoCaixa, TotaisPorPaginaEFolhas)
{
    DefineProgramaAtual(Programa::Tervano);
    DadosTermo termo;
    termo.empresa = QStringLiteral("NOME NO BANCO");
    const ModeloLivroCaixa modelo(LivroDe(36), QStringLiteral("P"), termo,
                                  QStringLiteral("NOME NA TELA"), true);
    // Landscape takes 35 rows a page here, so 36 rows need two pages between the terms and the
    // last row stands alone on page 3.
    ASSERT_EQ(modelo.totalPaginas(), 4);
    const QStringList p3 = Textos(DesenhaPagina(modelo, 3, Destino::Papel));
    // On paper the heading takes the company's name from the term; the preview takes the name
    // given to the model.
    EXPECT_TRUE(p3.contains(QStringLiteral("NOME NO BANCO")));
    EXPECT_TRUE(p3.contains(QStringLiteral("FOLHA: 3/4")));
    EXPECT_TRUE(p3.contains(QStringLiteral("36,00")));
    EXPECT_EQ(p3.count(QStringLiteral("1,00")), 2); // the one row and its page total
    const QStringList p2 = Textos(DesenhaPagina(modelo, 2, Destino::Previa));
    EXPECT_TRUE(p2.contains(QStringLiteral("NOME NA TELA")));
    EXPECT_TRUE(p2.contains(QStringLiteral("35,00"))); // 35 rows of 1,00 on this page
    EXPECT_TRUE(
        Textos(DesenhaPagina(modelo, 4, Destino::Previa)).contains(QStringLiteral("FOLHA: 4/4")));
}

TEST(HtmlCaixa, PaginasDe55TotaisNaUltimaECorteDaDescricao)
{
    LivroCaixa livro = LivroDe(56);
    // The limit falls between these two rows: 95 characters stay whole, while 96 are cut to the
    // first 90 plus "...".
    livro.linhas[0].celulas[1] = QString(95, u'a');
    livro.linhas[1].celulas[1] = QString(96, u'b');
    livro.linhas[2].celulas[1] = QStringLiteral("<&> ação ē");
    const QString html =
        HTMLLivroCaixa(livro, QStringLiteral("EMPRESA & CIA"), QStringLiteral("P"));
    EXPECT_EQ(html.count(QStringLiteral("<html>")), 2);
    EXPECT_EQ(html.count(QStringLiteral("Totais:")), 2);
    EXPECT_EQ(html.count(QStringLiteral("56,00")), 3); // last row, total in, final balance
    EXPECT_TRUE(html.contains(QString(95, u'a')));
    EXPECT_TRUE(html.contains(QString(90, u'b') + QStringLiteral("...\r\n")));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;&amp;&gt; ação ē")));
    EXPECT_TRUE(html.contains(QStringLiteral("Livro Caixa<br>EMPRESA &amp; CIA - P<br>")));
    // The second page holds row 56 alone.
    const QString segunda = html.mid(html.lastIndexOf(QStringLiteral("<html>")));
    // Searching from the last <html> on limits the count to the second page.
    EXPECT_EQ(segunda.count(QStringLiteral("<tr bgcolor=\"#DDDDDD\"")), 2);
    // A book without rows gives an empty text, not a page with headings alone.
    EXPECT_TRUE(HTMLLivroCaixa({}, QStringLiteral("E"), QStringLiteral("P")).isEmpty());

    // Latin-1 has a byte for ç and ã but none for ē, which is written as the character reference
    // &#275; instead of being lost. In the HTML text before this conversion it is still the plain
    // letter.
    const QByteArray latin1 = TextoLatin1(QStringLiteral("ação ē"));
    EXPECT_EQ(latin1, QByteArray("a\xe7\xe3o &#275;"));
}
