/*
 * Checks how the journal is split into sheets, what each sheet says and how its HTML copy is
 * written. Small builders make rows, a term and a whole numbered book in memory from counts alone;
 * the page models take them, and DesenhaPagina turns a page number into a drawing whose texts are
 * compared. Most counts sit on both sides of a page's capacity, so one row more or less per page
 * shows up. Whole layouts are compared with golden texts through ComparaOuro.
 */
#include "LivrosTeste.h"
#include "books/diario/impressao/HtmlDiario.h"
#include "books/diario/impressao/ModeloDiarioNumerado.h"
#include "books/diario/impressao/ModeloDiarioPeriodico.h"
#include "books/diario/impressao/PaginasDemonstracoes.h"
#include "books/diario/nucleo/LancamentosDiario.h"
#include "core/relatorio/ArquivoHTML.h"
#include "core/relatorio/TextoRelatorio.h"
#include "statements/impressao/NotasExplicativas.h"

using namespace Qt::StringLiterals;

namespace {

// n journal rows of 1,00 each, accounts with one- and two-digit levels.
LinhasLivro Linhas(int n, const QString& historico = u"VENDA À VISTA"_s)
{
    LinhasLivro linhas;
    // Row i is worth i + 1 reais, held in centavos, so n rows add up to n(n + 1)/2 reais and a
    // page that sums the wrong rows gives another figure.
    for (int i = 0; i < n; ++i)
        linhas.append({{u"02/01/2024"_s, u"1.1.1.1.1 - CAIXA"_s,
                        u"2.4.5.1.10 - LUCROS ACUMULADOS DE EXERCÍCIOS ANTERIORES"_s, historico,
                        u"12 "_s, TextoValor(100 * (i + 1))},
                       100 * (i + 1),
                       0});
    return linhas;
}

DadosTermo Termo()
{
    DadosTermo d;
    d.livro = 7;
    d.empresa = u"COMERCIO EXEMPLO LTDA"_s;
    d.endereco = u"RUA DAS FLORES, 100 - JOINVILLE - SC"_s;
    d.cnpj = u"12.345.678/0001-95"_s;
    d.cidade = u"JOINVILLE"_s;
    d.dataRegistro = DataSemRegistro();
    d.periodoInicial = u"01/01/2024"_s;
    d.periodoFinal = u"31/12/2024"_s;
    d.dataAbertura = QDate(2024, 1, 1);
    d.dataEncerramento = QDate(2024, 12, 31);
    return d;
}

QStringList Pagina(const ModeloImpressao& m, int p)
{
    return TextoDoDesenho(DesenhaPagina(m, p, Destino::Papel));
}

QVector<LinhaBalanco> LinhasBalanco(int n, const QString& prefixo)
{
    QVector<LinhaBalanco> linhas;
    for (int i = 1; i <= n; ++i)
        linhas.append({u"     %1 %2"_s.arg(prefixo).arg(i), TextoValor(i * 100), TextoValor(i),
                       EstiloBalanco::Normal});
    return linhas;
}

// A numbered book of a closed year whose balance sheet has ativo + passivo rows.
LivroNumerado Numerado(int entradas, int ativo, int passivo, int nosPlano = 0,
                       const QString& notas = u"NOTA"_s)
{
    LivroNumerado l;
    l.tela.linhas = Linhas(entradas);
    l.tela.periodo = u"01/01/2024 a 31/12/2024"_s;
    l.tela.fim = QDate(2024, 12, 31);
    l.termo = Termo();
    l.empresaPrevia = l.termo.empresa;
    // Without balance rows the statements stay unset, and the book has no balance, notes or result
    // pages.
    if (ativo + passivo > 0) {
        DemonstracoesDiario d;
        d.ano = 2024;
        d.balanco.ativo = LinhasBalanco(ativo, u"ATIVO"_s);
        d.balanco.passivo = LinhasBalanco(passivo, u"PASSIVO"_s);
        d.resultado = {{u"RECEITA BRUTA"_s, std::nullopt, true}, {u"   VENDAS"_s, 123456, false}};
        d.notas = notas;
        l.demonstracoes = d;
    }
    // nosPlano counts the root entry too: 111 gives "Contas" and 110 accounts.
    for (int i = 0; i < nosPlano; ++i)
        l.plano.append({i == 0 ? 0 : 5, i == 0 ? u"Contas"_s : u"1.1.1.1.%1 - CONTA"_s.arg(i)});
    return l;
}

using Tipo = ModeloDiarioNumerado::Tipo;

QList<Tipo> Tipos(const ModeloDiarioNumerado& m)
{
    QList<Tipo> tipos;
    for (const auto& p : m.plano())
        tipos << p.tipo;
    return tipos;
}

} // namespace

