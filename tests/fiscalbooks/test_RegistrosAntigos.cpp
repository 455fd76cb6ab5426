#include "ApoioLivrosFiscais.h"
#include "core/interface/Mensagens.h"
#include "core/interface/RegistroJanelas.h"
#include "core/relatorio/CanvasRelatorio.h"
#include "fiscalbooks/antigo/RegistrosAntigos.h"
#include "fiscalbooks/antigo/ResumoCFOP.h"
#include "fiscalbooks/antigo/frmRelatoriosOLD.h"
#include "programs/principal/JanelasDoSistema.h"
#include "tests/books/LivrosTeste.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class RegistrosAntigos : public LivrosFiscaisTeste {
protected:
    // One note of the direction with one ICMS row of base 1.000, reduction 200 and rate 18 under
    // the code, with the tax the document states (800,00 at 18 %).
    void notaComCodigo(const QString& es, const QString& codigo, bool ss)
    {
        Nota n;
        n.es = es;
        n.numero = codigo;
        n.ss = ss;
        n.lp = !ss;
        const qint64 doc = nota(n);
        item(doc, u"P1"_s, 1, 1, 1000);
        tributo(
            doc,
            {.base = codigo, .baseCalculo = 1000, .aliquota = 18, .valor = 144, .reducao = 200});
    }

    ParametrosLivro parametros(const QString& modelo) const
    {
        ParametrosLivro p;
        p.modelo = modelo;
        p.empresa = Empresa;
        p.estabelecimento = u"E1"_s;
        p.dataInicial = u"01/03/2024"_s;
        p.dataFinal = u"31/03/2024"_s;
        return p;
    }
};

} // namespace

// Base 1.000, reduction 200, rate 18 under codes 1, 2 and 3, one note of each regime flag, in
// each model: the cells of the line and the totals of the last line.
TEST_P(RegistrosAntigos, ValoresPorCodigoEmCadaModelo)
{
    notaComCodigo(u"E"_s, u"1"_s, true);
    notaComCodigo(u"E"_s, u"2"_s, false);
    notaComCodigo(u"E"_s, u"3"_s, false);
    notaComCodigo(u"S"_s, u"1"_s, true);
    notaComCodigo(u"S"_s, u"2"_s, false);
    notaComCodigo(u"S"_s, u"3"_s, false);
    struct Caso {
        QString modelo;
        int linha; // 1: code 1, 2: code 2, 3: code 3
        int coluna;
        QString texto;
    };
    for (const Caso& c :
         QList<Caso>{// P1: value, BC/VO, rate, tax; totals code 1 (accounting value), 3, tax, 2.
                     {u"P1"_s, 1, 7, u"1.000,00"_s},
                     {u"P1"_s, 1, 11, u"800"_s},
                     {u"P1"_s, 1, 12, u"18,00"_s},
                     {u"P1"_s, 1, 13, u"144,00"_s},
                     {u"P1"_s, 2, 11, u""_s},
                     {u"P1"_s, 3, 18, u"1.000,00"_s},
                     {u"P1"_s, 3, 19, u"1.000,00"_s},
                     {u"P1"_s, 3, 20, u"144,00"_s},
                     {u"P1"_s, 3, 21, u"1.000,00"_s},
                     {u"P1A"_s, 1, 10, u"ICMS"_s},
                     {u"P1A"_s, 1, 12, u"800"_s},
                     {u"P1A"_s, 1, 14, u"144,00"_s},
                     {u"P1A"_s, 3, 16, u"1.000,00"_s},
                     {u"P1A"_s, 3, 19, u"144,00"_s},
                     // The exits: the reduced base; the exempt and other columns the rate on the
                     // reduced base, 18 % of 800,00.
                     {u"P2"_s, 1, 5, u"1.000,00"_s},
                     {u"P2"_s, 1, 9, u"800,00"_s},
                     {u"P2"_s, 1, 11, u"144,00"_s},
                     {u"P2"_s, 2, 12, u"144,00"_s},
                     {u"P2"_s, 3, 13, u"144,00"_s},
                     {u"P2"_s, 1, 12, u""_s},
                     {u"P2"_s, 3, 15, u"800,00"_s},
                     {u"P2"_s, 3, 16, u"144,00"_s},
                     {u"P2"_s, 3, 17, u"144,00"_s},
                     {u"P2"_s, 3, 18, u"144,00"_s},
                     {u"P2A"_s, 1, 8, u"800,00"_s},
                     {u"P2A"_s, 2, 11, u"144,00"_s},
                     {u"P2A"_s, 3, 12, u"144,00"_s},
                     {u"P2A"_s, 3, 17, u"144,00"_s}}) {
        const TabelaRegistro t =
            MontaGradeAntiga(ConexaoBanco, *ModeloRegistroAntigo(c.modelo), parametros(c.modelo));
        ASSERT_EQ(t.n(), 3) << c.modelo.toStdString();
        EXPECT_EQ(t.celula(c.linha, c.coluna), c.texto)
            << c.modelo.toStdString() << " " << c.linha << " " << c.coluna;
    }
    EXPECT_EQ(ModeloRegistroAntigo(u"P1Alt"_s), nullptr);
}

