#include "dashboard/modelo/ArquivoLayout.h"
#include "dashboard/modelo/Arrasto.h"
#include "dashboard/modelo/ListaAtalhos.h"
#include "tests/apoio/FormularioTeste.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

int IndiceDe(const QString& nome)
{
    for (int i = 0; i < NumeroBlocos; ++i)
        if (Blocos()[i].nome == nome)
            return i;
    ADD_FAILURE() << nome.toStdString();
    return 0;
}

QStringList Linhas(const QByteArray& texto)
{
    return QString::fromLatin1(texto).split(u"\r\n"_s);
}

// One section of the file, as the save writes it.
QByteArray Secao(const QString& nome, const QString& top, const QString& left, const QString& ativo)
{
    return (nome + u"\r\nTOP="_s + top + u"\r\nLEFT="_s + left + u"\r\nATIVO="_s + ativo +
            u"\r\n\r\n"_s)
        .toLatin1();
}

TEST(DashboardLayoutFile, DefaultLayoutIsWrittenAsOneHundredSeventyThreeLines)
{
    const QByteArray texto = TextoLayout(LayoutPadrao());
    ASSERT_TRUE(texto.endsWith("\r\n\r\n"));
    // The last line is empty: the split leaves one more empty element after its CR LF.
    QStringList linhas = Linhas(texto);
    linhas.removeLast();
    ASSERT_EQ(linhas.size(), 173);
    EXPECT_EQ(linhas.mid(0, 3), (QStringList{u"DASH"_s, u"TRUE"_s, QString()}));
    EXPECT_EQ(linhas.count(u"ATIVO=TRUE"_s), 17);
    EXPECT_EQ(linhas.count(u"ATIVO=FALSE"_s), 17);
    EXPECT_EQ(linhas.mid(3, 5), (QStringList{u"[imgClientes]"_s, u"TOP=480"_s, u"LEFT=720"_s,
                                             u"ATIVO=TRUE"_s, QString()}));
    EXPECT_EQ(linhas.mid(168, 5), (QStringList{u"[ptcLancamentoCaixaDash]"_s, u"TOP=4920"_s,
                                               u"LEFT=240"_s, u"ATIVO=FALSE"_s, QString()}));
    EXPECT_EQ(texto.count('\n'), texto.count("\r\n"));
}

TEST(DashboardLayoutFile, NumbersKeepSignAndDecimalCommaAndReadBack)
{
    EstadoLayout e = LayoutPadrao();
    const int clientes = IndiceDe(u"Clientes"_s);
    e.blocos[clientes].top = -100;
    e.blocos[clientes].left = 1234.5f;
    e.paineis[1].top = 24345;
    const QByteArray texto = TextoLayout(e);
    EXPECT_TRUE(texto.contains("[imgClientes]\r\nTOP=-100\r\nLEFT=1234,5\r\n"));
    EXPECT_TRUE(texto.contains("[fraTempo]\r\nTOP=24345\r\n"));

    EstadoLayout lido = LayoutPadrao();
    AplicaTextoLayout(texto, lido);
    EXPECT_EQ(lido.blocos[clientes].top, -100);
    EXPECT_EQ(lido.blocos[clientes].left, 1234.5f);
    // The caption follows by the reader's offsets, 720 down and 120 left for this tile.
    EXPECT_EQ(lido.blocos[clientes].rotuloTop, 620);
    EXPECT_EQ(lido.blocos[clientes].rotuloLeft, 1114.5f);
    EXPECT_EQ(lido.paineis[1].top, 24345);
}

