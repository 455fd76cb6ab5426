#include "ApoioLivrosFiscais.h"
#include "fiscalbooks/apuracao/CfopsDoMes.h"
#include "fiscalbooks/apuracao/LivroApuracao.h"
#include "fiscalbooks/apuracao/PaginaApuracao.h"
#include "tests/books/LivrosTeste.h"

using namespace Qt::StringLiterals;

namespace {

class LivroApuracao_ : public LivrosFiscaisTeste {
protected:
    void cfop(qint64 doc, const QString& produto, const QString& codigo)
    {
        sql("UPDATE CLFNFItensTrib SET CdCFOP = ? WHERE CdDoc = ? AND CdProduto = ?",
            {codigo, doc, produto});
    }
    ApuracaoLivro livro(const QString& modelo, RegimeNotas regime = RegimeNotas::LP)
    {
        ParametrosLivro p;
        p.modelo = modelo;
        p.empresa = Empresa;
        p.estabelecimento = u"E1"_s;
        p.dataInicial = u"01/03/2024"_s;
        p.dataFinal = u"31/03/2024"_s;
        return LeApuracao(db(), *DefinicaoApuracaoPorModelo(modelo), p, regime).livro;
    }
};

TEST_P(LivroApuracao_, P8ValoresPelaParteDoItemImpostoDaLinha)
{
    // 1.100,00 over 3 x 200 and 4 x 100, IPI on the first only: its share of 660,00 stands below
    // its base of 1.000,00 and takes what the second item holds above its own base of 400,00
    // (440,00 - 400,00): 700,00; base 1.000 - 100 at 10 % with the 95,00 the row states, and the
    // reduction 100,00 exempt.
    const qint64 a = nota({.numero = u"A"_s});
    item(a, u"P1"_s, 1, 3, 200);
    item(a, u"P2"_s, 2, 4, 100);
    tributo(
        a, {.tributo = u"IPI"_s, .baseCalculo = 1000, .aliquota = 10, .valor = 95, .reducao = 100});
    // Three exit items whose values are thirds of 1,00, each with its stored tax: 0,34, 0,33 and
    // 0,33, adding to the document.
    const qint64 b = nota({.numero = u"B"_s, .es = u"S"_s, .lancamento = 1});
    for (const QString& p : {u"P1"_s, u"P2"_s, u"P3"_s}) {
        item(b, p, int(p.back().digitValue()), 1, 10);
        tributo(
            b,
            {.produto = p, .tributo = u"IPI"_s, .baseCalculo = 10, .aliquota = 10, .valor = 0.07});
        cfop(b, p, u"5102"_s);
    }
    // An import and an export reach only the all-totals; code "4" and indicator "X" nothing.
    const qint64 c = nota({.numero = u"C"_s, .lancamento = 50});
    item(c, u"P1"_s, 1, 1, 50);
    tributo(c, {.tributo = u"IPI"_s, .baseCalculo = 50, .aliquota = 10});
    cfop(c, u"P1"_s, u"3102"_s);
    const qint64 d = nota({.numero = u"D"_s, .es = u"S"_s, .lancamento = 70});
    item(d, u"P1"_s, 1, 1, 70);
    tributo(d, {.tributo = u"IPI"_s, .base = u"3"_s});
    cfop(d, u"P1"_s, u"7102"_s);
    const qint64 e = nota({.numero = u"E"_s, .lancamento = 80});
    item(e, u"P1"_s, 1, 1, 80);
    tributo(e, {.tributo = u"IPI"_s, .base = u"4"_s, .baseCalculo = 80, .aliquota = 10});
    const qint64 x = nota({.numero = u"X"_s, .es = u"X"_s, .lancamento = 90});
    item(x, u"P1"_s, 1, 1, 90);
    tributo(x, {.tributo = u"IPI"_s, .baseCalculo = 90, .aliquota = 10});
    // The ICMS rows are not the IPI book's; the item without IPI is a line of the book of every
    // document line, among the other entries with its value of 400,00.
    tributo(a, {.produto = u"P2"_s, .baseCalculo = 400, .aliquota = 17});

    const ApuracaoLivro l = livro(u"P8"_s);
    ASSERT_EQ(l.linhas.size(), 9);
    EXPECT_EQ(l.linhas[1].indicadorBase, u"3"_s);
    EXPECT_EQ(l.linhas[1].outras, 40000);
    const LinhaLivroApuracao& primeira = l.linhas[0];
    EXPECT_EQ(primeira.valor, 70000);
    EXPECT_EQ(primeira.base, 90000);
    EXPECT_EQ(primeira.imposto, 9500);
    EXPECT_EQ(primeira.isentas, 10000);
    const TotalApuracao& estado = l.totais[EntradasDoEstado];
    EXPECT_EQ(estado.valor, 70000 + 40000);
    EXPECT_EQ(estado.outras, 40000);
    EXPECT_EQ(estado.base, 90000);
    EXPECT_EQ(estado.imposto, 9500) << "the tax the row states";
    EXPECT_EQ(estado.isentas, 10000);
    const TotalApuracao& entradas = l.totais[TotalEntradas];
    EXPECT_EQ(entradas.valor, 70000 + 40000 + 5000);
    EXPECT_EQ(entradas.base, 90000 + 5000);
    EXPECT_EQ(entradas.imposto, 9500 + 500) << "a row that states no tax: its rate on its base";
    EXPECT_EQ(l.totais[EntradasOutrosEstados].valor, 0);

    const TotalApuracao& saidasEstado = l.totais[SaidasDoEstado];
    EXPECT_EQ(saidasEstado.valor, 100) << "the document's 1,00";
    EXPECT_EQ(saidasEstado.imposto, 21) << "the stored tax of the exits";
    const TotalApuracao& saidas = l.totais[TotalSaidas];
    EXPECT_EQ(saidas.valor, 100 + 7000);
    EXPECT_EQ(saidas.outras, 7000);
    EXPECT_EQ(l.totais[SaidasOutrosEstados].outras, 0);

    for (const LinhaLivroApuracao& s : l.linhas) {
        if (s.indicadorBase == u"4"_s || s.indicadorES == u"X"_s) {
            EXPECT_FALSE(s.comValor || s.tributada || s.valor || s.imposto);
        }
    }
}

TEST_P(LivroApuracao_, P9NosDoisRegimesBaseEmCentavosCodigos2e3NosValores)
{
    for (const RegimeNotas regime : {RegimeNotas::SS, RegimeNotas::LP}) {
        SCOPED_TRACE(regime == RegimeNotas::SS ? "SS" : "LP");
        sql("DELETE FROM CLFNFItensTrib");
        sql("DELETE FROM CLFNFItens");
        sql("DELETE FROM CLFNotasFiscais");
        const bool ss = regime == RegimeNotas::SS;
        // Three items of 100 under an entry of 100: 33,34, 33,33 and 33,33; the first's base
        // 33,125 printed 33,13 as every amount of the book, its line's value beyond it (0,21)
        // under "Outras".
        const qint64 a = nota({.lancamento = 100, .lp = !ss, .ss = ss});
        for (const QString& p : {u"P1"_s, u"P2"_s, u"P3"_s})
            item(a, p, int(p.back().digitValue()), 1, 100);
        tributo(a, {.baseCalculo = 33.125, .aliquota = 10});
        tributo(a, {.produto = u"P2"_s, .base = u"2"_s});
        tributo(a, {.produto = u"P3"_s, .base = u"3"_s});
        cfop(a, u"P3"_s, u"2102"_s);
        // An exit to another state, exempt, with a base of 40 stored.
        const qint64 b =
            nota({.numero = u"2"_s, .es = u"S"_s, .lancamento = 50, .lp = !ss, .ss = ss});
        item(b, u"P1"_s, 1, 1, 50);
        tributo(b, {.base = u"2"_s, .baseCalculo = 40});
        cfop(b, u"P1"_s, u"6102"_s);
        // The other regime's note stays out.
        const qint64 c = nota({.numero = u"3"_s, .lp = ss, .ss = !ss});
        item(c, u"P1"_s, 1, 1, 100);
        tributo(c, {.baseCalculo = 100, .aliquota = 10});

        const ApuracaoLivro l = livro(u"P9"_s, regime);
        ASSERT_EQ(l.linhas.size(), 4);
        EXPECT_EQ(l.linhas[0].base, 3313);
        EXPECT_EQ(l.linhas[0].imposto, 331);
        EXPECT_EQ(l.linhas[0].outras, 21);
        const TotalApuracao& e = l.totais[TotalEntradas];
        EXPECT_EQ(e.valor, 10000);
        EXPECT_EQ(e.base, 3313) << "the sum of the lines' bases as printed";
        EXPECT_EQ(e.isentas, 3333);
        EXPECT_EQ(e.outras, 21 + 3333);
        EXPECT_EQ(l.totais[EntradasDoEstado].valor, 6667);
        EXPECT_EQ(l.totais[EntradasOutrosEstados].valor, 3333);
        EXPECT_EQ(l.totais[EntradasOutrosEstados].outras, 3333);
        // Both programs' books show the exempt exit to another state with its accounting value,
        // and its group adds it: the rows add to the group and to the totals of all exits.
        const TotalApuracao& s = l.totais[SaidasOutrosEstados];
        EXPECT_EQ(l.linhas[3].valor, 5000);
        EXPECT_EQ(l.linhas[3].isentas, 5000);
        EXPECT_EQ(s.valor, 5000);
        EXPECT_EQ(s.isentas, 5000);
        EXPECT_EQ(s.base, 0);
        EXPECT_EQ(l.totais[TotalSaidas].valor, 5000);
        EXPECT_EQ(l.totais[TotalSaidas].isentas, 5000);
        QStringList pagina;
        for (const ItemDesenho& i : DesenhaPagina(ImpressaoApuracao(l, {}, 1), 1, Destino::Papel))
            pagina << i.texto;
        EXPECT_FALSE(pagina.contains(u"40,00"_s));
        EXPECT_TRUE(pagina.contains(u"33,13"_s));
    }
}

// Notes a day outside March, of another establishment and of the other program's regime give
// no line and leave all thirty totals at zero; the same note inside March is counted.
TEST_P(LivroApuracao_, PeriodoSemLinhasNaoTemTotais)
{
    notaDeUmItem({.numero = u"F"_s, .emissao = {2024, 2, 29}, .entrada = {2024, 2, 29}});
    notaDeUmItem(
        {.numero = u"A"_s, .es = u"S"_s, .emissao = {2024, 4, 1}, .entrada = {2024, 4, 1}});
    notaDeUmItem({.numero = u"O"_s, .estabelecimento = u"E2"_s});
    notaDeUmItem({.numero = u"S"_s, .lp = false, .ss = true});
    const ApuracaoLivro vazio = livro(u"P9"_s);
    EXPECT_TRUE(vazio.linhas.isEmpty());
    for (int g = 0; g < GruposApuracao; ++g) {
        const TotalApuracao& t = vazio.totais[g];
        EXPECT_EQ(std::tuple(t.valor, t.base, t.imposto, t.isentas, t.outras),
                  std::tuple(0, 0, 0, 0, 0))
            << g;
    }
    notaDeUmItem({.numero = u"M"_s});
    const ApuracaoLivro marco = livro(u"P9"_s);
    ASSERT_EQ(marco.linhas.size(), 1);
    EXPECT_EQ(marco.totais[TotalEntradas].valor, 110000); // the entry's 1.100,00
    EXPECT_EQ(marco.totais[TotalSaidas].valor, 0);
}

TEST_P(LivroApuracao_, CfopsDoMesDistintosComDescricao)
{
    const qint64 a = nota({});
    item(a, u"P1"_s, 1, 1, 100);
    item(a, u"P2"_s, 2, 1, 100);
    tributo(a, {});
    tributo(a, {.tributo = u"IPI"_s});
    tributo(a, {.produto = u"P2"_s});
    cfop(a, u"P2"_s, u"2102"_s);
    const auto cfops = CfopsDoMes(db(), Empresa, u"E1"_s, u"E"_s, 3, 2024);
    ASSERT_EQ(cfops.size(), 2);
    EXPECT_EQ(cfops[0].first, u"1102"_s);
    EXPECT_EQ(cfops[1].first, u"2102"_s);
    EXPECT_EQ(cfops[0].second,
              valor("SELECT descricao FROM cfop WHERE codigo = '1102'").toString());
    EXPECT_TRUE(CfopsDoMes(db(), Empresa, u"E1"_s, u"S"_s, 3, 2024).isEmpty());
}

INSTANCIA_MOTORES(LivroApuracao_);

// The pages drawn from a book of n lines, without a database.
ApuracaoLivro LivroDeLinhas(int n)
{
    QList<LinhaFiscal> linhas;
    for (int i = 0; i < n; ++i) {
        LinhaFiscal f;
        f.indicadorES = i % 3 == 2 ? u"S"_s : u"E"_s;
        f.cfop = f.indicadorES == u"E"_s ? u"1102"_s : u"5102"_s;
        f.indicadorBase = u"1"_s;
        f.valorContabil = 100000 + i;
        f.baseLiquida = 1000;
        f.aliquota = 10;
        f.valorTributo = 10000;
        linhas << f;
    }
    return MontaApuracao(*DefinicaoApuracaoPorModelo(u"P8"_s), linhas);
}

QList<ItemDesenho> Textos(const ImpressaoApuracao& m, int pagina)
{
    QList<ItemDesenho> t;
    for (const ItemDesenho& i : DesenhaPagina(m, pagina, Destino::Papel))
        if (i.tipo == ItemDesenho::Tipo::Texto)
            t << i;
    return t;
}

bool Tem(const QList<ItemDesenho>& itens, const QString& texto, double x, double y)
{
    return std::any_of(itens.begin(), itens.end(), [&](const ItemDesenho& i) {
        return i.texto == texto && qAbs(i.x - x) < 0.01 && qAbs(i.y - y) < 0.01;
    });
}

// Two entries to an exit in LivroDeLinhas: ten entries and ten exits a sheet, each half filled
// on its own, the lines of totals (labels and amounts) on the last sheet only.
TEST(PaginasApuracao, DezEntradasEDezSaidasPorFolhaTotaisSoNaUltima)
{
    for (const auto& [n, paginas] : {std::pair{0, 1}, {10, 1}, {15, 1}, {16, 2}, {40, 3}}) {
        SCOPED_TRACE(n);
        const ImpressaoApuracao m(LivroDeLinhas(n), {}, 11);
        ASSERT_EQ(m.totalPaginas(), paginas);
        for (int p = 1; p <= paginas; ++p) {
            const QList<ItemDesenho> t = Textos(m, p);
            EXPECT_TRUE(Tem(t, u" "_s + QString::number(10 + p), 19, 32));
            const bool totais = n > 0 && p == paginas;
            // The "TOTAIS:" line of the entries' values, ending at 92, and its label.
            const QString total = TextoCentavos(m.livro().totais[TotalEntradas].valor);
            EXPECT_EQ(Tem(t, total, 92 - total.size(), 114), totais) << p;
            EXPECT_EQ(Tem(t, u"TOTAIS:"_s, 30, 114), totais) << p;
            EXPECT_EQ(Tem(t, u"DO ESTADO:"_s, 30, 176), totais) << p;
        }
    }
    // 25 lines: 17 entries and 8 exits. Page 1 holds the first ten entries and every exit; page
    // 2 the eleventh entry (line 15) on, and no exit.
    const ImpressaoApuracao m(LivroDeLinhas(25), {}, 1);
    ASSERT_EQ(m.totalPaginas(), 2);
    const QList<ItemDesenho> t1 = Textos(m, 1), t2 = Textos(m, 2);
    EXPECT_TRUE(Tem(t1, u"1.000,02"_s, 82, 136));
    EXPECT_TRUE(Tem(t1, u"1.000,23"_s, 82, 164));
    EXPECT_TRUE(Tem(t1, u"1.000,01"_s, 82, 60));
    EXPECT_TRUE(Tem(t2, u"1.000,15"_s, 82, 56));
    EXPECT_TRUE(Tem(t2, u"1.000,00"_s, 167, 56)) << "the base ending at 175";
    EXPECT_TRUE(Tem(t2, u"100,00"_s, 200, 56)) << "the tax ending at 206";
    EXPECT_FALSE(std::any_of(t2.begin(), t2.end(), [](const ItemDesenho& i) {
        return i.y >= 136 && i.y < 175 && i.texto == u"5102"_s;
    }));
    EXPECT_TRUE(Tem(t1, u"5102"_s, 130, 136));
    EXPECT_TRUE(Tem(t2, u"LIVRO REGISTRO DE APURAÇÃO DO IPI - MODELO P8"_s, 80, 9));
}

// A half's lines by CFOP, in the book's order within one: the state's before the others', so a
// CFOP's lines stand together as their lines of totals read them.
TEST(PaginasApuracao, CadaMetadePorCfop)
{
    QList<LinhaFiscal> linhas;
    for (const auto& [es, cfop, valor] : {std::tuple{"S", "6102", 100},
                                          {"E", "2102", 200},
                                          {"S", "5101", 300},
                                          {"E", "1102", 400},
                                          {"S", "6102", 500},
                                          {"S", "5101", 600}}) {
        LinhaFiscal f;
        f.indicadorES = QString::fromLatin1(es);
        f.cfop = QString::fromLatin1(cfop);
        f.indicadorBase = u"3"_s;
        f.valorContabil = valor;
        linhas << f;
    }
    const ImpressaoApuracao m(MontaApuracao(*DefinicaoApuracaoPorModelo(u"P9"_s), linhas), {}, 1);
    const QList<ItemDesenho> t = Textos(m, 1);
    for (const auto& [texto, y] : {std::pair{"1102", 56},
                                   {"2102", 60},
                                   {"5101", 136},
                                   {"5101", 140},
                                   {"6102", 144},
                                   {"6102", 148}})
        EXPECT_TRUE(Tem(t, QString::fromLatin1(texto), 130, y)) << texto << " " << y;
    for (const auto& [texto, y] :
         {std::pair{"3,00", 136}, {"6,00", 140}, {"1,00", 144}, {"5,00", 148}})
        EXPECT_TRUE(Tem(t, QString::fromLatin1(texto), 90 - qstrlen(texto), y)) << texto;
}

TEST(PaginasApuracao, ValorDeEntradaCortadoEm18Caracteres)
{
    LinhaFiscal f;
    f.indicadorES = u"E"_s;
    f.indicadorBase = u"3"_s;
    f.valorContabil = 1234567890123456LL;
    const ImpressaoApuracao m(MontaApuracao(*DefinicaoApuracaoPorModelo(u"P9"_s), {f}), {}, 1);
    const QString texto = TextoCentavos(f.valorContabil);
    ASSERT_GT(texto.size(), 18);
    EXPECT_TRUE(Tem(Textos(m, 1), texto.left(18), 90 - texto.size(), 56));
}

// The pages of both books over the same four lines, as the golden files hold them.
TEST(PaginasApuracao, PaginasP8eP9ComoNoOuro)
{
    // The rows of the book's tax.
    QString tributo;
    const auto linha = [&tributo](const char* es, const char* cfop, const char* base,
                                  qint64 valor) {
        LinhaFiscal f;
        f.tributo = tributo;
        f.indicadorES = QString::fromLatin1(es);
        f.cfop = QString::fromLatin1(cfop);
        f.indicadorBase = QString::fromLatin1(base);
        f.valorContabil = valor;
        f.baseLiquida = 1234.5;
        f.aliquota = 17;
        f.valorTributo = 20987; // 17 % of 1.234,50
        return f;
    };
    const CabecalhoPagina cab{u"LOJA CENTRAL"_s, u"0960009999"_s, u"11.222.333/0001-81"_s,
                              u"01/03/2024 - 31/03/2024"_s};
    for (const char* modelo : {"P8", "P9"}) {
        const QString codigo = QString::fromLatin1(modelo);
        tributo = DefinicaoApuracaoPorModelo(codigo)->tributo;
        const QList<LinhaFiscal> linhas{
            linha("E", "1102", "1", 150000), linha("E", "2102", "2", 5000),
            linha("S", "5102", "1", 200000), linha("S", "6102", "3", 7000)};
        const ImpressaoApuracao m(MontaApuracao(*DefinicaoApuracaoPorModelo(codigo), linhas), cab,
                                  7);
        ComparaOuro(u"apuracao_%1"_s.arg(codigo),
                    TextoDoDesenho(DesenhaPagina(m, 1, Destino::Papel)));
    }
}

} // namespace