TEST(DiarioPeriodico, PaginasPorOrientacao)
{
    struct Caso {
        int linhas, retrato, paisagem;
    };
    // The counts include the opening and closing terms. Portrait takes 55 rows a page and
    // landscape 36: 110 rows make 2 + 2 sheets in portrait and, as 36 + 36 + 36 + 2, 4 + 2 in
    // landscape.
    for (const Caso& c : {Caso{0, 2, 2}, Caso{1, 3, 3}, Caso{36, 3, 3}, Caso{37, 3, 4},
                          Caso{55, 3, 4}, Caso{56, 4, 4}, Caso{110, 4, 6}}) {
        for (bool paisagem : {false, true}) {
            const ModeloDiarioPeriodico m(Linhas(c.linhas), u"P"_s, Termo(), u"E"_s, paisagem);
            const int esperado = paisagem ? c.paisagem : c.retrato;
            EXPECT_EQ(m.totalPaginas(), esperado) << c.linhas << " " << paisagem;
            // The terms count the same sheets as the folios.
            EXPECT_TRUE(Pagina(m, esperado).join(u'\n').contains(u"FOLHA: %1/%1"_s.arg(esperado)));
        }
    }
}

TEST(DiarioPeriodico, CadaPaginaSomaSoAsSuasLinhas)
{
    // Landscape with 37 rows: page 2 holds rows 1..36, page 3 row 37 alone.
    const ModeloDiarioPeriodico m(Linhas(37), u"P"_s, Termo(), u"E"_s, true);
    const QStringList p2 = Textos(DesenhaPagina(m, 2, Destino::Papel));
    const QStringList p3 = Textos(DesenhaPagina(m, 3, Destino::Papel));
    // The page's sum is its last text: 1 + 2 + ... + 36 = 666,00 here. The next page starts again
    // from zero and shows 37,00.
    EXPECT_EQ(p2.last(), TextoValor(100 * 36 * 37 / 2));
    EXPECT_EQ(p3.last(), u"37,00"_s);
    // Landscape shows the account's name, cut to its column; portrait its whole code.
    EXPECT_TRUE(p2.contains(u"CAIXA"_s));
    EXPECT_FALSE(p2.contains(u"1.1.1.1.1"_s));
    const ModeloDiarioPeriodico retrato(Linhas(1), u"P"_s, Termo(), u"E"_s, false);
    const QStringList r2 = Textos(DesenhaPagina(retrato, 2, Destino::Papel));
    EXPECT_TRUE(r2.contains(u"2.4.5.1.10"_s));
    // Either the whole name or one cut with "..." passes; a name cut without the dots fails.
    EXPECT_TRUE(std::any_of(p2.begin(), p2.end(),
                            [](const QString& t) {
                                return t.startsWith(u"LUCROS ACUMULADOS"_s) && t.endsWith(u"..."_s);
                            }) ||
                p2.contains(u"LUCROS ACUMULADOS DE EXERCÍCIOS ANTERIORES"_s));
}

