#include "PresumidoTeste.h"
#include "declarations/sped/contribuicoes/ContribuicoesDoPeriodo.h"
#include "taxes/faturamento/HistoricoPresumido.h"
#include "taxes/presumido/AcumuladoDarf.h"
#include "taxes/presumido/CalculoCSLL.h"
#include "taxes/presumido/CalculoIRPJ.h"
#include "taxes/presumido/CalculoPisCofins.h"
#include "tests/apoio/DoisPCs.h"

#include <tuple>

namespace {

class Presumido : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override { EmpresaPresumida(db(), QDate(2020, 1, 1)); }
    QSqlDatabase db() const { return banco.db(); }

    BancoTeste banco{GetParam()};
};

qint64 Centavos(const TabelaApuracao& t, int linha)
{
    return t[linha].valor ? EmCentavos(*t[linha].valor) : -1;
}

const QDate HojeTeste(2025, 6, 10);

TabelaApuracao IRPJ(QSqlDatabase db, int trimestre, int ano, const QDate& inicio,
                    ValoresIRPJ valores = {}, int mes = 0)
{
    const PeriodoApuracao p{ano, trimestre, mes};
    return CalculaIRPJ(SomasIRPJDe(LeCreditosAno(db, EmpresaTeste, ano), p, HojeTeste), valores,
                       inicio, p);
}

// A sale of 300,00 on the revenue account in March 2024 whose note (7001) was cancelled, and the
// entry that reverses it.
void VendaCanceladaEEstorno(QSqlDatabase db, int receita)
{
    for (const auto& [dia, debito, credito] :
         {std::tuple{25, CaixaPresumido, receita}, std::tuple{26, receita, CaixaPresumido}})
        ExecutaSQL(db,
                   QStringLiteral("INSERT INTO lancamentos (codempresa, lancamento, codcdebito, "
                                  "codccredito, valor, historico, no_doc, SS, LP) VALUES (?, ?, "
                                  "?, ?, 300, 'VENDA', '7001', FALSE, TRUE)"),
                   {EmpresaTeste, QDate(2024, 3, dia), debito, credito});
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO CLFNotasFiscais (CdDoc, CodEmpresa, CodNotaSS_LP, "
                              "NrDoc, IndicadorES, SituacaoNotaICMS_IPI, SS, LP) SELECT codigo, "
                              "codempresa, codigo, no_doc, 'S', '02', FALSE, TRUE FROM "
                              "lancamentos WHERE no_doc = '7001' AND codccredito = ?"),
               {receita});
}

} // namespace

TEST_P(Presumido, IRPJAos32PorCentoComAdicional)
{
    LancaLP(db(), QDate(2024, 2, 10), ContaPresumida(db(), {3, 1, 1, 3, 1}), 300000);
    const TabelaApuracao t = IRPJ(db(), 1, 2024, QDate(2020, 1, 1));
    ASSERT_EQ(t.size(), 37);
    EXPECT_EQ(Centavos(t, 4), 30000000);
    EXPECT_EQ(Centavos(t, 5), 9600000);
    EXPECT_EQ(Centavos(t, 21), 9600000);
    EXPECT_EQ(Centavos(t, 24), 1440000);
    EXPECT_EQ(Centavos(t, 25), 360000);
    EXPECT_EQ(Centavos(t, 34), 1800000);
    // Heading and blank rows have no amount; the three fixed rows hold 0.
    for (int vazia : {0, 6, 22, 23, 27, 28})
        EXPECT_FALSE(t[vazia].valor) << vazia;
    for (int zero : {12, 13, 14})
        EXPECT_EQ(Centavos(t, zero), 0);
    EXPECT_TRUE(t[34].negrito);
}

