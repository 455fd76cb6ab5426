#include "ApoioDemonstracoes.h"
#include "core/relatorio/DocumentoImpressao.h"
#include "core/relatorio/TextoRelatorio.h"
#include "statements/encerramento/Encerramentos.h"
#include "statements/impressao/ImpressaoBalanco.h"
#include "statements/impressao/ImpressaoResultado.h"
#include "statements/modelos/BalancoNaData.h"
#include "statements/modelos/BalancoPatrimonial.h"
#include "statements/modelos/Demonstrativo.h"
#include "statements/nucleo/Saldos.h"
#include "tests/books/LivrosTeste.h"
#include "tests/statements/SomasDemonstrativo.h"

using namespace contas;
using namespace Qt::StringLiterals;

// The statements of the presumed-profit programs: their records over the shared models.

namespace {

constexpr int RevendaMercadorias = 223; // 3.1.1.1.1
constexpr int PrestacaoServicos = 231;  // 3.1.1.3.1
constexpr int ReceitaImplantacao = 326; // 3.5.1.1.1
constexpr int AlienacaoBens = 322;      // 3.4.1.1.1
constexpr int Disponivel = 3;           // 1.1.1 (level 3)
constexpr int GrupoCaixa = 4;           // 1.1.1.1 (level 4)
constexpr int GrupoFornecedores = 110;  // 2.1.1 (level 3)
constexpr int Fornecedores = 111;       // 2.1.1.1 (level 4)
constexpr int FornecedoresNacionais = 112;

class LucroPresumido : public DemonstracoesTeste {
protected:
    const OpcoesLancamento LP = OpcoesLancamento().lp();