TEST(DiarioPeriodico, PaginasConferemComOOuro)
{
    const ModeloDiarioPeriodico retrato(Linhas(2, QString(120, u'H')), u"01/01/2024 a 31/12/2024"_s,
                                        Termo(), u"PREVIA"_s, false);
    ComparaOuro(u"diario_retrato_pagina2"_s,
                TextoDoDesenho(DesenhaPagina(retrato, 2, Destino::Previa)));
    const ModeloDiarioPeriodico paisagem(Linhas(2), u"01/01/2024 a 31/12/2024"_s, Termo(),
                                         u"PREVIA"_s, true);
    ComparaOuro(u"diario_paisagem_pagina2"_s,
                TextoDoDesenho(DesenhaPagina(paisagem, 2, Destino::Papel)));
    ComparaOuro(u"termo_diario_abertura_paisagem"_s,
                TextoDoDesenho(DesenhaPagina(paisagem, 1, Destino::Papel)));
}

TEST(DiarioNumerado, PlanoDoLivro)
{
    struct Caso {
        int entradas, ativo, passivo, nosPlano;
        QList<Tipo> tipos;
    };
    const Tipo A = Tipo::Abertura, D = Tipo::Diario, B = Tipo::Balanco, N = Tipo::Notas,
               R = Tipo::Resultado, P = Tipo::Plano, E = Tipo::Encerramento;
    // The journal takes 55 entries a page, the balance sheet 37 rows with assets and liabilities
    // counted together, and the chart 55 entries. So 20 + 17 rows fit one balance page, 20 + 18
    // need two, and 111 chart entries need three (55 + 55 + 1).
    const QList<Caso> casos{
        {0, 0, 0, 0, {A, E}},
        {55, 0, 0, 0, {A, D, E}},
        {56, 0, 0, 0, {A, D, D, E}},
        {100, 20, 17, 0, {A, D, D, B, N, R, E}},
        {100, 20, 18, 0, {A, D, D, B, B, N, R, E}},
        {1, 40, 35, 0, {A, D, B, B, B, N, R, E}},
        {1, 20, 16, 111, {A, D, B, N, R, P, P, P, E}},
        {0, 0, 0, 56, {A, P, P, E}},
    };
    for (const Caso& c : casos) {
        const ModeloDiarioNumerado m(Numerado(c.entradas, c.ativo, c.passivo, c.nosPlano), false);
        EXPECT_EQ(Tipos(m), c.tipos) << c.entradas << "/" << c.ativo + c.passivo;
        // Termo() sets no sheet count, so the one read here was put in by the model.
        EXPECT_EQ(m.livro().termo.folhas, m.totalPaginas());
    }
}

TEST(DiarioNumerado, BalancoEmPaginasDe37LinhasCadaLinhaUmaVez)
{
    // 40 assets and 35 liabilities: page 2 goes on with the assets and then the liabilities.
    const ModeloDiarioNumerado m(Numerado(1, 40, 35), false);
    QStringList todas;
    // Page 1 is the opening term and page 2 the single journal page, so the 75 balance rows lie on
    // pages 3 to 5 as 37 + 37 + 1. The space after each word in the filter leaves out a text that
    // ends in the bare word.
    for (int p = 3; p <= 5; ++p)
        for (const QString& t : Textos(DesenhaPagina(m, p, Destino::Papel)))
            if (t.contains(u"ATIVO "_s) || t.contains(u"PASSIVO "_s))
                todas << t.trimmed();
    ASSERT_EQ(todas.size(), 75);
    // Index 37 opens the second balance page. The assets end at index 39, so the liabilities begin
    // on that same page.
    EXPECT_EQ(todas[37], u"ATIVO 38"_s);
    EXPECT_EQ(todas[40], u"PASSIVO 1"_s);
    EXPECT_EQ(todas.last(), u"PASSIVO 35"_s);
    ComparaOuro(u"diario_balanco_pagina2"_s, Pagina(m, 4));
}