TEST_P(Presumido, IRPJ8e9MudamDeClasseNos120Mil)
{
    const int conta8 = ContaPresumida(db(), {3, 1, 1, 8, 1});
    const int outra = ContaPresumida(db(), {3, 1, 2, 1, 1});
    LancaLP(db(), QDate(2024, 2, 10), conta8, 50000);
    // The rest of the year's gross revenue, after the quarter.
    LancaLP(db(), QDate(2024, 9, 10), outra, 69999.99);
    TabelaApuracao t = IRPJ(db(), 1, 2024, QDate(2020, 1, 1));
    EXPECT_EQ(Centavos(t, 3), 5000000);
    EXPECT_EQ(Centavos(t, 5), 800000);
    LancaLP(db(), QDate(2024, 9, 11), outra, 0.01);
    t = IRPJ(db(), 1, 2024, QDate(2020, 1, 1));
    EXPECT_EQ(Centavos(t, 3), 0);
    EXPECT_EQ(Centavos(t, 4), 5000000);
    EXPECT_EQ(Centavos(t, 5), 1600000);
}

TEST_P(Presumido, IRPJAdicionalPorMesesDeAtividade)
{
    // A base of exactly 60.000,00 at 32 %: 187.500,00 of revenue.
    const int conta = ContaPresumida(db(), {3, 1, 1, 3, 1});
    LancaLP(db(), QDate(2024, 3, 5), conta, 187500);
    LancaLP(db(), QDate(2024, 5, 5), conta, 187500);
    EXPECT_EQ(Centavos(IRPJ(db(), 1, 2024, QDate(2020, 1, 1)), 25), 0);
    ValoresIRPJ umCentavo{};
    umCentavo[0] = 1;
    const TabelaApuracao acima = IRPJ(db(), 1, 2024, QDate(2020, 1, 1), umCentavo);
    ASSERT_TRUE(acima[25].valor);
    EXPECT_EQ(*acima[25].valor, 1000); // 0,001: kept exact, shown 0,00
    // Started in February: two months in the first quarter, a whole second quarter.
    EXPECT_EQ(Centavos(IRPJ(db(), 1, 2024, QDate(2024, 2, 15)), 25), 200000);
    EXPECT_EQ(Centavos(IRPJ(db(), 2, 2024, QDate(2024, 2, 15)), 25), 0);
    EXPECT_EQ(LimiteAdicional(QDate(2024, 2, 15), {2024, 1, 0}), 4000000);
    EXPECT_EQ(LimiteAdicional(QDate(2024, 2, 15), {2024, 2, 0}), 6000000);
    // A month alone: 20.000,00 of limit, the month's entries only.
    const TabelaApuracao marco = IRPJ(db(), 4, 2024, QDate(2020, 1, 1), {}, 3);
    EXPECT_EQ(Centavos(marco, 21), 6000000);
    EXPECT_EQ(Centavos(marco, 25), 400000);
}

TEST_P(Presumido, IRPJDemaisReceitasEDigitados)
{
    LancaLP(db(), QDate(2024, 1, 5), ContaPresumida(db(), {3, 3, 1, 1, 6}), 1000);
    LancaLP(db(), QDate(2024, 1, 5), ContaPresumida(db(), {3, 3, 1, 1, 8}), 500);
    LancaLP(db(), QDate(2024, 1, 5), ContaPresumida(db(), {3, 4, 1, 1, 1}), 200);
    LancaLP(db(), QDate(2024, 1, 5), ContaPresumida(db(), {3, 3, 1, 1, 12}), 300);
    ValoresIRPJ v{};
    v[2] = 10000; // (-) 100,00
    v[12] = 7700; // deferred: shown only
    const TabelaApuracao t = IRPJ(db(), 1, 2024, QDate(2020, 1, 1), v);
    EXPECT_EQ(Centavos(t, 7), 100000);
    EXPECT_EQ(Centavos(t, 16), 50000);
    EXPECT_EQ(Centavos(t, 21), 100000 + 50000 - 10000);
    EXPECT_EQ(Centavos(t, 35), 7700);
    EXPECT_EQ(Centavos(t, 34), 140000 * 15 / 100);
}