TEST_P(RegistrosAntigos, ImpostosArredondadosPorLinha)
{
    Nota n;
    const qint64 doc = nota(n);
    item(doc, u"P1"_s, 1, 1, 10);
    item(doc, u"P2"_s, 2, 1, 10);
    // 18 % of 1,85 is 0,333 on each line.
    tributo(doc, {.baseCalculo = 1.85, .aliquota = 18});
    tributo(doc, {.produto = u"P2"_s, .baseCalculo = 1.85, .aliquota = 18});
    const TabelaRegistro t =
        MontaGradeAntiga(ConexaoBanco, *ModeloRegistroAntigo(u"P1"_s), parametros(u"P1"_s));
    ASSERT_EQ(t.n(), 2);
    EXPECT_EQ(t.celula(1, 13), u"0,33"_s);
    EXPECT_EQ(t.celula(2, 20), u"0,66"_s);
    EXPECT_EQ(t.celula(1, 11), u"1,85"_s);
}

TEST(RegistrosAntigosTotais, PosicoesDaLinhaDeTotais)
{
    const auto desenho = [](const QString& modelo, const QList<qint64>& totais) {
        CanvasRelatorio c;
        c.fonte(u"Arial"_s, 7);
        MontaLinhaTotais(c, modelo, 100, totais);
        return TextoDoDesenho(c.desenho());
    };
    // A zero total is blank; the labels stay.
    const QStringList p2a = desenho(u"P2A"_s, {150000, 0, 0, 27000, 9, 9, 9, 9});
    EXPECT_EQ(p2a, (QStringList{u"T 9.00 100.00 Arial 7 |TOTAIS|"_s,
                                u"T 36.00 100.00 Arial 7 |1.500,00|"_s,
                                u"T 96.00 100.00 Arial 7 |270,00|"_s}));
    const QStringList p1 = desenho(u"P1"_s, {0, 0, 0, 0, 0, 12345, 0, 0});
    EXPECT_TRUE(p1.contains(u"T 60.00 100.00 Arial 7 |TOTAIS|"_s));
    EXPECT_TRUE(p1.contains(u"T 163.00 108.00 Arial 7 |3 - |"_s));
    EXPECT_TRUE(p1.contains(u"T 190.00 108.00 Arial 7 |123,45|"_s)) << p1.join(u'\n').toStdString();
    EXPECT_TRUE(desenho(u"p2a"_s, {1, 1, 1, 1, 1, 1, 1, 1}).isEmpty());
    EXPECT_TRUE(desenho(QString(), {1, 1, 1, 1, 1, 1, 1, 1}).isEmpty());
}

// Through the registry: the window reads the register of its caption at every activation; the
// issuer's long state registration runs whole past the frame's edge.
TEST_P(RegistrosAntigos, JanelaDesenhaORegistroDaLegenda)
{
    RegistraJanelasDoSistema();
    notaComCodigo(u"E"_s, u"1"_s, true);
    sql("UPDATE CGePessoa SET CdInscEstadual = '1234567890123456789012' WHERE CdPessoa = 'F1'");
    sql("UPDATE CLFNotasFiscais SET Emitente = 'F1'");
    std::unique_ptr<frmRelatoriosOLD> w(
        qobject_cast<frmRelatoriosOLD*>(CriaJanela(u"frmRelatoriosOLD"_s)));
    ASSERT_NE(w, nullptr);
    ParametrosLivro p = parametros(u"P1"_s);
    p.ultimaPaginaImpressa = 10;
    w->defineParametros(p);
    w->show();
    ASSERT_TRUE(EsperaTexto(*w, u"LIVRO REGISTRO DE ENTRADAS - RE - MODELO P1"_s));
    EXPECT_TRUE(EsperaTexto(*w, u"PESSOA E1"_s));
    EXPECT_TRUE(EsperaTexto(*w, u" 11"_s));
    EXPECT_TRUE(EsperaTexto(*w, u"1234567890123456789012"_s));
    QTest::mouseClick(w->cmdAvancar, Qt::LeftButton);
    EXPECT_TRUE(EsperaTexto(*w, u"800"_s));
    EXPECT_TRUE(EsperaTexto(*w, u"TOTAIS"_s));
    // Another caption draws nothing.
    std::unique_ptr<frmRelatoriosOLD> outro(
        qobject_cast<frmRelatoriosOLD*>(CriaJanela(u"frmRelatoriosOLD"_s)));
    outro->defineParametros(parametros(u"P1Alt"_s));
    outro->show();
    QTest::qWait(100);
    EXPECT_EQ(outro->totalPaginas(), 0);
    EXPECT_TRUE(outro->picRelatorio->desenho().isEmpty());
}