TEST(DashboardLayoutFile, SectionsInReverseOrderGiveTheSameLayout)
{
    EstadoLayout e = LayoutPadrao();
    for (int i = 0; i < NumeroBlocos; ++i) {
        e.blocos[i].top = float(100 + i);
        e.blocos[i].left = float(200 + i * 3);
        e.blocos[i].marcado = i % 3 == 0;
    }
    e.paineis[2] = {50, 60, true, true};
    const QStringList linhas = Linhas(TextoLayout(e));
    QStringList invertido = linhas.mid(0, 3);
    for (qsizetype s = 3 + 34 * 5 - 5; s >= 3; s -= 5)
        invertido += linhas.mid(s, 5);

    EstadoLayout direto = LayoutPadrao(), reverso = LayoutPadrao();
    AplicaTextoLayout(TextoLayout(e), direto);
    AplicaTextoLayout(invertido.join(u"\r\n"_s).toLatin1(), reverso);
    for (int i = 0; i < NumeroBlocos; ++i) {
        EXPECT_EQ(reverso.blocos[i].top, e.blocos[i].top) << i;
        EXPECT_EQ(reverso.blocos[i].left, e.blocos[i].left) << i;
        EXPECT_EQ(reverso.blocos[i].marcado, e.blocos[i].marcado) << i;
        EXPECT_EQ(reverso.blocos[i].visivel, e.blocos[i].marcado) << i;
        EXPECT_EQ(reverso.blocos[i].rotuloTop, direto.blocos[i].rotuloTop) << i;
    }
    EXPECT_EQ(reverso.paineis[2].top, 50);
    EXPECT_TRUE(reverso.paineis[2].visivel);
}

// What the reader makes of one section of imgFornecedores (default: shown at 480, 2160).
TEST(DashboardLayoutFile, SectionLinesAreMatchedExactly)
{
    struct Caso {
        const char* descricao;
        QByteArray texto;
        bool aplicado;
        bool visivel;
    };
    const Caso casos[] = {
        {"brackets", Secao(u"[imgFornecedores]"_s, u"10"_s, u"20"_s, u"FALSE"_s), true, false},
        {"no brackets", Secao(u"imgFornecedores"_s, u"10"_s, u"20"_s, u"TRUE"_s), true, true},
        {"doubled brackets", Secao(u"[[imgFornecedores]]"_s, u"10"_s, u"20"_s, u"TRUE"_s), true,
         true},
        {"other case", Secao(u"[imgfornecedores]"_s, u"10"_s, u"20"_s, u"FALSE"_s), false, true},
        {"true in small letters", Secao(u"[imgFornecedores]"_s, u"10"_s, u"20"_s, u"true"_s), true,
         false},
        {"TRUE and a blank", Secao(u"[imgFornecedores]"_s, u"10"_s, u"20"_s, u"TRUE "_s), true,
         false},
        {"LF only",
         Secao(u"[imgFornecedores]"_s, u"10"_s, u"20"_s, u"FALSE"_s).replace("\r\n", "\n"), false,
         true},
        {"a lone CR ends lines",
         Secao(u"[imgFornecedores]"_s, u"10"_s, u"20"_s, u"FALSE"_s).replace("\r\n", "\r"), true,
         false},
        {"empty", QByteArray(), false, true},
        {"top not a number", Secao(u"[imgFornecedores]"_s, u"abc"_s, u"20"_s, u"FALSE"_s), false,
         true},
        {"value lines missing", "[imgFornecedores]\r\nTOP=10\r\n", false, true},
        {"decimal point is no number",
         Secao(u"[imgFornecedores]"_s, u"10.5"_s, u"20"_s, u"FALSE"_s), false, true},
    };
    const int i = IndiceDe(u"Fornecedores"_s);
    for (const Caso& c : casos) {
        EstadoLayout e = LayoutPadrao();
        AplicaTextoLayout(c.texto, e);
        EXPECT_EQ(e.blocos[i].top, c.aplicado ? 10.f : 480.f) << c.descricao;
        EXPECT_EQ(e.blocos[i].left, c.aplicado ? 20.f : 2160.f) << c.descricao;
        EXPECT_EQ(e.blocos[i].visivel, c.visivel) << c.descricao;
        EXPECT_EQ(e.blocos[i].marcado, c.visivel) << c.descricao;
    }
}

TEST(DashboardLayoutFile, MalformedSectionIsSkippedAndTheNextOneApplies)
{
    const QByteArray texto = "[imgClientes]\r\nTOP=x\r\n" +
                             Secao(u"[imgUnidades]"_s, u"5"_s, u"6"_s, u"FALSE"_s) +
                             Secao(u"[imgUnidades]"_s, u"7"_s, u"8"_s, u"TRUE"_s);
    EstadoLayout e = LayoutPadrao();
    AplicaTextoLayout(texto, e);
    EXPECT_EQ(e.blocos[IndiceDe(u"Clientes"_s)].top, 480);
    // A repeated section is applied again: the last one counts.
    EXPECT_EQ(e.blocos[IndiceDe(u"Unidades"_s)].top, 7);
    EXPECT_TRUE(e.blocos[IndiceDe(u"Unidades"_s)].visivel);
}