    // The cost-of-goods-sold closing entry of the LP books.
    void custoEncerrado(const QDate& data, double valor) const
    {
        sql("INSERT INTO lancamentos (codempresa, lancamento, codcdebito, codccredito, valor, "
            "historico, SS, LP, encerramento) VALUES (?, ?, ?, ?, ?, 'SALDO DA CONTA: CUSTO DAS "
            "MERCADORIAS VENDIDAS', FALSE, TRUE, TRUE)",
            {Empresa, data, Resultado, CustoVendas, valor});
    }
    PedidoDemonstrativo pedido(const ProgramaDemonstracoes& p, qint64 estoque = 0,
                               TipoPlano variante = TipoPlano::Comum) const
    {
        return {Empresa, &p, variante, estoque};
    }
};

// Revenue 100.000,00 and a closing of 60.000,00: the revenue accounts one by one with the
// group's sign, in the order of their levels, and the year's result the statement's net row.
TEST_P(LucroPresumido, AnoComCustoEncerrado)
{
    const int propria = contaLP({3, 1, 1, 1, 90}, "RECEITA PROPRIA");
    lanca(QDate(2024, 3, 1), Caixa, PrestacaoServicos, 90000.00, LP);
    lanca(QDate(2024, 3, 2), Caixa, propria, 10000.00, LP);
    lanca(QDate(2024, 3, 3), Caixa, PrestacaoServicos, 5000.00); // Tervano's books
    custoEncerrado(QDate(2024, 12, 31), 60000.00);
    const Demonstrativo d =
        MontaDemonstrativoResultado(db(), pedido(DemonstracoesBrevant(), 999999), 2024, 12);
    EXPECT_EQ(TextoLinhas(d.linhas),
              (QStringList{u"RECEITAS|10000000|N"_s, u"   RECEITA PROPRIA|1000000|"_s,
                           u"   PRESTAÇÃO DE SERVIÇOS|9000000|"_s, u"CUSTOS||N"_s,
                           u"   CUSTO DAS MERCADORIAS VENDIDAS|-6000000|"_s, u"||"_s,
                           u"LUCRO BRUTO|4000000|N"_s, u"||"_s, u"DESPESAS||N"_s,
                           u"   DESPESAS ADMINISTRATIVAS||"_s, u"      DESPESAS COM PESSOAL|0|"_s,
                           u"      OUTRAS DESPESAS ADMINISTRATIVAS|0|"_s,
                           u"      DESPESAS COM VENDAS|0|"_s, u"      DESPESAS TRIBUTÁRIAS|0|"_s,
                           u"      DESPESAS FINANCEIRAS|0|"_s, u"DESPESAS NÃO OPERACIONAIS|0|"_s,
                           u"PROVISÕES|0|N"_s, u"||"_s, u"LUCRO LÍQUIDO|4000000|N"_s}));
    for (const auto* p : {&DemonstracoesBrevant(), &DemonstracoesOrlumo()})
        EXPECT_EQ(CalculaResultadoExercicio(db(), pedido(*p), 2024), -4000000);
}

// The year's result is the statement's net result: with and without the closing entry, on the
// plain and the services chart, with the year's stored inventory as the closing stock.
TEST_P(LucroPresumido, ResultadoDoAnoIgualAoDemonstrativo)
{
    lanca(QDate(2023, 6, 1), Estoque, Caixa, 1000.00, LP);
    lanca(QDate(2024, 2, 1), Caixa, RevendaMercadorias, 8000.00, LP);
    lanca(QDate(2024, 3, 1), Compras, Caixa, 3000.00, LP);
    lanca(QDate(2024, 4, 1), Salarios, Caixa, 700.00, LP);
    sql("INSERT INTO inventario (codempresa, ano, unico, quantidade, valor) VALUES (?, 2024, TRUE, "
        "1, 1500)",
        {Empresa});
    for (bool encerrado : {false, true}) {
        if (encerrado)
            custoEncerrado(QDate(2024, 12, 31), 2500.00);
        for (TipoPlano variante : {TipoPlano::Comum, TipoPlano::Servicos}) {
            PedidoDemonstrativo p = pedido(DemonstracoesOrlumo(), 0, variante);
            p.estoqueFinal = ValorInventario(db(), Empresa, 2024);
            const qint64 liquido = MontaDemonstrativoResultado(db(), p, 2024, 12).resultado;
            EXPECT_EQ(
                CalculaResultadoExercicio(db(), pedido(DemonstracoesOrlumo(), 0, variante), 2024),
                liquido)
                << encerrado << int(variante);
            if (encerrado) {
                EXPECT_EQ(liquido, -800000 + 250000 + 70000);
            }
        }
    }
}

// February of a leap year ends on the 29th; an end before the closing takes the stock rule.
TEST_P(LucroPresumido, FimDoMesEPeriodoAntesDoEncerramento)
{
    lanca(QDate(2024, 2, 29), Caixa, RevendaMercadorias, 1000.00, LP);
    lanca(QDate(2024, 3, 1), Compras, Caixa, 400.00, LP);
    custoEncerrado(QDate(2024, 12, 31), 250.00);
    const Demonstrativo fevereiro =
        MontaDemonstrativoResultado(db(), pedido(DemonstracoesBrevant()), 2024, 2);
    EXPECT_EQ(*fevereiro.linhas[0].valor, 100000);
    const Demonstrativo junho = MontaDemonstrativoResultadoPeriodo(
        db(), pedido(DemonstracoesBrevant(), 10000), QDate(2024, 6, 30));
    EXPECT_EQ(junho.resultado, -100000 + 40000 - 10000) << "purchases less the typed stock";
    const Demonstrativo dezembro = MontaDemonstrativoResultadoPeriodo(
        db(), pedido(DemonstracoesBrevant(), 10000), QDate(2024, 12, 31));
    EXPECT_EQ(dezembro.resultado, -100000 + 25000) << "the closing entry";
}

// Orlumo's period statement: fixed revenue lines (operating, financial 3.3, non-operating 3.4)
// under "RECEITAS", above the gross line as in the year's statement; with no entry every amount
// but the stock is zero.
TEST_P(LucroPresumido, PeriodoDoOrlumo)
{
    const auto linhas = [&](qint64 estoque) {
        return MontaDemonstrativoResultadoPeriodo(db(), pedido(DemonstracoesOrlumo(), estoque),
                                                  QDate(2024, 5, 31));
    };
    const Demonstrativo vazio = linhas(20000);
    ASSERT_EQ(vazio.linhas.size(), 20);
    EXPECT_EQ(*vazio.linhas[5].valor, 20000);
    EXPECT_EQ(*vazio.linhas[7].valor, 20000);
    EXPECT_EQ(vazio.linhas[19].legenda, u"LUCRO LÍQUIDO"_s);
    EXPECT_EQ(*vazio.linhas[19].valor, 20000);
    const auto legendas = [](const QVector<LinhaDemonstrativo>& l) {
        QStringList t;
        for (const LinhaDemonstrativo& x : l)
            t << x.legenda;
        return t;
    };
    EXPECT_EQ(legendas(vazio.linhas), legendas(DemonstrativoVazio()))
        << "the zero frame shows the statement's own lines";

    lanca(QDate(2024, 2, 1), Caixa, RevendaMercadorias, 1000.00, LP);
    lanca(QDate(2024, 2, 1), Caixa, ReceitaImplantacao, 200.00, LP);
    lanca(QDate(2024, 2, 1), Caixa, JurosAtivos, 50.00, LP);
    lanca(QDate(2024, 2, 1), Caixa, AlienacaoBens, 30.00, LP);
    lanca(QDate(2024, 3, 1), Aluguel, Caixa, 2000.00, LP);
    const Demonstrativo d = linhas(0);
    EXPECT_EQ(
        TextoLinhas(d.linhas).mid(0, 4),
        (QStringList{u"RECEITAS|128000|N"_s, u"   RECEITAS OPERACIONAIS|120000|"_s,
                     u"   RECEITAS FINANCEIRAS|5000|"_s, u"   RECEITAS NÃO OPERACIONAIS|3000|"_s}));
    EXPECT_EQ(TextoLinhas({d.linhas[7], d.linhas[16], d.linhas[19]}),
              (QStringList{u"LUCRO BRUTO|128000|N"_s, u"DESPESAS NÃO OPERACIONAIS|0|"_s,
                           u"PREJUÍZO LÍQUIDO|-72000|N"_s}));
    ConfereSomasDemonstrativo(d.linhas);
}

// Display names of the balance-sheet rows: each record's rule over a company's own name, another
// company's, and none.
TEST_P(LucroPresumido, NomesDaEmpresaNoBalanco)
{
    lanca(QDate(2024, 3, 1), Caixa, FornecedoresNacionais, 100.00, LP);
    for (int codigo : {Disponivel, GrupoCaixa, GrupoFornecedores, Fornecedores})
        sql("UPDATE planoLPSS SET Modificado = TRUE WHERE codigo = ?", {codigo});
    sql("UPDATE planoLPSS SET Modificado = FALSE WHERE codigo = ?", {Fornecedores});
    for (int codigo : {Disponivel, GrupoCaixa, GrupoFornecedores, Fornecedores})
        sql("INSERT INTO PlanoLPSSDescricao (CodConta, CodEmpresa, NovaDescricao) VALUES (?, ?, "
            "?)",
            {codigo, Empresa, u"PROPRIO %1"_s.arg(codigo)});
    sql("INSERT INTO PlanoLPSSDescricao (CodConta, CodEmpresa, NovaDescricao) VALUES (?, ?, "
        "'DA OUTRA')",
        {GrupoCaixa, OutraEmpresa});
    struct Caso {
        const ProgramaDemonstracoes* programa;
        NomesBalanco nomes;
        QStringList esperadas;
    };
    const QStringList proprios{u"     PROPRIO 3"_s, u"          PROPRIO 4"_s, u"     PROPRIO 110"_s,
                               u"     FORNECEDORES"_s};
    const QStringList nenhum{u"     DISPONÍVEL"_s, u"          CAIXA"_s,
                             u"     FORNECEDORES, EMPRÉSTIMOS E FINANCIAMENTOS"_s,
                             u"     FORNECEDORES"_s};
    const Caso casos[] = {
        {&DemonstracoesBrevant(), DemonstracoesBrevant().nomesBalanco, proprios},
        {&DemonstracoesOrlumo(),
         DemonstracoesOrlumo().nomesBalancoNaData,
         {proprios[0], proprios[1], nenhum[2], nenhum[3]}},
        {&DemonstracoesBrevant(), DemonstracoesBrevant().nomesBalancoNaData, nenhum},
    };
    for (const Caso& c : casos) {
        const BalancoPatrimonial b =
            MontaBalanco(db(), Empresa, *c.programa, TipoPlano::Comum, QDate(2024, 12, 31),
                         QDate(2023, 12, 31), c.nomes);
        QStringList grupos;
        for (const auto* lado : {&b.ativo, &b.passivo})
            for (const LinhaBalanco& l : *lado)
                if (l.conta.startsWith(u"     "_s) && !l.conta.contains(u"-------"_s))
                    grupos << l.conta;
        EXPECT_EQ(grupos, c.esperadas);
    }
    lanca(QDate(2024, 3, 1), Caixa, FornecedoresNacionais, 100.00,
          OpcoesLancamento(LP).daEmpresa(OutraEmpresa));
    const BalancoPatrimonial outra =
        MontaBalanco(db(), OutraEmpresa, DemonstracoesBrevant(), TipoPlano::Comum,
                     QDate(2024, 12, 31), QDate(2023, 12, 31));
    QStringList textos;
    for (const LinhaBalanco& l : outra.ativo)
        textos << l.conta;
    EXPECT_TRUE(textos.contains(u"          DA OUTRA"_s)) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos.contains(u"     DISPONÍVEL"_s));
}