// Coming back from a window that is no form of the program (a message box, another program)
// reads the register again and shows its first page; a read that fails is not repeated by the
// closing of its message.
TEST_P(RegistrosAntigos, JanelaLeDeNovoACadaAtivacao)
{
    RegistraJanelasDoSistema();
    notaComCodigo(u"E"_s, u"1"_s, true);
    std::unique_ptr<frmRelatoriosOLD> w(
        qobject_cast<frmRelatoriosOLD*>(CriaJanela(u"frmRelatoriosOLD"_s)));
    ASSERT_NE(w, nullptr);
    w->defineParametros(parametros(u"P1"_s));
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    ASSERT_TRUE(EsperaTexto(*w, u"PESSOA E1"_s));
    QTest::mouseClick(w->cmdAvancar, Qt::LeftButton);
    ASSERT_TRUE(EsperaTexto(*w, u"TOTAIS"_s));
    sql("UPDATE CLFNotasFiscais SET NrDoc = '777'");
    const auto voltaDeOutraJanela = [&] {
        QWidget outra;
        outra.show();
        outra.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&outra));
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    };
    voltaDeOutraJanela();
    EXPECT_TRUE(EsperaTexto(*w, u"777"_s));
    EXPECT_TRUE(EsperaTexto(*w, u"PESSOA E1"_s));

    // A failing read tells once; the return from its message reads no more, the next one does.
    RoteiroMensagens mensagens;
    sql("ALTER TABLE CLFNFItensTrib RENAME TO CLFNFItensTribFora");
    voltaDeOutraJanela();
    ASSERT_TRUE(QTest::qWaitFor([&] { return mensagens.mostradas().size() == 1; }, 5000));
    voltaDeOutraJanela();
    QTest::qWait(200);
    EXPECT_EQ(mensagens.mostradas().size(), 1);
    sql("ALTER TABLE CLFNFItensTribFora RENAME TO CLFNFItensTrib");
    sql("UPDATE CLFNotasFiscais SET NrDoc = '778'");
    voltaDeOutraJanela();
    EXPECT_TRUE(EsperaTexto(*w, u"778"_s));
}

// The older registers keep no remarks, and the older P1A's totals boxes reach 33 mm below the
// last line: (50, 60)-(69, 93) under a register of one line.
TEST_P(RegistrosAntigos, JanelaSemObsECaixasAltasDoP1A)
{
    RegistraJanelasDoSistema();
    notaComCodigo(u"E"_s, u"1"_s, true);
    notaComCodigo(u"S"_s, u"1"_s, true);
    sql("UPDATE CLFNotasFiscais SET Obs = 'OBS DA NOTA'");
    for (const QString& modelo : {u"P1"_s, u"P1A"_s, u"P2"_s, u"P2A"_s}) {
        SCOPED_TRACE(modelo.toStdString());
        std::unique_ptr<frmRelatoriosOLD> w(
            qobject_cast<frmRelatoriosOLD*>(CriaJanela(u"frmRelatoriosOLD"_s)));
        ASSERT_NE(w, nullptr);
        w->defineParametros(parametros(modelo));
        w->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->totalPaginas() == 2; }, 5000));
        QTest::mouseClick(w->cmdAvancar, Qt::LeftButton);
        ASSERT_TRUE(EsperaTexto(*w, u"TOTAIS"_s));
        const DesenhoPagina& d = w->picRelatorio->desenho();
        EXPECT_FALSE(Textos(d).contains(u"OBS DA NOTA"_s));
        const auto caixa = [&](double x1, double x2, double altura) {
            return std::any_of(d.begin(), d.end(), [&](const ItemDesenho& i) {
                return i.tipo == ItemDesenho::Tipo::Retangulo && i.x == x1 && i.y == 60 &&
                       i.x2 == x2 && i.y2 == 60 + altura;
            });
        };
        // The accounting values' total under "VALOR CONT." (1.000,00 ending at 29 on the totals
        // line) in P1 alone.
        const bool totalContabil = std::any_of(d.begin(), d.end(), [](const ItemDesenho& i) {
            return i.texto == u"1.000,00"_s && i.x == 21 && i.y == 60;
        });
        EXPECT_EQ(totalContabil, modelo == u"P1"_s);
        if (modelo == u"P1A"_s) {
            EXPECT_TRUE(caixa(50, 69, 33));
            EXPECT_TRUE(caixa(69, 158, 33));
            EXPECT_TRUE(caixa(158, 235, 33));
        } else if (modelo == u"P1"_s) {
            EXPECT_TRUE(caixa(50, 69, 12));
        }
    }
}