// A fixed asset sold adds its gain to the other income of the quarter of the sale: the price
// credited to 3.4.1.1.1 less the book value written off in the same quarter (5.1.1.1.1, debits
// less credits, the closing entry left out), never below zero.
TEST_P(Presumido, GanhoDeCapitalNoTrimestreDaVenda)
{
    const int venda = ContaPresumida(db(), {3, 4, 1, 1, 1});
    const int baixa = ContaPresumida(db(), {5, 1, 1, 1, 1});
    LancaLP(db(), QDate(2024, 2, 10), venda, 800);
    LancaLP(db(), QDate(2024, 2, 10), baixa, 500, true, false); // written off, then reversed
    LancaLP(db(), QDate(2024, 2, 10), baixa, 500);              // the reversal, paired by its date
    LancaLP(db(), QDate(2024, 5, 10), venda, 1000);             // a loss: 1.000,00 for 1.400,00
    LancaLP(db(), QDate(2024, 5, 10), baixa, 1400, true, false);
    LancaLP(db(), QDate(2024, 8, 20), venda, 3000);
    LancaLP(db(), QDate(2024, 8, 20), baixa, 1400, true, false);
    LancaLP(db(), QDate(2024, 8, 20), baixa, 999, false, false); // not of these books
    ExecutaSQL(db(),
               QStringLiteral("INSERT INTO lancamentos (codempresa, lancamento, codcdebito, "
                              "codccredito, valor, historico, SS, LP, encerramento) VALUES (?, ?, "
                              "?, ?, 4300, 'SALDO DA CONTA', FALSE, TRUE, TRUE)"),
               {EmpresaTeste, QDate(2024, 12, 31), CaixaPresumido, baixa});
    const struct {
        int trimestre;
        qint64 demais;
    } casos[] = {{1, 80000}, {2, 0}, {3, 160000}, {4, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.trimestre);
        EXPECT_EQ(Centavos(IRPJ(db(), c.trimestre, 2024, QDate(2020, 1, 1)), 16), c.demais);
        const PeriodoApuracao p{2024, c.trimestre, 0};
        const TabelaApuracao csll =
            CalculaCSLL(SomasCSLLDe(LeCreditosAno(db(), EmpresaTeste, 2024), p), {});
        EXPECT_EQ(Centavos(csll, 14), c.demais);
        EXPECT_EQ(Centavos(csll, LinhaCSLLAPagar), c.demais * 9 / 100);
    }
    // The month of the sale alone.
    EXPECT_EQ(Centavos(IRPJ(db(), 0, 2024, QDate(2020, 1, 1), {}, 8), 16), 160000);
}

// The entries of a sale and of a fixed asset sold, each with its note: a note cancelled (02),
// cancelled late (03), denied (04) or voided (05) sold nothing, so its entries add no revenue and
// no capital gain whatever value they keep; a regular note or one without a situation counts.
TEST_P(Presumido, NotaSemValoresForaDaReceitaEDoGanho)
{
    const int servicos = ContaPresumida(db(), {3, 1, 1, 3, 1});
    const int venda = ContaPresumida(db(), {3, 4, 1, 1, 1});
    const struct {
        const char* situacao;
        bool conta;
    } casos[] = {{"00", true},  {nullptr, true}, {"02", false},
                 {"03", false}, {"04", false},   {"05", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.situacao ? c.situacao : "NULL");
        ExecutaSQL(db(), QStringLiteral("DELETE FROM CLFNotasFiscais"));
        ExecutaSQL(db(), QStringLiteral("DELETE FROM lancamentos"));
        LancaLP(db(), QDate(2024, 2, 10), servicos, 1000);
        LancaLP(db(), QDate(2024, 2, 20), venda, 800);
        // Each entry's note, numbered by the entry's code.
        ExecutaSQL(db(),
                   QStringLiteral("INSERT INTO CLFNotasFiscais (CdDoc, CodEmpresa, CodNotaSS_LP, "
                                  "NrDoc, IndicadorES, SituacaoNotaICMS_IPI, SS, LP) SELECT "
                                  "codigo, codempresa, codigo, codigo, 'S', ?, FALSE, TRUE FROM "
                                  "lancamentos"),
                   {c.situacao ? QVariant(QString::fromLatin1(c.situacao))
                               : QVariant(QMetaType(QMetaType::QString))});
        const TabelaApuracao t = IRPJ(db(), 1, 2024, QDate(2020, 1, 1));
        EXPECT_EQ(Centavos(t, 4), c.conta ? 100000 : 0);
        EXPECT_EQ(Centavos(t, 16), c.conta ? 80000 : 0);
        const PeriodoApuracao p{2024, 1, 0};
        const TabelaApuracao csll =
            CalculaCSLL(SomasCSLLDe(LeCreditosAno(db(), EmpresaTeste, 2024), p), {});
        EXPECT_EQ(Centavos(csll, 14), c.conta ? 80000 : 0);
    }
}