TEST(DashboardLayoutFile, SaveReplacesTheFileWhole)
{
    BancoTeste banco(Motor::SQLite);
    const QString arquivo = ArquivoLayout();
    ASSERT_TRUE(arquivo.startsWith(banco.pasta()));
    QFile antigo(arquivo);
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write(QByteArray(20000, 'x'));
    antigo.close();
    ASSERT_TRUE(GravaLayout(arquivo, LayoutPadrao()));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), TextoLayout(LayoutPadrao()));
    EstadoLayout e = LayoutPadrao();
    EXPECT_FALSE(LeLayout(banco.arquivo(u"nenhum.ini"_s), e));
}

// The caption offsets of every tile, by the layout reader (Top, Left), the lower bound of
// dragging and the shortcut list's hiding.
TEST(DashboardTiles, CaptionOffsetsOfEveryTile)
{
    struct Desvios {
        const char* nome;
        int linha;
        float leitura, esquerda, arrasto, oculto;
    };
    const Desvios tabela[] = {
        {"Clientes", 1, 720, 120, 720, 620},
        {"Fornecedores", 2, 720, 120, 720, 720},
        {"Unidades", 3, 720, 120, 720, 720},
        {"Produtos", 4, 790, 120, 800, 820},
        {"Lancamentos", 5, 720, 120, 720, 680},
        {"FacebookPagina", 24, 720, 120, 720, 720},
        {"YouTube", 25, 720, 120, 720, 720},
        {"Suporte", 23, 790, 120, 820, 820},
        {"PlanoContas", 6, 900, 120, 900, 900},
        {"LancFiscal", 7, 900, 120, 900, 900},
        {"Livros", 8, 900, 120, 860, 860},
        {"ISSQN", 9, 900, 120, 860, 860},
        {"InserirEmpresa", 18, 900, 120, 860, 860},
        {"DadosContabilista", 22, 860, 120, 860, 860},
        {"LivroDiario", 10, 860, 120, 900, 900},
        {"LivroRazao", 11, 860, 120, 860, 860},
        {"RazaoConta", 12, 860, 120, 860, 860},
        {"Sintegra", 17, 860, 90, 860, 360},
        {"LivroSimplSaida", 14, 680, 90, 680, 620},
        {"LivroSimplEntrada", 15, 680, 90, 680, 620},
        {"AlteraLancamento", 16, 860, 120, 860, 860},
        {"LivroCaixa", 13, 860, 120, 860, 860},
        {"LP", 26, 480, 380, 480, 560},
        {"CT", 27, 480, 380, 480, 560},
        {"Folha", 28, 480, 380, 480, 860},
        {"GerarBackup", 29, 860, 120, 860, 860},
        {"EncerraExercicio", 20, 860, 120, 860, 860},
        {"AbreExercicio", 21, 860, 120, 860, 860},
        {"SelecionarEmpresa", 19, 860, 120, 860, 860},
        {"Inconsistencias", 30, 860, 120, 860, 860},
    };
    ASSERT_EQ(std::size(tabela), size_t(NumeroBlocos));
    for (int i = 0; i < NumeroBlocos; ++i) {
        const Bloco& b = Blocos()[i];
        const Desvios& d = tabela[i];
        SCOPED_TRACE(d.nome);
        EXPECT_EQ(b.nome, QString::fromLatin1(d.nome));
        EXPECT_EQ(b.linha, d.linha);
        EXPECT_EQ(BlocoDaLinha(d.linha).nome, b.nome);
        EXPECT_EQ(b.desvioLeituraTopo, d.leitura);
        EXPECT_EQ(b.desvioLeituraEsquerda, d.esquerda);
        EXPECT_EQ(b.desvioArrasto, d.arrasto);
        EXPECT_EQ(b.desvioOculto, d.oculto);
    }
}