// Notes stored on the year's closing rows when the first has its result closing done, as typed.
TEST_P(LucroPresumido, NotasExplicativas)
{
    const QString nota = u"Nota d'água\r\nsegunda linha"_s;
    EXPECT_FALSE(GravaNotaExplicativa(db(), Empresa, 2024, nota)) << "no closing row";
    const auto encerramento = [&](const QDate& periodo, bool ecr) {
        sql("INSERT INTO encerramentos (codempresa, periodo, data, acpv, ecr) VALUES (?, ?, ?, "
            "TRUE, ?)",
            {Empresa, periodo, periodo, ecr});
    };
    encerramento(QDate(2023, 6, 30), false);
    encerramento(QDate(2023, 12, 31), true);
    encerramento(QDate(2024, 12, 31), true);
    EXPECT_FALSE(GravaNotaExplicativa(db(), Empresa, 2023, nota)) << "first row without ecr";
    EXPECT_TRUE(GravaNotaExplicativa(db(), Empresa, 2024, nota));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM encerramentos WHERE NotaExplicativa IS NOT NULL").toInt(),
              1);
    EXPECT_EQ(
        valor("SELECT NotaExplicativa FROM encerramentos WHERE periodo = ?", {QDate(2024, 12, 31)})
            .toString(),
        nota);
}