// A note's revenue is each item's value as the note states it, read from the tax row paired with
// it, once whatever taxes the item has rows of: P1 twice (3 x 33,3367 stated 100,00 with an ICMS
// and an IPI row each, and 1 x 10,005 stated 10,01 less a discount of 1,00, 9,01, with 0,50 of
// freight), and P2 with no tax row (2 x 5,125 = 10,25 less 0,25: 10,00). 100,00 + 9,01 + 0,50 +
// 10,00 = 119,51, where quantity x price would give 119,52; each item counted once, not once a
// tax row.
TEST_P(Presumido, ReceitaDaNotaPeloValorDeclaradoDeCadaItem)
{
    const int vendas = ContaPresumida(db(), {3, 1, 1, 1, 1});
    LancaLP(db(), QDate(2024, 2, 10), vendas, 150); // the entry's value holds the IPI too
    ExecutaSQL(db(), QStringLiteral("INSERT INTO CLFNotasFiscais (CdDoc, CodEmpresa, "
                                    "CodNotaSS_LP, NrDoc, IndicadorES, SituacaoNotaICMS_IPI, SS, "
                                    "LP) SELECT codigo, codempresa, codigo, '501', 'S', '00', "
                                    "FALSE, TRUE FROM lancamentos"));
    const struct {
        const char* produto;
        int linha;
        double qt, preco, desconto, frete;
    } itens[] = {
        {"P1", 1, 3, 33.3367, 0, 0}, {"P1", 2, 1, 10.005, 1, 0.5}, {"P2", 3, 2, 5.125, 0.25, 0}};
    for (const auto& i : itens)
        ExecutaSQL(db(),
                   QStringLiteral("INSERT INTO CLFNFItens (CdDoc, CodEmpresa, CdProduto, Linha, "
                                  "QtProduto, VlPrVeProduto, DescTotItem, VlFreteItem) SELECT "
                                  "CdDoc, CodEmpresa, ?, ?, ?, ?, ?, ? FROM CLFNotasFiscais"),
                   {QString::fromLatin1(i.produto), i.linha, i.qt, i.preco, i.desconto, i.frete});
    // The tax rows in an order of their own, the IPI rows first, each storing its item's value.
    const struct {
        int linha;
        const char* tributo;
        double valorFinal;
    } tributos[] = {{2, "IPI", 9.01}, {1, "IPI", 100}, {2, "ICMS", 9.01}, {1, "ICMS", 100}};
    for (const auto& t : tributos)
        ExecutaSQL(db(),
                   QStringLiteral("INSERT INTO CLFNFItensTrib (CdDoc, CodEmpresa, CdProduto, "
                                  "Linha, CdTributo, VlFinalItem) SELECT CdDoc, CodEmpresa, 'P1', "
                                  "?, ?, ? FROM CLFNotasFiscais"),
                   {t.linha, QString::fromLatin1(t.tributo), t.valorFinal});
    const TabelaApuracao irpj = IRPJ(db(), 1, 2024, QDate(2020, 1, 1));
    EXPECT_EQ(Centavos(irpj, 2), 10000 + 901 + 50 + 1000);
    const TabelaApuracao csll = CalculaCSLL(
        SomasCSLLDe(LeCreditosAno(db(), EmpresaTeste, 2024), PeriodoApuracao{2024, 1, 0}), {});
    EXPECT_EQ(Centavos(csll, 1), 10000 + 901 + 50 + 1000);
}