TEST(DashboardTiles, ListClickHidesUntickedTilesAtTheTopEdge)
{
    EstadoLayout e = LayoutPadrao();
    const int clientes = IndiceDe(u"Clientes"_s), issqn = IndiceDe(u"ISSQN"_s);
    e.blocos[clientes].marcado = false;
    e.blocos[issqn].marcado = true;
    AplicaMarcas(e);
    EXPECT_FALSE(e.blocos[clientes].visivel);
    EXPECT_EQ(e.blocos[clientes].top, 0);
    EXPECT_EQ(e.blocos[clientes].rotuloTop, 620);
    EXPECT_EQ(e.blocos[clientes].left, 720);
    EXPECT_EQ(e.blocos[clientes].rotuloLeft, 600);
    // Ticked again, it shows where the hiding left it.
    e.blocos[clientes].marcado = true;
    AplicaMarcas(e);
    EXPECT_TRUE(e.blocos[clientes].visivel);
    EXPECT_EQ(e.blocos[clientes].top, 0);
    EXPECT_TRUE(e.blocos[issqn].visivel);
    EXPECT_EQ(e.blocos[issqn].top, 480);
    // Every other unticked tile went to the top edge too.
    const int sintegra = IndiceDe(u"Sintegra"_s);
    EXPECT_EQ(e.blocos[sintegra].top, 0);
    EXPECT_EQ(e.blocos[sintegra].rotuloTop, 360);
}

TEST(DashboardDragging, HalfOffsetOnlyWithTheLeftButtonAlone)
{
    struct Caso {
        const char* descricao;
        Qt::MouseButtons botoes;
        float x, y;
        float top, left, rotuloTop, rotuloLeft;
    };
    // imgClientes starts at Top 480, Left 720, its caption at 1200, 600.
    const Caso casos[] = {
        {"left", Qt::LeftButton, 300, 200, 580, 870, 1300, 750},
        {"right", Qt::RightButton, 300, 200, 480, 720, 1200, 600},
        {"middle", Qt::MiddleButton, 300, 200, 480, 720, 1200, 600},
        {"left and right", Qt::LeftButton | Qt::RightButton, 300, 200, 480, 720, 1200, 600},
        {"no button", Qt::NoButton, 300, 200, 480, 720, 1200, 600},
        {"to -100 exactly", Qt::LeftButton, 0, -1160, -100, 720, 620, 600},
        {"past -100: top edge", Qt::LeftButton, 0, -1162, 0, 720, 720, 600},
        {"left past -100", Qt::LeftButton, -1644, 0, 0, -102, 720, -222},
    };
    const int i = IndiceDe(u"Clientes"_s);
    for (const Caso& c : casos) {
        EstadoLayout e = LayoutPadrao();
        ArrastaBloco(e, i, c.botoes, c.x, c.y);
        SCOPED_TRACE(c.descricao);
        EXPECT_EQ(e.blocos[i].top, c.top);
        EXPECT_EQ(e.blocos[i].left, c.left);
        EXPECT_EQ(e.blocos[i].rotuloTop, c.rotuloTop);
        EXPECT_EQ(e.blocos[i].rotuloLeft, c.rotuloLeft);
    }
}

TEST(DashboardDragging, LowerBoundAlsoWithoutAButton)
{
    EstadoLayout e = LayoutPadrao();
    const int lp = IndiceDe(u"LP"_s);
    e.blocos[lp].left = -150;
    e.blocos[lp].top = 3000;
    ArrastaBloco(e, lp, Qt::NoButton, 10, 10);
    EXPECT_EQ(e.blocos[lp].top, 0);
    EXPECT_EQ(e.blocos[lp].rotuloTop, 480);
    EXPECT_EQ(e.blocos[lp].left, -150);

    // Panels: Top 0, Left kept; the settings and quick-entry panels have no bound.
    EstadoPainel p{-50, 500, true, true};
    ArrastaPainel(p, Qt::LeftButton, 0, -200);
    EXPECT_EQ(p.top, 0);
    EXPECT_EQ(p.left, 500);
    float top = -50, left = 500;
    ArrastaSemLimite(top, left, Qt::LeftButton, 0, -200);
    EXPECT_EQ(top, -150);
    ArrastaSemLimite(top, left, Qt::LeftButton | Qt::RightButton, 100, 100);
    EXPECT_EQ(top, -150);
}

} // namespace
