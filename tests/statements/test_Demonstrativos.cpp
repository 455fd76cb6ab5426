/*
 * Checks the income statement, the trial balance and the balance sheet against one small year of
 * entries whose totals can be worked out by hand. Tests call ano() first, add the entries that
 * matter to their case and then compare the built rows with expected texts or amounts. Entries are
 * posted in reais as doubles, while numeric results come back as integer cents. In the income
 * statement rows income is positive and costs are negative, but the result totals carry the
 * ledger's sign, where a credit is negative.
 */
#include "ApoioDemonstracoes.h"
#include "statements/encerramento/PlanoEncerramento.h"
#include "statements/modelos/Balancete.h"
#include "statements/modelos/BalancoPatrimonial.h"
#include "statements/modelos/Demonstrativo.h"
#include "statements/nucleo/Saldos.h"

using namespace contas;
using namespace Qt::StringLiterals;

namespace {

class Demonstrativos : public DemonstracoesTeste {
protected:
    // 2024: revenue 10.500,00 (two accounts), purchases 6.000,00, closing inventory 1.500,00,
    // staff 1.200,00 (200,00 of it transport), rent 300,00, provisions 100,00; 1.000,00 of stock
    // bought in 2023.
    void ano()
    {
        receita = conta({3, 3, 1, 1, 50}, "RECEITA TESTE", Empresa);
        compras = conta({4, 1, 1, 1, 50}, "COMPRAS TESTE", Empresa);
        // Posted in the year before, this is the opening stock of 2024 and makes the previous-year
        // columns non-zero.
        lanca(QDate(2023, 6, 1), Estoque, Caixa, 1000.00);
        lanca(QDate(2024, 2, 1), Caixa, receita, 10000.00);
        lanca(QDate(2024, 2, 1), Caixa, JurosAtivos, 500.00);
        lanca(QDate(2024, 3, 1), compras, Caixa, 6000.00);
        lanca(QDate(2024, 4, 1), Salarios, Caixa, 1000.00);
        lanca(QDate(2024, 4, 1), ValeTransporte, Caixa, 200.00);
        lanca(QDate(2024, 4, 1), Aluguel, Caixa, 300.00);
        lanca(QDate(2024, 9, 1), Provisao, Caixa, 100.00);
        // The stored inventory equals the default of pedido(): 1500 here in reais, 150000 there in
        // cents.
        sql("INSERT INTO inventario (codempresa, ano, unico, quantidade, valor) VALUES (?, 2024, "
            "TRUE, 1, 1500)",
            {Empresa});
    }
    PedidoDemonstrativo pedido(qint64 estoqueFinal = 150000) const
    {
        return {Empresa, &programa(), TipoPlano::Comum, estoqueFinal};
    }
    int receita = 0, compras = 0;
};

// The cost is 1.000,00 + 6.000,00 - 1.500,00 = 5.500,00, so the gross line is 10.500,00 - 5.500,00
// = 5.000,00. Taking off 1.200,00, 300,00 and 100,00 leaves the net 3.400,00.
TEST_P(Demonstrativos, LinhasDoAno)
{
    ano();
    const Demonstrativo d = MontaDemonstrativoResultado(db(), pedido(), 2024, 12);
    EXPECT_EQ(
        TextoLinhas(d.linhas),
        (QStringList{u"RECEITAS|1050000|N"_s, u"   JUROS ATIVOS|50000|"_s,
                     u"   RECEITA TESTE|1000000|"_s, u"CUSTOS||N"_s,
                     u"   CUSTO DAS MERCADORIAS VENDIDAS|-550000|"_s, u"||"_s,
                     u"LUCRO BRUTO|500000|N"_s, u"||"_s, u"DESPESAS||N"_s,
                     u"   DESPESAS ADMINISTRATIVAS||"_s, u"      DESPESAS COM PESSOAL|-120000|"_s,
                     u"      OUTRAS DESPESAS ADMINISTRATIVAS|-30000|"_s,
                     u"      DESPESAS COM VENDAS|0|"_s, u"      DESPESAS TRIBUTÁRIAS|0|"_s,
                     u"      DESPESAS FINANCEIRAS|0|"_s, u"DESPESAS NÃO OPERACIONAIS|0|"_s,
                     u"PROVISÕES|-10000|N"_s, u"||"_s, u"LUCRO LÍQUIDO|340000|N"_s}))
        << "the opening stock of 2023 in the cost, as the closing takes it; the transport "
           "allowance (4.2.1.3, a personnel cost of the chart) with the personnel";
    // The sign is the reverse of the net row's: a profit is a credit balance, hence negative.
    EXPECT_EQ(d.resultado, -340000);
    // Four rows fewer are visible, as many as there are rows above with an amount of exactly zero.
    EXPECT_EQ(d.visiveis().size(), d.linhas.size() - 4);
    // The request carries a zero closing stock, so the 1.500,00 can only come from the inventario
    // table.
    EXPECT_EQ(CalculaResultadoExercicio(db(), pedido(0), 2024), -340000)
        << "the year's result is the statement's net row, with the stored inventory";
}

// After the closing the cost row is the closing entry's amount, whatever the stock typed.
TEST_P(Demonstrativos, AnoEncerradoUsaOCustoEncerrado)
{
    ano();
    PedidoEncerramento p;
    p.empresa = Empresa;
    p.programa = &programa();
    p.data = p.dataProposta = QDate(2024, 12, 31);
    p.estoqueInicial = 100000;
    p.estoqueFinal = 150000;
    ASSERT_EQ(
        ExecutaEncerramento(db(), p, PlanejaEncerramento(db(), p), QDate(2025, 1, 2)).situacao,
        SituacaoEncerramento::Encerrado);
    // With the typed 9.999,00 the cost would be 1.000,00 + 6.000,00 - 9.999,00, a negative cost,
    // so the expected row shows that the typed stock was not used.
    const Demonstrativo d = MontaDemonstrativoResultado(db(), pedido(999900), 2024, 12);
    EXPECT_EQ(d.linhas[4].valor, -550000) << "opening stock 1.000,00 + 6.000,00 - 1.500,00";
    EXPECT_EQ(d.linhas[1].valor, 50000) << "closing entries stay out of the revenue rows";
}

TEST_P(Demonstrativos, PrejuizoEPeriodo)
{
    ano();
    // The extra rent turns the profit of 3.400,00 into a loss of 1.600,00, which changes the
    // caption of the last row as well as its sign.
    lanca(QDate(2024, 10, 1), Aluguel, Caixa, 5000.00);
    const Demonstrativo d = MontaDemonstrativoResultado(db(), pedido(), 2024, 12);
    EXPECT_EQ(d.linhas.last().legenda, u"PREJUÍZO LÍQUIDO"_s);
    EXPECT_EQ(d.linhas.last().valor, -160000);

    // Up to a date: the opening stock is the stock at the end of the year before.
    const Demonstrativo m = MontaDemonstrativoResultadoPeriodo(db(), pedido(), QDate(2024, 6, 30));
    EXPECT_EQ(m.linhas[4].valor, -(100000 + 600000 - 150000));
    // Both revenue entries are dated 1 February, so the full 10.500,00 is already there at the end
    // of the month.
    const Demonstrativo fev =
        MontaDemonstrativoResultadoPeriodo(db(), pedido(0), QDate(2024, 2, 29));
    EXPECT_EQ(fev.linhas[0].valor, 1050000);

    // 2022 precedes all the entries, so the two revenue rows are absent: 17 rows instead of 19,
    // with CUSTOS moved up to index 1.
    const Demonstrativo vazio = MontaDemonstrativoResultado(db(), pedido(), 2022, 12);
    ASSERT_EQ(vazio.linhas.size(), 17);
    EXPECT_EQ(vazio.linhas[1].legenda, u"CUSTOS"_s);
    EXPECT_EQ(vazio.linhas[16].legenda, u"LUCRO LÍQUIDO"_s);
    EXPECT_EQ(DemonstrativoVazio().size(), 20);
}

// Cash ends at 2.300,00 only if the 50,00 of the LP entry is left out. That entry's account still
// gets a row, at 0,00. Rent nets 300,00 + 10,00 - 310,00 to zero and also shows 0,00 on the credit
// side, and the September provision falls after the date.
TEST_P(Demonstrativos, BalanceteDaData)
{
    ano();
    lanca(QDate(2024, 5, 1), Descontos, Caixa, 50.00, OpcoesLancamento().lp());
    lanca(QDate(2024, 5, 2), Aluguel, Caixa, 10.00);
    lanca(QDate(2024, 5, 3), Caixa, Aluguel, 310.00);
    const Balancete b =
        MontaBalancete(db(), Empresa, programa(), TipoPlano::Comum, QDate(2024, 6, 30));
    QStringList linhas;
    for (const LinhaBalancete& l : b.linhas)
        linhas << (QStringList{l.conta, l.descricao} + l.celulas()).join(u'|');
    EXPECT_EQ(linhas, (QStringList{
                          u"1.1.1.1.1|CAIXA GERAL|2.300,00| | |1.000,00"_s,
                          u"1.1.4.1.1|ESTOQUE DE MERCADORIAS PARA REVENDA|1.000,00| |1.000,00| "_s,
                          u"3.3.1.1.1|JUROS ATIVOS| |500,00| | "_s,
                          u"3.3.1.1.2|DESCONTOS OBTIDOS| |0,00| | "_s,
                          u"3.3.1.1.50|RECEITA TESTE| |10.000,00| | "_s,
                          u"4.1.1.1.50|COMPRAS TESTE|6.000,00| | | "_s,
                          u"4.2.1.1.1|SALÁRIOS E ORDENADOS|1.000,00| | | "_s,
                          u"4.2.1.3.1|VALE-TRANSPORTE|200,00| | | "_s,
                          u"4.2.2.1.1|ALUGUÉIS DE IMÓVEIS| |0,00| | "_s,
                      }));
    EXPECT_EQ(b.debito, 1050000);
    EXPECT_EQ(b.credito, 1050000);
    EXPECT_EQ(b.debitoAnterior, 100000);
    EXPECT_EQ(b.creditoAnterior, 100000);
}

// No closing has run, so the year's result is not yet in equity: assets of 3.400,00 face only the
// 500,00 posted to the result account. The missing 2.900,00 is the revenue less the purchases and
// expenses posted.
TEST_P(Demonstrativos, LinhasDoBalanco)
{
    ano();
    lanca(QDate(2024, 3, 1), Caixa, Resultado, 500.00);
    const BalancoPatrimonial b = MontaBalanco(db(), Empresa, programa(), TipoPlano::Comum,
                                              QDate(2024, 12, 31), QDate(2023, 12, 31));
    ASSERT_FALSE(b.ativo.isEmpty());
    EXPECT_EQ(b.ativo.first().conta, u"ATIVO"_s);
    EXPECT_EQ(b.ativo.first().estilo, EstiloBalanco::Negrito);
    EXPECT_EQ(b.ativo.first().valor, u"3.400,00"_s) << "cash 2.400,00 and stock 1.000,00";
    EXPECT_EQ(b.ativo.first().valorAnterior, u"0,00"_s);
    EXPECT_TRUE(b.ativo.last().conta.isEmpty());
    // The flag makes the test fail if no row matches, since the checks inside the loop would then
    // never run.
    bool achou = false;
    for (const LinhaBalanco& l : b.passivo)
        if (l.conta.endsWith(u"LUCROS OU PREJUÍZOS ACUMULADOS"_s) &&
            l.estilo == EstiloBalanco::Conta) {
            achou = true;
            EXPECT_EQ(l.valor, u"---->  500,00"_s) << "a credit of the liability side";
            EXPECT_EQ(l.valorAnterior, u"---->  0,00"_s);
        }
    EXPECT_TRUE(achou);
    EXPECT_EQ(b.passivo.first().valor, u"500,00"_s);
}

INSTANCIA_MOTORES(Demonstrativos);

} // namespace