// The revenue of a period is its credits less its debits, in every class: a reversal undoes the
// credit it reverses, a note's entry that debits the revenue takes off its items' value (not the
// IPI the entry holds), the reversal of a cancelled note's entry takes off nothing (the entry
// added nothing), and the year's closing entries, which carry the result, count on neither side.
TEST_P(Presumido, ReceitaDoPeriodoSaoOsCreditosMenosOsDebitos)
{
    const int servicos = ContaPresumida(db(), {3, 1, 1, 3, 1});
    const int outras = ContaPresumida(db(), {3, 3, 1, 1, 12});
    LancaLP(db(), QDate(2024, 1, 5), outras, 126.51);
    LancaLP(db(), QDate(2024, 2, 5), outras, 0.03, true, false); // its reversal
    LancaLP(db(), QDate(2024, 3, 10), servicos, 10000);
    LancaLP(db(), QDate(2024, 3, 12), servicos, 1000, true, false);
    LancaLP(db(), QDate(2024, 3, 12), servicos, 77, false, false); // not of these books
    LancaLP(db(), QDate(2023, 3, 12), servicos, 66, true, false);  // another year
    // A return of 550,00 (500,00 of service and 50,00 of IPI) whose note names its entry.
    LancaLP(db(), QDate(2024, 3, 20), servicos, 550, true, false);
    ExecutaSQL(db(), QStringLiteral("INSERT INTO CLFNotasFiscais (CdDoc, CodEmpresa, "
                                    "CodNotaSS_LP, NrDoc, IndicadorES, SituacaoNotaICMS_IPI, SS, "
                                    "LP) SELECT codigo, codempresa, codigo, codigo, 'E', '00', "
                                    "FALSE, TRUE FROM lancamentos WHERE valor = 550"));
    ExecutaSQL(db(), QStringLiteral("INSERT INTO CLFNFItens (CdDoc, CodEmpresa, QtProduto, "
                                    "VlPrVeProduto) SELECT CdDoc, CodEmpresa, 2, 250 FROM "
                                    "CLFNotasFiscais"));
    // A sale of 300,00 whose note was cancelled, and the entry that reverses it: both count 0.
    VendaCanceladaEEstorno(db(), servicos);
    // The closing of the quarter's result accounts, on both sides.
    for (const auto& [debito, credito, valor] :
         {std::tuple{servicos, 179, 8500.0}, std::tuple{outras, 179, 200.0},
          std::tuple{179, outras, 73.52}}) {
        ExecutaSQL(db(),
                   QStringLiteral("INSERT INTO lancamentos (codempresa, lancamento, codcdebito, "
                                  "codccredito, valor, historico, SS, LP, encerramento) VALUES "
                                  "(?, ?, ?, ?, ?, 'SALDO DA CONTA', FALSE, TRUE, TRUE)"),
                   {EmpresaTeste, QDate(2024, 3, 31), debito, credito, valor});
    }
    const TabelaApuracao irpj = IRPJ(db(), 1, 2024, QDate(2020, 1, 1));
    EXPECT_EQ(Centavos(irpj, 4), 850000);
    EXPECT_EQ(Centavos(irpj, 16), 12648);
    const TabelaApuracao csll = CalculaCSLL(
        SomasCSLLDe(LeCreditosAno(db(), EmpresaTeste, 2024), PeriodoApuracao{2024, 1, 0}), {});
    EXPECT_EQ(Centavos(csll, 2), 850000);
    EXPECT_EQ(Centavos(csll, 14), 12648);
    // Each month its own: February holds the reversal alone, an earlier period's income undone.
    // It lowers no base of February, which shows 0,00 and tells it apart.
    EXPECT_EQ(Centavos(IRPJ(db(), 0, 2024, QDate(2020, 1, 1), {}, 2), 16), 0);
    const RendimentosPeriodo fevereiro =
        RendimentosDe(LeCreditosAno(db(), EmpresaTeste, 2024), 2, 2);
    EXPECT_EQ(fevereiro.demais, 0);
    EXPECT_EQ(fevereiro.estornosAnteriores, 3);
    EXPECT_EQ(fevereiro.linhasEstornadas,
              QStringList{QStringLiteral("Demais Receitas e Ganhos de Capital")});
}