TEST(DiarioNumerado, NotasEResultadoLongosContinuam)
{
    // 70 lines of notes: 33 a page, three pages; a paragraph of 209 characters takes 3 lines.
    QStringList paragrafos{QString(104, u'A'), QString(105, u'B'), QString(209, u'C'), QString()};
    while (paragrafos.size() < 64)
        paragrafos << u"LINHA %1"_s.arg(paragrafos.size());
    const QStringList linhas = LinhasNotas(paragrafos.join(u"\r\n"_s), CaracteresNotasDiario);
    // A line holds 104 characters, so 209 take three (104 + 104 + 1). The empty paragraph keeps a
    // line of its own and the 60 short ones take one each: 67 lines, or 33 + 33 + 1 on the pages.
    EXPECT_EQ(linhas.size(), 1 + 2 + 3 + 1 + 60);
    EXPECT_EQ(linhas[2], u"B"_s);
    EXPECT_EQ(linhas[6], QString());

    LivroNumerado livro = Numerado(1, 3, 3, 0, paragrafos.join(u"\r\n"_s));
    for (int i = 0; i < 20; ++i)
        livro.demonstracoes->resultado.append({u"   LINHA %1"_s.arg(i), 100 * i, false});
    const ModeloDiarioNumerado m(livro, false);
    EXPECT_EQ(Tipos(m).count(Tipo::Notas), 3);
    EXPECT_EQ(Tipos(m).count(Tipo::Resultado), 2);
    // The sheets in order: term 1, journal 2, balance 3, notes 4 to 6, result 7 and 8, closing
    // term 9.
    ComparaOuro(u"diario_notas_pagina3"_s, Pagina(m, 6));
    ComparaOuro(u"diario_resultado_pagina2"_s, Pagina(m, 8));
}

TEST(DiarioNumerado, TermosSemMovimento)
{
    const ModeloDiarioNumerado m(Numerado(0, 0, 0), false);
    ComparaOuro(u"termo_diario_sem_movimento"_s, Pagina(m, 1));
    // A book without entries has just the two terms, so page 2 is the closing one.
    EXPECT_TRUE(Pagina(m, 2).join(u'\n').contains(u"EXERCÍCIO ENCERRADO SEM MOVIMENTAÇÃO"_s));
    const ModeloDiarioNumerado comLinhas(Numerado(1, 0, 0), false);
    EXPECT_FALSE(Pagina(comLinhas, 1).join(u'\n').contains(u"SEM MOVIMENTAÇÃO"_s));
}

TEST(DiarioHTML, BlocosCorteEEscrita)
{
    struct Caso {
        int linhas, blocos;
    };
    for (const Caso& c : {Caso{0, 0}, Caso{55, 1}, Caso{56, 2}}) {
        // Each block of up to 55 rows is a document with its own title. The total looked for below
        // is the whole book's, not one block's.
        const QString html = HTMLDiario(Linhas(c.linhas), u"E"_s, u"P"_s);
        EXPECT_EQ(html.count(u"<title>LIVRO DIÁRIO</title>"_s), c.blocos);
        if (c.linhas > 0) {
            EXPECT_TRUE(html.contains(TextoValor(100LL * c.linhas * (c.linhas + 1) / 2)));
        }
    }
    LinhasLivro linhas = Linhas(2, QString(95, u'h'));
    // With 96 characters, one over the 95 kept whole, the text is cut to 90 plus "...". The cut
    // counts characters before escaping: "<&" uses 2 of the 90, and 88 letters remain.
    linhas[1].celulas[3] = u"<&"_s + QString(94, u'é');
    const QString html = HTMLDiario(linhas, u"E & F"_s, u"P"_s);
    EXPECT_TRUE(html.contains(QString(95, u'h') + u"\r\n"_s));
    EXPECT_TRUE(html.contains(u"&lt;&amp;"_s + QString(88, u'é') + u"..."_s));
    EXPECT_TRUE(html.contains(u"E &amp; F - P"_s));
    EXPECT_TRUE(TextoLatin1(html).contains("\xe9\xe9..."));
}