// The simulated closing at 15/06/2024 with 1.000,00 of stock since mid-2023 posts LP entries
// into the result account of the variant and leaves nothing behind.
TEST_P(LucroPresumido, EncerramentoSimuladoNaData)
{
    lanca(QDate(2023, 6, 1), Estoque, Caixa, 1000.00, LP);
    lanca(QDate(2024, 2, 1), Compras, Caixa, 5000.00, LP);
    lanca(QDate(2024, 3, 1), Caixa, RevendaMercadorias, 4000.00, LP);
    PedidoEncerramento p;
    p.empresa = Empresa;
    p.programa = &DemonstracoesOrlumo();
    p.data = p.dataProposta = QDate(2024, 6, 15);
    p.estoqueFinal = 150000;
    qint64 noResultado = 0;
    int semLP = -1;
    const BalancoNaData b = MontaBalancoNaData(db(), p, [&] {
        noResultado = qRound64(
            valor("SELECT SUM(CASE WHEN codccredito = ? THEN valor ELSE -valor END) * 100 FROM "
                  "lancamentos WHERE encerramento = TRUE AND (codcdebito = ? OR codccredito = ?)",
                  {Resultado, Resultado, Resultado})
                .toDouble());
        semLP = valor("SELECT COUNT(*) FROM lancamentos WHERE encerramento = TRUE AND LP = FALSE")
                    .toInt();
    });
    EXPECT_EQ(TextoValor(b.estoqueInicial), u"1.000,00"_s);
    EXPECT_EQ(TextoValor(b.compras), u"5.000,00"_s);
    EXPECT_EQ(TextoValor(b.custo), u"4.500,00"_s);
    EXPECT_EQ(TextoValor(b.estoqueFinal), u"1.500,00"_s);
    EXPECT_EQ(noResultado, -50000) << "revenue 4.000,00 less the cost 4.500,00";
    EXPECT_EQ(semLP, 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM encerramentos").toInt(), 0);
}

INSTANCIA_MOTORES(LucroPresumido);

// A balance sheet of a assets and p liabilities named A000.., P000.., with their amounts.
BalancoPatrimonial BalancoDe(int ativos, int passivos)
{
    BalancoPatrimonial b;
    for (int i = 0; i < ativos; ++i)
        b.ativo.append({u"A%1"_s.arg(i, 3, 10, QChar(u'0')), u"1,00"_s, u"2,00"_s});
    for (int i = 0; i < passivos; ++i)
        b.passivo.append({u"P%1"_s.arg(i, 3, 10, QChar(u'0')), u"3,00"_s, u"4,00"_s});
    return b;
}

ModeloBalancoImpresso NaData(Programa p, const BalancoPatrimonial& b, const QString& notas,
                             const AssinaturasBalanco& a = {})
{
    return ModeloBalancoImpresso::NaData(DemonstracoesDoPrograma(p), b, u"COMERCIO EXEMPLO LTDA"_s,
                                         QDate(2024, 6, 30), a, notas);
}

// The texts of a page that begin with the character.
QStringList Comecando(const ModeloImpressao& m, int pagina, QChar c)
{
    QStringList textos;
    for (const ItemDesenho& i : DesenhaPagina(m, pagina, Destino::Papel))
        if (i.tipo == ItemDesenho::Tipo::Texto && i.texto.startsWith(c))
            textos << i.texto;
    return textos;
}

// The print at a date, in the three programs: every row once, the first sheet taking a 31st
// asset row and the rest of the assets before the liabilities.
TEST(PlanoBalancoNaData, CadaLinhaUmaVez)
{
    struct Caso {
        int ativos, passivos, paginas;
    };
    for (Programa p : {Programa::Tervano, Programa::Brevant, Programa::Orlumo})
        for (const Caso& c : {Caso{20, 50, 3}, Caso{31, 30, 2}, Caso{45, 10, 2}, Caso{30, 5, 2}}) {
            const BalancoPatrimonial b = BalancoDe(c.ativos, c.passivos);
            const ModeloBalancoImpresso modelo = NaData(p, b, u"XNOTA"_s);
            ASSERT_EQ(modelo.totalPaginas(), c.paginas) << c.ativos << "/" << c.passivos;
            QStringList vistas, esperadas;
            for (int pagina = 1; pagina <= c.paginas; ++pagina)
                vistas << Comecando(modelo, pagina, u'A') << Comecando(modelo, pagina, u'P');
            for (const auto& l : b.ativo)
                esperadas << l.conta;
            for (const auto& l : b.passivo)
                esperadas << l.conta;
            EXPECT_EQ(vistas, esperadas) << NomePrograma(p).toStdString();
            EXPECT_EQ(Comecando(modelo, 1, u'A').size(), std::min(c.ativos, 31));
            EXPECT_EQ(Comecando(modelo, c.paginas, u'X'), QStringList{u"XNOTA"_s});
        }
}

// The notes at a date: the first 7 paragraphs in lines of 94 characters, at most the band's
// 12 lines; nothing goes on to a further sheet.
TEST(PlanoBalancoNaData, NotasCortadas)
{
    const QString longo = QString(200, u'N');
    const QStringList tresLinhas{longo.left(94), longo.mid(94, 94), longo.mid(188)};
    QStringList dez;
    for (int i = 1; i <= 10; ++i)
        dez << u"NOTA %1"_s.arg(i);
    struct Caso {
        QString notas;
        QStringList linhas;
    };
    const Caso casos[] = {
        {dez.join(u"\r\n"_s), dez.mid(0, 7)},
        {longo, tresLinhas},
        {QStringList(5, longo).join(u'\n'), tresLinhas + tresLinhas + tresLinhas + tresLinhas},
    };
    for (const Caso& c : casos) {
        const ModeloBalancoImpresso m = NaData(Programa::Orlumo, BalancoDe(3, 2), c.notas);
        ASSERT_EQ(m.totalPaginas(), 1);
        QStringList linhas;
        double y = 200;
        for (const ItemDesenho& i : DesenhaPagina(m, 1, Destino::Papel))
            if (i.x == 17) {
                linhas << i.texto;
                EXPECT_EQ(i.y, y += 5);
            }
        EXPECT_EQ(linhas, c.linhas);
    }
}

// Each program's sheet at 30/06/2024: titles, headings, bold signatures and rows, the notes in
// the band.
TEST(ImpressaoBalanco, PaginasDeCadaPrograma)
{
    const AssinaturasBalanco a = AssinaturasExemplo();
    const QString notas = u"\"Este Balanço Patrimonial está dentro das normas.\"\r\n\r\nSEGUNDA"_s;
    for (Programa p : {Programa::Tervano, Programa::Brevant, Programa::Orlumo})
        ComparaOuro(
            u"balanco_data_"_s + NomePrograma(p).toLower(),
            TextoDoDesenho(DesenhaPagina(NaData(p, BalancoDe(3, 2), notas, a), 1, Destino::Papel)));
}

ModeloBalancoImpresso DoAno(Programa p, const BalancoPatrimonial& b, const QString& notas,
                            const AssinaturasBalanco& a = {})
{
    return ModeloBalancoImpresso::DoAno(DemonstracoesDoPrograma(p), b, u"COMERCIO EXEMPLO LTDA"_s,
                                        2024, a, notas);
}

// The texts drawn at x on a page, with their heights.
QList<std::pair<QString, double>> TextosEm(const ModeloImpressao& m, int pagina, double x)
{
    QList<std::pair<QString, double>> textos;
    for (const ItemDesenho& i : DesenhaPagina(m, pagina, Destino::Papel))
        if (i.tipo == ItemDesenho::Tipo::Texto && i.x == x)
            textos.append({i.texto, i.y});
    return textos;
}

// The closed year in the three programs: 40 rows a sheet, the assets and then the liabilities
// as one sequence, every row once from y 42; the signatures on the first sheet; the notes alone
// on the last page under the program's title.
TEST(PlanoBalancoDoAno, QuarentaLinhasEPaginaDeNotas)
{
    const std::pair<Programa, QString> programas[] = {{Programa::Tervano, u"NOTAS EXPLICATIVAS"_s},
                                                      {Programa::Brevant, u"NOTAS EXPLICATIVAS"_s},
                                                      {Programa::Orlumo, u"NOTA EXPLICATIVA"_s}};
    struct Caso {
        int ativos, passivos;
        QList<int> linhasPorFolha;
        int pagina;
        QString conta; // a row of that page, at y
        double y;
    };
    const Caso casos[] = {
        {40, 0, {40}, 1, u"A039"_s, 237},
        {41, 0, {40, 1}, 2, u"A040"_s, 42},
        {30, 15, {40, 5}, 1, u"P000"_s, 192},
        {12, 3, {15}, 1, u"P002"_s, 112},
    };
    for (const auto& [programa, titulo] : programas)
        for (const Caso& c : casos) {
            const BalancoPatrimonial b = BalancoDe(c.ativos, c.passivos);
            const ModeloBalancoImpresso m = DoAno(programa, b, u"XNOTA"_s, AssinaturasExemplo());
            const int folhas = c.linhasPorFolha.size();
            ASSERT_EQ(m.totalPaginas(), folhas + 1) << c.ativos << "/" << c.passivos;
            QStringList vistas, esperadas;
            for (int pagina = 1; pagina <= folhas; ++pagina) {
                const auto linhas = TextosEm(m, pagina, 18);
                ASSERT_EQ(linhas.size(), c.linhasPorFolha[pagina - 1]) << "page " << pagina;
                for (int k = 0; k < linhas.size(); ++k) {
                    vistas << linhas[k].first;
                    EXPECT_EQ(linhas[k].second, 42 + 5 * k);
                }
                EXPECT_EQ(
                    Textos(DesenhaPagina(m, pagina, Destino::Papel)).contains(u"MARIA CONTADORA"_s),
                    pagina == 1);
            }
            for (const auto& l : b.ativo)
                esperadas << l.conta;
            for (const auto& l : b.passivo)
                esperadas << l.conta;
            EXPECT_EQ(vistas, esperadas);
            EXPECT_TRUE(TextosEm(m, c.pagina, 18).contains(std::pair{c.conta, c.y}))
                << c.conta.toStdString();
            const QStringList notas = Textos(DesenhaPagina(m, folhas + 1, Destino::Papel));
            EXPECT_TRUE(notas.contains(titulo)) << NomePrograma(programa).toStdString();
            EXPECT_TRUE(notas.contains(u"FOLHA: %1/%1"_s.arg(folhas + 1)));
            EXPECT_TRUE(notas.contains(u"XNOTA"_s));
            EXPECT_FALSE(notas.contains(u"MARIA CONTADORA"_s));
        }
}

// The page of notes: the first 31 paragraphs in lines of 104 characters from y 95, an
// empty paragraph taking a line, nothing below the frame's bottom at 260; empty notes leave the
// headings and the empty frame.
TEST(PlanoBalancoDoAno, NotasCortadas)
{
    const QString longo = QString(209, u'N');
    const QStringList tresPedacos{longo.left(104), longo.left(104), u"N"_s};
    QStringList ateOFundo; // 31 paragraphs of three pieces: the first 34 pieces fit
    while (ateOFundo.size() < 34)
        ateOFundo << tresPedacos;
    ateOFundo.resize(34);
    QStringList quarenta;
    for (int i = 1; i <= 40; ++i)
        quarenta << u"NOTA %1"_s.arg(i);
    struct Caso {
        QString notas;
        QStringList linhas; // the printed lines, empty ones left out
        double ultimoY;
    };
    const Caso casos[] = {
        {longo.left(105), {longo.left(104), u"N"_s}, 100},
        {longo, tresPedacos, 105},
        {u"A\r\n\r\nB"_s, {u"A"_s, u"B"_s}, 105},
        {quarenta.join(u"\r\n"_s), quarenta.mid(0, 31), 245},
        {QStringList(31, longo).join(u'\n'), ateOFundo, 260},
        {QString(), {}, 0},
    };
    for (const Caso& c : casos) {
        const ModeloBalancoImpresso m = DoAno(Programa::Brevant, BalancoDe(3, 2), c.notas);
        ASSERT_EQ(m.totalPaginas(), 2);
        QStringList linhas;
        double y = 0;
        for (const auto& [texto, altura] : TextosEm(m, 2, 17)) {
            linhas << texto;
            y = altura;
        }
        EXPECT_EQ(linhas, c.linhas);
        EXPECT_EQ(y, c.ultimoY);
        const DesenhoPagina pagina = DesenhaPagina(m, 2, Destino::Papel);
        EXPECT_TRUE(Textos(pagina).contains(u"FOLHA: 2/2"_s));
        EXPECT_TRUE(std::any_of(pagina.begin(), pagina.end(), [](const ItemDesenho& i) {
            return i.tipo == ItemDesenho::Tipo::Retangulo && i.x == 15 && i.y == 92 &&
                   i.x2 == 195 && i.y2 == 260;
        }));
    }
}

// The closed year's first sheet (the frame without the notes band) and its page of notes, in
// Tervano and in Orlumo.
TEST(ImpressaoBalanco, PaginasDoAno)
{
    const QString notas = u"\"Este Balanço Patrimonial está dentro das normas.\"\r\n\r\nSEGUNDA"_s;
    const auto tervano = DoAno(Programa::Tervano, BalancoDe(3, 2), notas, AssinaturasExemplo());
    ComparaOuro(u"balanco_ano"_s, TextoDoDesenho(DesenhaPagina(tervano, 1, Destino::Papel)));
    ComparaOuro(u"balanco_ano_notas"_s, TextoDoDesenho(DesenhaPagina(tervano, 2, Destino::Papel)));
    const auto orlumo = DoAno(Programa::Orlumo, BalancoDe(3, 2), notas, AssinaturasExemplo());
    ComparaOuro(u"balanco_ano_orlumo"_s, TextoDoDesenho(DesenhaPagina(orlumo, 1, Destino::Papel)));
    ComparaOuro(u"balanco_ano_orlumo_notas"_s,
                TextoDoDesenho(DesenhaPagina(orlumo, 2, Destino::Papel)));
}

// The income statement page of the presumed-profit programs: the name cut to 50 characters at
// y 25, the rows from y 70 in frames from y 50; the year before as page 2.
TEST(ImpressaoResultado, PaginaDoLucroPresumido)
{
    const QVector<LinhaDemonstrativo> linhas{{u"RECEITA BRUTA"_s, 1234567, false},
                                             {u"   VENDAS"_s, 1234567, false},
                                             {u""_s, std::nullopt, false},
                                             {u"RESULTADO"_s, -3456, false}};
    const QString empresa = u"COMERCIO EXEMPLO DE NOME MUITO LONGO QUE PASSA DE CINQUENTA LTDA"_s;
    const ModeloResultado m(DemonstracoesBrevant(),
                            {{QDate(2024, 12, 31), linhas}, {QDate(2023, 12, 31), {}}}, empresa);
    ASSERT_EQ(m.totalPaginas(), 2);
    ComparaOuro(u"resultado_brevant"_s, TextoDoDesenho(DesenhaPagina(m, 1, Destino::Papel)));
    const QStringList vazia = Textos(DesenhaPagina(m, 2, Destino::Papel));
    EXPECT_TRUE(vazia.contains(u"PERÍODO FINDO EM 31/12/2023"_s));
    EXPECT_TRUE(vazia.contains(empresa.left(50)));
}

} // namespace