TEST_P(Presumido, CSLLDasClassesReceitaLiquidaLP)
{
    const int r12 = ContaPresumida(db(), {3, 1, 1, 1, 1});
    const int r32 = ContaPresumida(db(), {3, 1, 1, 3, 1});
    LancaLP(db(), QDate(2024, 4, 1), r12, 100000);
    LancaLP(db(), QDate(2024, 6, 30), r32, 50000);
    LancaLP(db(), QDate(2024, 5, 1), r12, 999, false);        // not of the presumed-profit books
    LancaLP(db(), QDate(2024, 5, 1), r32, 1000, true, false); // a debit: taken off
    LancaLP(db(), QDate(2024, 5, 1), ContaPresumida(db(), {3, 3, 1, 1, 8}), 777);
    LancaLP(db(), QDate(2024, 7, 1), r12, 555); // the next quarter
    const PeriodoApuracao p{2024, 2, 0};
    const TabelaApuracao t =
        CalculaCSLL(SomasCSLLDe(LeCreditosAno(db(), EmpresaTeste, 2024), p), {});
    ASSERT_EQ(t.size(), 35);
    EXPECT_EQ(Centavos(t, 1), 10000000);
    EXPECT_EQ(Centavos(t, 2), 4900000);
    EXPECT_EQ(Centavos(t, 3), 2768000);
    EXPECT_EQ(Centavos(t, 14), 0);
    EXPECT_EQ(Centavos(t, 18), 2768000);
    EXPECT_EQ(Centavos(t, 20), 249120);
    EXPECT_EQ(Centavos(t, 32), 249120);
    ValoresCSLL v{};
    v[5] = 1000;  // added credits: total and payable alike
    v[13] = 2000; // shown only
    const TabelaApuracao comValores =
        CalculaCSLL(SomasCSLLDe(LeCreditosAno(db(), EmpresaTeste, 2024), p), v);
    EXPECT_EQ(Centavos(comValores, 22), 250120);
    EXPECT_EQ(Centavos(comValores, 32), 250120);
    EXPECT_EQ(Centavos(comValores, 33), 2000);
}