INSTANCIA_MOTORES(RegistrosAntigos);

namespace {

class ResumoPorCFOP : public LivrosFiscaisTeste {};

} // namespace

// Three CFOPs over 60 tax rows of exits in February 2024 (the 29th included): the group rows,
// the tax columns by code and the pages the frame holds.
TEST_P(ResumoPorCFOP, TresCFOPsEmSessentaLinhas)
{
    Nota n;
    n.es = u"S"_s;
    n.emissao = QDate(2024, 2, 29);
    n.especie = u"1"_s;
    const qint64 doc = nota(n);
    // The note's own accounting value, not its entry's share.
    sql("UPDATE CLFNotasFiscais SET VlContabil = 1234.5 WHERE CdDoc = ?", {doc});
    item(doc, u"P1"_s, 1, 1, 10);
    for (int i = 0; i < 60; ++i)
        tributo(doc, {.base = i == 0 ? u"2"_s : u"1"_s, .baseCalculo = 1000, .aliquota = 18});
    // The read model's rows carry CFOP 1102; two other CFOPs by rewriting some of them.
    sql("UPDATE CLFNFItensTrib SET CdCFOP = '5405' WHERE Linha > 40 AND CdDoc = ?", {doc});
    sql("UPDATE CLFNFItensTrib SET CdCFOP = '5102' WHERE Linha > 20 AND Linha <= 40 AND CdDoc = ?",
        {doc});
    const GradeCFOP g = MontaGradeCFOP(ConexaoBanco, Empresa, u"E1"_s, u"02/2024"_s, u"S"_s);
    ASSERT_EQ(g.linhas.size(), 1 + 60 + 2 * 3);
    const auto grupos = [&] {
        QStringList c;
        for (const QStringList& l : g.linhas)
            if (!l[0].isEmpty() && l[2].isEmpty())
                c << l[0];
        return c;
    }();
    EXPECT_EQ(grupos, (QStringList{u"1102"_s, u"5102"_s, u"5405"_s}));
    EXPECT_EQ(g.linhas[2].mid(13, 3), (QStringList{u"0,00"_s, u"180,00"_s, u"0,00"_s}));
    EXPECT_EQ(g.linhas[3].mid(13, 3), (QStringList{u"180,00"_s, u"0,00"_s, u"0,00"_s}));
    // The kind of document as stored ("1", not the domain's "01") and the note's VlContabil.
    EXPECT_EQ(g.linhas[2][3], u"1"_s);
    EXPECT_EQ(g.linhas[2][9], u"1.234,50"_s);
    EXPECT_TRUE(g.linhas.last()[0].isEmpty());

    const ResumoCFOP resumo(g, {}, 11);
    ASSERT_EQ(resumo.totalPaginas(), 2);
    const DesenhoPagina p2 = DesenhaPagina(resumo, 2, Destino::Previa);
    EXPECT_TRUE(Textos(p2).contains(u" 12"_s));
    for (const ItemDesenho& i : p2)
        EXPECT_LE(i.y, 195) << i.texto.toStdString();
    EXPECT_EQ(MontaGradeCFOP(ConexaoBanco, Empresa, u"E1"_s, u"03/2023"_s, u"S"_s).linhas,
              QList<QStringList>{{QString()}});
}

TEST(MolduraDiario, PaginaSobADataDeEmissao)
{
    CanvasRelatorio c;
    Box(c, u"EMPRESA"_s, QString(), 3, 12);
    const DesenhoPagina& d = c.desenho();
    const auto item = [&](const QString& inicio) {
        for (const ItemDesenho& i : d)
            if (i.texto.startsWith(inicio))
                return i;
        return ItemDesenho{};
    };
    CanvasRelatorio medida;
    medida.fonte(u"Tahoma"_s, 8);
    const ItemDesenho emissao = item(u"DATA DE EMISSÃO: "_s);
    const ItemDesenho pagina = item(u"PÁGINA: "_s);
    EXPECT_EQ(pagina.texto, u"PÁGINA: 3/12"_s);
    EXPECT_NEAR(pagina.x + medida.largura(pagina.texto), 192, 0.01);
    EXPECT_NEAR(emissao.x + medida.largura(emissao.texto), 192, 0.01);
    EXPECT_NEAR(pagina.y, emissao.y + medida.alturaLinha(), 0.01);
    EXPECT_EQ(item(u"PERÍODO"_s).texto, u"PERÍODO: "_s);
}

INSTANCIA_MOTORES(ResumoPorCFOP);
