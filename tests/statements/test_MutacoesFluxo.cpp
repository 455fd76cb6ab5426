/*
 * Builds the DMPL and DFC from entries posted to a test database, compares them with expected rows
 * or account balances, then checks how ready-made rows are split into pages and drawn. The
 * database tests post mostly through lancaTodos, build a statement through the fixture's dmpl or
 * dfc, and usually flatten it with Linhas, so that an expected row is one string with bars between
 * the cells. Entries accumulate in the database, so the order of posting, clearing, closing and
 * reading matters. The page tests take their rows from DMPLDe and DFCDe instead, and TextosComeco
 * picks those numbered rows back out of the drawn page.
 */
#include "ApoioDemonstracoes.h"
#include "statements/encerramento/PlanoEncerramento.h"
#include "statements/fluxo/FluxoCaixa.h"
#include "statements/fluxo/ImpressaoDFC.h"
#include "statements/modelos/Demonstrativo.h"
#include "statements/mutacoes/ImpressaoDMPL.h"
#include "statements/mutacoes/MutacoesPatrimonio.h"
#include "statements/nucleo/Saldos.h"
#include "tests/books/LivrosTeste.h"

#include <functional>
#include <map>

using namespace contas;
using namespace Qt::StringLiterals;

namespace {

// Codes of accounts in the chart, with their classification beside them. The classification
// decides where an entry lands: group 1.1.1 is cash for the DFC, so Bancos counts as cash and
// Clientes does not, and group 2.4 is the equity the DMPL explains.
constexpr int Bancos = 8;               // 1.1.1.2.1
constexpr int Clientes = 15;            // 1.1.2.1.1
constexpr int Maquinas = 81;            // 1.3.2.1.3
constexpr int Emprestimos = 115;        // 2.1.1.2.1
constexpr int Capital = 191;            // 2.4.1.1.1
constexpr int ReservaCapital = 197;     // 2.4.2.1.1
constexpr int ReservaLegal = 206;       // 2.4.4.1.1
constexpr int LucrosDistribuidos = 214; // 2.4.5.1.2

// One row of a list as "text|cell 1|...|cell 6".
QString Linha(const LinhaDMPL& l)
{
    QStringList t{l.texto};
    // Cells are numbered from 1 and the sixth is the total. A cell without an amount still adds
    // its bar, so a movement of 100 in column 2 reads "   AGIO||100,00||||100,00".
    for (int c = 1; c <= 6; ++c)
        t << l.celula(c);
    return t.join(u'|');
}

QStringList Linhas(const QVector<LinhaDMPL>& linhas)
{
    QStringList t;
    for (const LinhaDMPL& l : linhas)
        t << Linha(l);
    return t;
}

QStringList Linhas(const DFC& dfc)
{
    QStringList t;
    // A heading has no amount and ends in a bare bar, and a spacer row is the bar alone, so the
    // expected lists can tell an empty cell from one showing 0,00.
    for (const LinhaDFC& l : dfc.linhas)
        t << l.texto + u'|' + l.celula();
    return t;
}

// The three programs: Tervano reads the SS books, Brevant and Orlumo the LP books.
const Programa Programas[] = {Programa::Tervano, Programa::Brevant, Programa::Orlumo};

// Posting is const because the case table of DMPLPorPrograma receives the fixture as a const
// reference.
class MutacoesFluxo : public DemonstracoesTeste {
public:
    // The same entry in both books, so each program sees it.
    void lancaTodos(const QDate& data, int debito, int credito, double v, bool encerramento = false,
                    const char* historico = "HIST") const
    {
        // One call writes two entries, one without and one with the lp option. A program reads one
        // set of books, so it sees the amount once.
        for (bool lp : {false, true}) {
            OpcoesLancamento o;
            if (lp)
                o.lp();
            if (encerramento)
                o.encerrada();
            lanca(data, debito, credito, v, o);
            // The text is written afterwards to the row with the highest codigo, which must be the
            // entry just posted. The update therefore stays inside the loop, right after its own
            // lanca; moved below the loop, it would reach only the second entry.
            sql("UPDATE lancamentos SET historico = ? WHERE codigo = (SELECT MAX(codigo) FROM "
                "lancamentos)",
                {QString::fromUtf8(historico)});
        }
    }
    static PedidoDemonstrativo Pedido(Programa p)
    {
        // The request keeps a pointer to the program's record, so that record has to outlive the
        // request.
        return {Empresa, &DemonstracoesDoPrograma(p), TipoPlano::Comum, 0};
    }
    DMPL dmpl(Programa p, int ano) const { return MontaDMPL(db(), Pedido(p), ano); }
    DFC dfc(Programa p, int ano) const { return MontaDFC(db(), Pedido(p), ano); }
};

// The statement of each program over a table of companies; each program reads its own books.
TEST_P(MutacoesFluxo, DMPLPorPrograma)
{
    // The entries are a function and not data because they are posted only when their case runs,
    // after the table has been emptied.
    struct Caso {
        const char* nome;
        std::function<void(const MutacoesFluxo&)> lancamentos;
        QStringList passado; // empty: not checked
        QStringList atual;
        bool passadoComLancamentos;
    };
    // The five sections with the result row and the movements under their section (0 to 4).
    const auto secoes = [](const QString& resultado, std::map<int, QStringList> movimentos) {
        static const char16_t* const titulos[] = {
            u"Aumento de Capital:", u"Lucro/Prejuízo do Exercício:", u"Reversão das Reservas:",
            u"Ajustes de Avaliação Patrimonial:", u"Destinação do Exercício:"};
        QStringList l;
        // A section heading appears even when nothing moved in it. Section 1 also carries the
        // result row, which comes before that section's movements.
        for (int i = 0; i < 5; ++i) {
            l << QString::fromUtf16(titulos[i]) + u"||||||"_s;
            if (i == 1)
                l << u"   Lucro/Prejuízo do Exercício:|||||"_s + resultado;
            // The map is taken by value so that operator[] can add an empty list for a section the
            // caller left out, which then contributes no rows.
            l << movimentos[i];
        }
        return l;
    };
    // The result row fills only the last two cells, the accumulated profits and the total, so this
    // pair is a year without income or expenses.
    const QString zero = u"0,00|0,00"_s;
    const Caso casos[] = {
        {"capital e lucros de antes: cada célula é a variação do patrimônio",
         [](const MutacoesFluxo& t) {
             // Nothing is posted in 2024, so the current year is expected as two equal balance
             // rows with no sections between them.
             t.lancaTodos(QDate(2023, 3, 1), Caixa, Capital, 10000);
             t.lancaTodos(QDate(2023, 4, 1), Caixa, Resultado, 3000);
         },
         {},
         {u"Saldo em 31/12/2023|10.000,00|0,00|0,00|0,00|3.000,00|13.000,00"_s,
          u"Saldo em 31/12/2024|10.000,00|0,00|0,00|0,00|3.000,00|13.000,00"_s},
         true},
        {"redução de capital baixa a coluna 1",
         [](const MutacoesFluxo& t) {
             t.lancaTodos(QDate(2023, 3, 1), Caixa, Capital, 10000);
             // Debiting an equity account lowers it: 10.000 less 2.000 leaves 8.000 in column 1,
             // and the movement is listed with a minus sign in both its column and the total.
             t.lancaTodos(QDate(2024, 5, 1), Capital, Caixa, 2000, false, "REDUCAO");
         },
         {},
         QStringList{u"Saldo em 31/12/2023|10.000,00|0,00|0,00|0,00|0,00|10.000,00"_s} +
             secoes(zero, {{0, {u"   REDUCAO|-2.000,00|||||-2.000,00"_s}}}) +
             QStringList{u"Saldo em 31/12/2024|8.000,00|0,00|0,00|0,00|0,00|8.000,00"_s},
         true},
        {"capital zero com reservas: a abertura aparece",
         [](const MutacoesFluxo& t) { t.lancaTodos(QDate(2022, 3, 1), Caixa, ReservaLegal, 500); },
         {u"Saldo em 31/12/2022|0,00|0,00|500,00|0,00|0,00|500,00"_s},
         {u"Saldo em 31/12/2023|0,00|0,00|500,00|0,00|0,00|500,00"_s,
          u"Saldo em 31/12/2024|0,00|0,00|500,00|0,00|0,00|500,00"_s},
         false},
        {"primeiro ano: sem abertura, o capital integralizado no ano",
         [](const MutacoesFluxo& t) {
             // With no equity before 2024 the list starts at the first section, without a row for
             // 31/12/2023. The two entries land in different sections and columns, and the closing
             // total is 5.000 + 100 = 5.100.
             t.lancaTodos(QDate(2024, 1, 10), Caixa, Capital, 5000, false, "INTEGRALIZACAO");
             t.lancaTodos(QDate(2024, 1, 11), Caixa, ReservaCapital, 100, false, "AGIO");
         },
         {},
         secoes(zero, {{0, {u"   INTEGRALIZACAO|5.000,00|||||5.000,00"_s}},
                       {2, {u"   AGIO||100,00||||100,00"_s}}}) +
             QStringList{u"Saldo em 31/12/2024|5.000,00|100,00|0,00|0,00|0,00|5.100,00"_s},
         false},
        {"lucro de 1.234,50; encerramentos nos saldos e não nos movimentos",
         [](const MutacoesFluxo& t) {
             t.lancaTodos(QDate(2023, 3, 1), Caixa, JurosAtivos, 700);
             // The closing entry credits an equity account, yet the expected list of the previous
             // year has no movement for it. The 700 shows in the result row there, and in the
             // balance at 31/12/2023 that opens the current year.
             t.lancaTodos(QDate(2023, 12, 31), JurosAtivos, Resultado, 700, true);
             t.lancaTodos(QDate(2024, 3, 1), Caixa, JurosAtivos, 2000);
             t.lancaTodos(QDate(2024, 4, 1), Aluguel, Caixa, 765.50);
             t.lancaTodos(QDate(2024, 6, 1), LucrosDistribuidos, Caixa, 100, false, "DISTRIB");
             // The profit is 2.000 - 765,50 = 1.234,50. Column 5 then ends at 700 + 1.234,50 - 100
             // = 1.834,50, so the closing entry counts in the balance, while DISTRIB is the one
             // movement listed.
             t.lancaTodos(QDate(2024, 12, 31), JurosAtivos, Resultado, 1234.50, true);
         },
         secoes(u"700,00|700,00"_s, {}),
         QStringList{u"Saldo em 31/12/2023|0,00|0,00|0,00|0,00|700,00|700,00"_s} +
             secoes(u"1.234,50|1.234,50"_s, {{1, {u"   DISTRIB|||||-100,00|-100,00"_s}}}) +
             QStringList{u"Saldo em 31/12/2024|0,00|0,00|0,00|0,00|1.834,50|1.834,50"_s},
         true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The cases share one database, so each starts from an empty table; otherwise the balances
        // of the case before would carry over.
        sql("DELETE FROM lancamentos");
        caso.lancamentos(*this);
        for (Programa p : Programas) {
            SCOPED_TRACE(NomePrograma(p).toStdString());
            const DMPL d = dmpl(p, 2024);
            if (!caso.passado.isEmpty()) {
                EXPECT_EQ(Linhas(d.passado), caso.passado);
            }
            EXPECT_EQ(Linhas(d.atual), caso.atual);
            // The flag follows the entries of 2023 and not the balances: the case with a single
            // entry in 2022 expects false, although its previous year does show an opening row of
            // 500.
            EXPECT_EQ(d.passadoComLancamentos, caso.passadoComLancamentos);
        }
    }
}

// An entry between two capital accounts is listed twice and leaves the capital as it was; an
// entry of the other books is not listed.
TEST_P(MutacoesFluxo, DMPLMovimentoEntreContasDoGrupo)
{
    const int outroCapital = conta({2, 4, 1, 1, 9}, "CAPITAL SUPLEMENTAR", 0);
    // The loop below also builds the statement for the programs that read the LP books, so the new
    // account is marked for them too.
    sql("UPDATE planoLPSS SET LP = TRUE WHERE codigo = ?", {outroCapital});
    lancaTodos(QDate(2023, 2, 1), Caixa, Capital, 1000);
    lancaTodos(QDate(2024, 2, 1), Capital, outroCapital, 400, false, "TRANSFERENCIA");
    // Posted for another company. If it were counted, the closing capital checked below would be
    // 1.050 and not 1.000.
    lanca(QDate(2024, 3, 1), Caixa, Capital, 50, OpcoesLancamento().daEmpresa(OutraEmpresa));
    for (Programa p : Programas) {
        const QStringList atual = Linhas(dmpl(p, 2024).atual);
        // Row 0 is the opening balance. The transfer follows as its debit side, -400, and then its
        // credit side, +400, which cancel out in the total.
        EXPECT_EQ(atual.mid(1, 3), (QStringList{u"Aumento de Capital:||||||"_s,
                                                u"   TRANSFERENCIA|-400,00|||||-400,00"_s,
                                                u"   TRANSFERENCIA|400,00|||||400,00"_s}));
        EXPECT_EQ(atual.last(), u"Saldo em 31/12/2024|1.000,00|0,00|0,00|0,00|0,00|1.000,00"_s);
    }
}

// On a year closed by the closing, the statements agree with the balances: the DMPL total with
// the equity group at 31/12, the DFC's end cash with group 1.1.1.
TEST_P(MutacoesFluxo, ConferemComOsSaldos)
{
    lancaTodos(QDate(2023, 1, 5), Caixa, Capital, 20000);
    lancaTodos(QDate(2024, 2, 1), Caixa, JurosAtivos, 3500);
    lancaTodos(QDate(2024, 3, 1), Aluguel, Caixa, 1200.35);
    lancaTodos(QDate(2024, 4, 1), Maquinas, Caixa, 4000);
    lancaTodos(QDate(2024, 5, 1), Caixa, ReservaCapital, 300);
    for (Programa p : Programas) {
        SCOPED_TRACE(NomePrograma(p).toStdString());
        const ProgramaDemonstracoes& programa = DemonstracoesDoPrograma(p);
        PedidoEncerramento e;
        e.empresa = Empresa;
        e.programa = &programa;
        e.data = e.dataProposta = QDate(2024, 12, 31);
        e.semEstoque = true;
        // Each program closes its own books; the closed-year row is the company's.
        sql("DELETE FROM encerramentos");
        ExecutaEncerramento(db(), e, PlanejaEncerramento(db(), e), QDate(2026, 1, 10));

        // Having no start date makes this a balance since the first entry, so the 20.000 of 2023
        // is included. Cash comes to 20.000 + 3.500 - 1.200,35 - 4.000 + 300 = 18.599,65.
        const PeriodoSaldos ate2024(std::nullopt, QDate(2024, 12, 31));
        const DMPL d = dmpl(p, 2024);
        // The expected amount is queried and not written out, so this proves that the statement
        // and the ledger agree. The last row is the closing balance, which must have a total
        // because it is dereferenced here.
        EXPECT_EQ(*d.atual.last().total,
                  SaldoGrupoContas(db(), Empresa, programa, ate2024, {2, 4}));
        const DFC f = dfc(p, 2024);
        EXPECT_EQ(*f.linhas.last().valor,
                  SaldoGrupoContas(db(), Empresa, programa, ate2024, {1, 1, 1}));
        const DFC seguinte = dfc(p, 2025);
        // The last two rows of a DFC are the cash at the start and at the end of the year, hence
        // size() - 2 for the opening amount.
        EXPECT_EQ(*seguinte.linhas[seguinte.linhas.size() - 2].valor, *f.linhas.last().valor)
            << "the next year starts with this year's end cash";
    }
}

// A year without entries: every section with its total, the cash balances; a transfer between
// cash accounts shows nowhere.
TEST_P(MutacoesFluxo, DFCSemMovimento)
{
    lancaTodos(QDate(2023, 5, 1), Caixa, Capital, 1500);
    // Both accounts are in group 1.1.1, so the 600 changes neither the total cash of 1.500 nor any
    // section.
    lancaTodos(QDate(2024, 5, 1), Bancos, Caixa, 600);
    // The suppliers row is expected even at zero, while a year without receipts has no RECEITAS
    // row.
    const QStringList esperado{
        u"ATIVIDADES OPERACIONAIS:|"_s,
        u"   FORNECEDORES/COMPRAS|0,00"_s,
        u"Caixa líquido resultante das atividades operacionais    ------>|0,00"_s,
        u"|"_s,
        u"ATIVIDADES DE INVESTIMENTO:|"_s,
        u"Caixa líquido resultante das atividades de investimento    ------>|0,00"_s,
        u"|"_s,
        u"ATIVIDADES DE FINANCIAMENTO:|"_s,
        u"Caixa líquido resultante das atividades de financiamento    ------>|0,00"_s,
        u"|"_s,
        u"AUMENTO/DIMINUIÇÃO LÍQUIDO DE CAIXA E EQUIVALENTES DE CAIXA|0,00"_s,
        u"|"_s,
        u"CAIXA E EQUIVALENTES DE CAIXA - NO INÍCIO DO ANO|1.500,00"_s,
        u"CAIXA E EQUIVALENTES DE CAIXA - NO FINAL DO ANO|1.500,00"_s,
    };
    for (Programa p : Programas)
        EXPECT_EQ(Linhas(dfc(p, 2024)), esperado) << NomePrograma(p).toStdString();
}

// The investing and financing example, and the operating rows, in both books.
TEST_P(MutacoesFluxo, DFCSecoes)
{
    lancaTodos(QDate(2024, 1, 10), Maquinas, Caixa, 10000);
    lancaTodos(QDate(2024, 2, 10), Caixa, Maquinas, 2500);
    // A purchase financed directly by a loan moves no cash, so the 4.000 is in neither the
    // investing nor the financing rows.
    lancaTodos(QDate(2024, 3, 10), Maquinas, Emprestimos, 4000);
    lancaTodos(QDate(2024, 4, 10), Bancos, Emprestimos, 8000);
    lancaTodos(QDate(2024, 9, 10), Emprestimos, Bancos, 3000); // part of the loan repaid
    lancaTodos(QDate(2024, 5, 10), Caixa, JurosAtivos, 1000);
    lancaTodos(QDate(2024, 5, 11), Clientes, JurosAtivos, 400); // not cash: nowhere
    lancaTodos(QDate(2024, 6, 10), Compras, Caixa, 300);
    lancaTodos(QDate(2024, 7, 10), Aluguel, Caixa, 200);
    lancaTodos(QDate(2024, 7, 11), Caixa, Aluguel, 50); // cash in on an expense: not read
    lancaTodos(QDate(2024, 8, 10), Aluguel, Caixa, 99,
               true); // closing entry: in the cash balances only
    // The row's caption is the account's description, read from the chart so that the expected
    // text follows it.
    const QString aluguel =
        valor("SELECT Descricao FROM planoLPSS WHERE codigo = ?", {Aluguel}).toString();
    for (Programa p : Programas) {
        SCOPED_TRACE(NomePrograma(p).toStdString());
        const DFC f = dfc(p, 2024);
        EXPECT_TRUE(f.semConta.isEmpty());
        // Receipts and payments of one account are kept apart and not netted: machines show 2.500
        // and -10.000. The operating total is 1.000 - 300 - 200 = 500.
        EXPECT_EQ(
            Linhas(f).mid(0, 15),
            (QStringList{
                u"ATIVIDADES OPERACIONAIS:|"_s,
                u"   RECEITAS|1.000,00"_s,
                u"   FORNECEDORES/COMPRAS|-300,00"_s,
                u"   "_s + aluguel + u"|-200,00"_s,
                u"Caixa líquido resultante das atividades operacionais    ------>|500,00"_s,
                u"|"_s,
                u"ATIVIDADES DE INVESTIMENTO:|"_s,
                u"   MÁQUINAS E EQUIPAMENTOS - RECEBIMENTOS|2.500,00"_s,
                u"   MÁQUINAS E EQUIPAMENTOS - PAGAMENTOS|-10.000,00"_s,
                u"Caixa líquido resultante das atividades de investimento    ------>|-7.500,00"_s,
                u"|"_s,
                u"ATIVIDADES DE FINANCIAMENTO:|"_s,
                u"   EMPRÉSTIMOS BANCÁRIOS - RECEBIMENTOS|8.000,00"_s,
                u"   EMPRÉSTIMOS BANCÁRIOS - PAGAMENTOS|-3.000,00"_s,
                u"Caixa líquido resultante das atividades de financiamento    ------>|5.000,00"_s,
            }));
        // Row 15 is the spacer. The net change comes from the cash balances and not from the
        // sections: these add up to 500 - 7.500 + 5.000 = -2.000, and the 50 received on the
        // expense and the 99 of the closing entry make it -2.049.
        EXPECT_EQ(Linhas(f).mid(16, 1),
                  QStringList{
                      u"AUMENTO/DIMINUIÇÃO LÍQUIDO DE CAIXA E EQUIVALENTES DE CAIXA|-2.049,00"_s});
    }
}

// An entry whose other account is missing from the chart is left out and named once.
TEST_P(MutacoesFluxo, DFCContaForaDoPlano)
{
    // Two entries are written, one per set of books, but Tervano reads one set, so exactly one is
    // reported below.
    lancaTodos(QDate(2024, 1, 10), 999999, JurosAtivos, 100);
    lancaTodos(QDate(2024, 1, 11), Caixa, JurosAtivos, 40);
    const DFC f = dfc(Programa::Tervano, 2024);
    // An assertion and not an expectation, because the lines after it index the first element.
    ASSERT_EQ(f.semConta.size(), 1);
    EXPECT_EQ(f.semConta[0].conta, 999999);
    // Only the 40 received in Caixa is income here; the 100 against the unknown account is not
    // added.
    EXPECT_EQ(Linhas(f)[1], u"   RECEITAS|40,00"_s);
    EXPECT_TRUE(MensagemSemConta(f.semConta)
                    .endsWith(u"\nLançamento %1: conta 999999"_s.arg(f.semConta[0].lancamento)));
}

// The TEST_P bodies above run only through this instantiation. The page tests below are plain
// TESTs and run once.
INSTANCIA_MOTORES(MutacoesFluxo);

// Rows of given counts for the page plans.
DMPL DMPLDe(int passado, int atual)
{
    // Rows are named P1, P2... for the previous year and A1, A2... for the current one, so a drawn
    // page shows which rows it received and from which list.
    DMPL d;
    d.ano = 2024;
    for (int i = 0; i < passado; ++i)
        d.passado << LinhaDMPL{u"P%1"_s.arg(i + 1), false, {}, {}};
    for (int i = 0; i < atual; ++i)
        d.atual << LinhaDMPL{u"A%1"_s.arg(i + 1), false, {}, i * 100};
    return d;
}

QVector<LinhaDFC> DFCDe(int linhas)
{
    QVector<LinhaDFC> l;
    for (int i = 0; i < linhas; ++i)
        l << LinhaDFC{u"L%1"_s.arg(i + 1), i * 10, false, false};
    return l;
}

QStringList TextosComeco(const DesenhoPagina& d, QChar inicio)
{
    QStringList t;
    for (const QString& s : Textos(d))
        if (s.size() > 1 && s[0] == inicio && s[1].isDigit())
            t << s;
    return t;
}

} // namespace

TEST(ImpressaoMutacoesFluxo, PlanosDePaginas)
{
    const auto& tervano = DemonstracoesTervano();
    // A page holds 17 rows counted over both years together: 16 + 2 = 18 rows make two pages, with
    // A1 closing the first and A2 alone on the second. Without rows the plan has zero pages, yet
    // page 1 can still be drawn and reads "Folha: 1/0".
    struct {
        int passado, atual, paginas;
        QString folha1, ultimaDaPagina1, unicaDaPagina2;
    } dmpl[] = {
        {0, 0, 0, u"Folha: 1/0"_s, {}, {}},
        {0, 17, 1, u"Folha: 1/1"_s, u"A17"_s, {}},
        {16, 2, 2, u"Folha: 1/2"_s, u"A1"_s, u"A2"_s},
    };
    for (const auto& c : dmpl) {
        const ModeloDMPL m(tervano, DMPLDe(c.passado, c.atual), u"E"_s, {});
        EXPECT_EQ(m.totalPaginas(), c.paginas);
        const DesenhoPagina p1 = DesenhaPagina(m, 1, Destino::Previa);
        EXPECT_TRUE(Textos(p1).contains(c.folha1));
        // A run of exactly 37 underscores is the signature line, expected on page 1 in each case,
        // even the one without rows.
        EXPECT_TRUE(Textos(p1).contains(QString(37, u'_')));
        QStringList linhas = TextosComeco(p1, u'P') + TextosComeco(p1, u'A');
        EXPECT_EQ(linhas.size(), std::min(17, c.passado + c.atual));
        if (!c.ultimaDaPagina1.isEmpty()) {
            EXPECT_TRUE(linhas.contains(c.ultimaDaPagina1));
        }
        if (!c.unicaDaPagina2.isEmpty()) {
            const DesenhoPagina p2 = DesenhaPagina(m, 2, Destino::Papel);
            EXPECT_EQ(TextosComeco(p2, u'A'), QStringList{c.unicaDaPagina2});
            EXPECT_FALSE(Textos(p2).contains(QString(37, u'_'))) << "signatures on page 1 only";
        }
    }
    struct {
        int linhas, paginas;
        // The DFC takes 30 rows a page, and the cases sit on the limits: 30 fill one page, 31 push
        // L31 onto a second, and 61 leave L61 alone on a third.
        QStringList ultimaPagina;
    } dfc[] = {{30, 1, {}}, {31, 2, {u"L31"_s}}, {61, 3, {u"L61"_s}}};
    for (const auto& c : dfc) {
        const ModeloDFC m(tervano, 2024, DFCDe(c.linhas), u"E"_s, {});
        EXPECT_EQ(m.totalPaginas(), c.paginas);
        if (!c.ultimaPagina.isEmpty()) {
            EXPECT_EQ(TextosComeco(DesenhaPagina(m, c.paginas, Destino::Papel), u'L'),
                      c.ultimaPagina);
        }
        EXPECT_EQ(TextosComeco(DesenhaPagina(m, 1, Destino::Papel), u'L').size(),
                  std::min(30, c.linhas));
    }
}

// Each program's page as its record draws it.
TEST(ImpressaoMutacoesFluxo, PaginasDeCadaPrograma)
{
    const AssinaturasBalanco a = AssinaturasExemplo();
    DMPL d = DMPLDe(2, 3);
    // The sample rows are altered so that the drawing also goes through a bold row, negative
    // amounts, a row flagged deduzido and a completely empty row.
    d.passado[0].negrito = true;
    d.atual[2].colunas[4] = -123456;
    d.atual[2].total = -123456;
    QVector<LinhaDFC> f = DFCDe(3);
    f[0].deduzido = true;
    f << LinhaDFC{};
    for (Programa p : {Programa::Tervano, Programa::Brevant}) {
        const ModeloDMPL m(DemonstracoesDoPrograma(p), d, u"COMERCIO EXEMPLO LTDA"_s, a);
        // The name of the stored record is built from the program's name in lower case, so
        // renaming a program means renaming its records. A deliberate change of layout needs the
        // record updated as well.
        ComparaOuro(u"dmpl_"_s + NomePrograma(p).toLower(),
                    TextoDoDesenho(DesenhaPagina(m, 1, Destino::Papel)));
    }
    for (Programa p : {Programa::Tervano, Programa::Orlumo}) {
        const ModeloDFC m(DemonstracoesDoPrograma(p), 2024, f, u"COMERCIO EXEMPLO LTDA"_s, a);
        ComparaOuro(u"dfc_"_s + NomePrograma(p).toLower(),
                    TextoDoDesenho(DesenhaPagina(m, 1, Destino::Papel)));
    }
}