// The revenue without a document of the PIS and COFINS is read as the IRPJ's: each account its
// credits less its debits of the month, the closing aside. A sale of 300,00 whose note was
// cancelled and the entry that reverses it count 0 (the note's entry is the note's, its reversal
// takes nothing off); 1.000,00 with 120,00 cancelled is 880,00; an account that reverses more
// than it sold in the month (an earlier month's sale) is below zero, which the file leaves out.
TEST_P(Presumido, ReceitaSemDocumentoSaoOsCreditosMenosOsDebitos)
{
    const int servicos = ContaPresumida(db(), {3, 1, 1, 3, 1});
    const int vendas = ContaPresumida(db(), {3, 1, 1, 1, 1});
    LancaLP(db(), QDate(2024, 3, 5), servicos, 1000);
    LancaLP(db(), QDate(2024, 3, 18), servicos, 120, true, false);
    LancaLP(db(), QDate(2024, 3, 8), vendas, 40);
    LancaLP(db(), QDate(2024, 3, 9), vendas, 90, true, false);
    VendaCanceladaEEstorno(db(), servicos);
    ExecutaSQL(db(),
               QStringLiteral("INSERT INTO lancamentos (codempresa, lancamento, codcdebito, "
                              "codccredito, valor, historico, SS, LP, encerramento) VALUES (?, ?, "
                              "?, ?, 880, 'SALDO DA CONTA', FALSE, TRUE, TRUE)"),
               {EmpresaTeste, QDate(2024, 3, 31), servicos, 179});
    const QVector<ReceitaSemDocumento> r =
        LeReceitasSemDocumento(db(), EmpresaTeste, QDate(2024, 3, 1), QDate(2024, 3, 31));
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(std::tuple(r[0].conta, r[0].centavos, r[0].ultimaData),
              std::tuple(servicos, qint64(88000), QDate(2024, 3, 26)));
    EXPECT_EQ(std::tuple(r[1].conta, r[1].centavos), std::tuple(vendas, qint64(-5000)));
    const ContribuicoesDocumentos marco =
        ContribuicoesDoPeriodo(db(), EmpresaTeste, QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(marco.semDocumento, 88000);
    const TabelaApuracao t = CalculaPisCofins(SomasPisCofinsDe(3, marco));
    EXPECT_EQ(Centavos(t, LinhaPisAPagar), 572) << "880,00 x 0,65 % = 5,72";
    EXPECT_EQ(Centavos(t, LinhaCofinsAPagar), 2640);
}

TEST_P(Presumido, PisCofinsDoMes)
{
    LancaLP(db(), QDate(2024, 3, 15), ContaPresumida(db(), {3, 1, 2, 1, 1}), 100);
    LancaLP(db(), QDate(2024, 3, 15), ContaPresumida(db(), {3, 3, 1, 1, 8}), 50);
    LancaLP(db(), QDate(2023, 3, 15), ContaPresumida(db(), {3, 1, 1, 1, 1}), 70);
    // Entries no note names: the revenue booked without a document, as the contributions' file
    // declares it (F100), on its line and in both bases.
    const ContribuicoesDocumentos marco =
        ContribuicoesDoPeriodo(db(), EmpresaTeste, QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(marco.semDocumento, 10000);
    const TabelaApuracao t = CalculaPisCofins(SomasPisCofinsDe(3, marco));
    ASSERT_EQ(t.size(), 10);
    EXPECT_EQ(Centavos(t, 2), 10000);
    EXPECT_EQ(Centavos(t, 3), 10000);
    EXPECT_EQ(Centavos(t, 4), 10000);
    EXPECT_EQ(Centavos(t, LinhaPisAPagar), 65);
    EXPECT_EQ(Centavos(t, LinhaCofinsAPagar), 300);
    EXPECT_EQ(TextoApuracao(t[LinhaPisAPagar].valor), QStringLiteral("0,65"));
    EXPECT_EQ(TextoApuracao(t[8].valor), QString());
    // The documents' bases added to it, each contribution on its own.
    const TabelaApuracao comNotas =
        CalculaPisCofins(SomasPisCofinsDe(3, {90000, 80000, 500, 600, 10000}));
    EXPECT_EQ(Centavos(comNotas, 3), 100000);
    EXPECT_EQ(Centavos(comNotas, 4), 90000);
    EXPECT_EQ(Centavos(comNotas, 5), 500);
    EXPECT_EQ(Centavos(comNotas, LinhaPisAPagar), 650);
    EXPECT_EQ(Centavos(comNotas, LinhaCofinsAPagar), 2700);
    // An exact half cent goes away from zero, as the contributions' file rounds it:
    // 10,00 x 0,65 % = 0,065.
    EXPECT_EQ(Centavos(CalculaPisCofins({{1000, 1000, 0, 0}}), LinhaPisAPagar), 7);
    EXPECT_EQ(Centavos(CalculaPisCofins(SomasPisCofinsDe(0, marco)), 3), 0);
    const TabelaApuracao retido = CalculaPisCofins(SomasPisCofinsDe(3, marco), {1315, 0});
    EXPECT_EQ(TextoApuracao(retido[LinhaPisAPagar].valor), QStringLiteral("-12,50"));
}

TEST_P(Presumido, HistoricoGravadoPorDoisPCsAoMesmoTempo)
{
    // Each PC replaces the history by its own twelve months; the table ends with one whole set.
    const QStringList erros = EmThreadsAoMesmoTempo(banco, 2, 5, [](QSqlDatabase db, int pc, int) {
        QVector<MesFaturamento> meses;
        for (int m = 1; m <= 12; ++m)
            meses << MesFaturamento{m, 2023, (pc + 1) * 100, 0, 0};
        GravaHistoricoPresumido(db, EmpresaTeste, meses);
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    const QVector<MesFaturamento> guardados = LeHistoricoPresumido(db(), EmpresaTeste);
    ASSERT_EQ(guardados.size(), 12);
    for (const MesFaturamento& m : guardados)
        EXPECT_EQ(m.vendas, guardados[0].vendas);
}

// Revenues up to the amount boxes' maximum are computed exactly (no 64-bit overflow in the
// products of the rates).
TEST(ApuracaoNoMaximo, IRPJCSLLPisCofinsExatos)
{
    constexpr qint64 Maximo = 99999999999999; // 999.999.999.999,99
    SomasIRPJ irpj;
    irpj.receita32 = 30000000000000; // 300.000.000.000,00
    irpj.receitaAcumulada = irpj.receita32;
    // 32 % is 96.000.000.000,00: 15 % of it plus 10 % above the quarter's 60.000,00.
    EXPECT_EQ(Centavos(CalculaIRPJ(irpj, {}, QDate(2020, 1, 1), {2024, 1, 0}), LinhaIRPJAPagar),
              2399999400000);
    SomasCSLL csll;
    csll.receita32 = Maximo;
    // 9 % of 32 % of the maximum, in millionths: 28.799.999.999,999712.
    EXPECT_EQ(*CalculaCSLL(csll, {})[LinhaCSLLAPagar].valor, 28799999999999712);
    const TabelaApuracao pis = CalculaPisCofins({{0, 0, 0, 0, Maximo}}, {});
    EXPECT_EQ(Centavos(pis, LinhaPisAPagar), 650000000000) << "6.499.999.999,999935 to the cent";
    EXPECT_EQ(Centavos(pis, LinhaCofinsAPagar), 3000000000000) << "2.999.999.999.999,9997";
}

TEST(ApuracaoTexto, ArredondaEFormata)
{
    EXPECT_EQ(TextoApuracao(DeCentavos(15050)), QStringLiteral("150,50"));
    EXPECT_EQ(TextoApuracao(DeCentavos(123450)), QStringLiteral("1.234,50"));
    EXPECT_EQ(TextoApuracao(5000), QStringLiteral("0,00"));  // half a cent: even
    EXPECT_EQ(TextoApuracao(15000), QStringLiteral("0,02")); // one and a half: even
    EXPECT_EQ(TextoApuracao(-15001), QStringLiteral("-0,02"));
}

INSTANTIATE_TEST_SUITE_P(Motores, Presumido, ::testing::ValuesIn(MotoresDeTeste()), NomeDoMotor);

// What earlier periods leave under the DARF's R$ 10,00, the nearest period first.
TEST(MinimoDARF, AcumuladoAbaixoDoMinimo)
{
    const struct {
        QVector<qint64> anteriores;
        qint64 acumulado;
    } casos[] = {
        {{}, 0},
        {{718}, 718},
        {{300, 800}, 0},    // 8,00 carried, then 11,00 paid
        {{500, 1200}, 500}, // 12,00 paid alone, then 5,00 under the minimum
        {{0, 0, 718}, 718}, // months without tax pass it on
        {{-200, 718}, 718}, // withheld above the tax: nothing due, nothing taken off
        {{999, 1}, 0},      // 10,00 exactly is paid
    };
    for (const auto& c : casos)
        EXPECT_EQ(AcumuladoAbaixoDoMinimo(c.anteriores), c.acumulado) << c.anteriores.size();
}

// The carried amounts read from the books, 600,00 of revenue in November 2023: the quarter's IRPJ
// of 7,20 and CSLL of 6,48 (8 % and 12 % presumed) go into 2024's first and second quarters,
// until a quarter pays; the PIS of 3,90 reaches January over an empty December, the COFINS of
// 18,00 was paid. Nothing is carried from before the activity began.
TEST_P(Presumido, DARFAbaixoDoMinimoSomadoAoProximoPeriodo)
{
    DefineLeituraContribuicoesDocumentos(ContribuicoesDoPeriodo);
    const int receita = ContaPresumida(db(), {3, 1, 1, 1, 1});
    LancaLP(db(), QDate(2023, 11, 20), receita, 600);
    LancaLP(db(), QDate(2024, 5, 10), receita, 100000);
    const QDate inicio(2020, 1, 1);
    const auto acumulado = [&](const PeriodoApuracao& p, const QDate& desde) {
        return LeAcumuladoDARF(db(), EmpresaTeste, p, desde, HojeTeste,
                               LeCreditosAno(db(), EmpresaTeste, p.ano));
    };
    AcumuladoDARF a = acumulado({2024, 1, 0}, inicio);
    EXPECT_EQ(a.irpj, 720);
    EXPECT_EQ(a.csll, 648);
    a = acumulado({2024, 2, 0}, inicio);
    EXPECT_EQ(a.irpj, 720) << "an empty quarter passes it on";
    EXPECT_EQ(a.csll, 648);
    a = acumulado({2024, 3, 0}, inicio);
    EXPECT_EQ(a.irpj, 0) << "the second quarter paid it";
    EXPECT_EQ(a.csll, 0);
    EXPECT_EQ(acumulado({2024, 1, 0}, QDate(2024, 1, 1)).irpj, 0);
    a = acumulado({2024, 0, 1}, inicio);
    EXPECT_EQ(a.pis, 390);
    EXPECT_EQ(a.cofins, 0);
}
