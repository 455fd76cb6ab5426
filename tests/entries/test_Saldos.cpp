/*
 * Checks account balances, opening balances and instalment sums, with amounts compared in whole
 * cents. The database tests write entries and read totals back on each engine, while the sum
 * checks run on plain values.
 */
#include "ApoioLancamentos.h"
#include "entries/nucleo/Exercicio.h"
#include "entries/nucleo/Parcelas.h"
#include "entries/nucleo/SaldoConta.h"
#include "entries/nucleo/SaldosIniciais.h"

using namespace Qt::StringLiterals;

namespace {

class Saldos_ : public LancamentosTeste {};

TEST_P(Saldos_, SaldoAteADataEmCentavosDoProgramaEDaEmpresa)
{
    lancamento(QDate(2024, 1, 10), 5, 30, 0.1);
    lancamento(QDate(2024, 1, 11), 5, 30, 0.2);
    lancamento(QDate(2024, 1, 12), 30, 5, 0.3);
    lancamento(QDate(2024, 1, 13), 5, 5, 7); // both sides: once, as debit
    lancamento(QDate(2024, 1, 20), 5, 30, 1000);
    lancamento(QDate(2024, 1, 10), 5, 30, 50, OutraEmpresa);
    sql("INSERT INTO lancamentos (codempresa, lancamento, codcdebito, codccredito, valor, SS, LP) "
        "VALUES (?, ?, 5, 30, 99, FALSE, TRUE)",
        {Empresa, QDate(2024, 1, 10)});

    // The balance is debits less credits up to and including the date: 10 + 20 - 30 = 0 cents.
    // Summed as doubles, 0.1 + 0.2 - 0.3 would leave a tiny remainder.
    EXPECT_EQ(SaldoContaAteDataCentavos(db(), Empresa, u"SS"_s, QDate(2024, 1, 12), 5), 0);
    EXPECT_EQ(SaldoContaAteDataCentavos(db(), Empresa, u"SS"_s, QDate(2024, 1, 13), 5), 700);
    EXPECT_EQ(SaldoContaAteDataCentavos(db(), Empresa, u"SS"_s, QDate(2024, 1, 19), 30), 0);
    EXPECT_EQ(SaldoContaAteDataCentavos(db(), Empresa, u"SS"_s, QDate(2024, 1, 20), 30), -100000);
    EXPECT_EQ(SaldoContaAteDataCentavos(db(), Empresa, u"LP"_s, QDate(2024, 1, 20), 5), 9900);
    EXPECT_EQ(SaldoContaAteDataCentavos(db(), Empresa, u"SS"_s, QDate(2023, 1, 1), 5), 0);
}

TEST_P(Saldos_, SaldosIniciaisContraA445NumaSoGravacao)
{
    // Each balance becomes one entry against account 445: a positive one debits its account, a
    // negative one credits it with the amount made positive.
    const QList<SaldoInicial> saldos = {{5, 1000}, {30, -1000}};
    ASSERT_TRUE(SaldosSomamZero(saldos));
    GravaSaldosIniciais(db(), Empresa, u"SS"_s, QDate(2024, 1, 1), saldos);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM lancamentos WHERE codcdebito = 5 AND codccredito = 445 "
                    "AND valor = 1000 AND historico = 'Saldo da conta' AND cfop = '0000' AND "
                    "SS = TRUE AND dateSaida = lancamento")
                  .toInt(),
              1);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM lancamentos WHERE codcdebito = 445 AND codccredito = 30 "
                    "AND valor = 1000")
                  .toInt(),
              1);
}

// The save itself refuses a closed year, whoever calls it, and writes nothing.
TEST_P(Saldos_, SaldosIniciaisRecusamAnoEncerrado)
{
    sql("INSERT INTO encerramentos (codempresa, periodo, data, acpv, ecr) VALUES (?, ?, ?, TRUE, "
        "TRUE)",
        {Empresa, QDate(2024, 12, 31), QDate(2025, 1, 10)});
    const QList<SaldoInicial> saldos = {{5, 1000}, {30, -1000}};
    EXPECT_THROW(GravaSaldosIniciais(db(), Empresa, u"SS"_s, QDate(2024, 1, 1), saldos),
                 ErroExercicioEncerrado);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM lancamentos").toInt(), 0);
    // Only 2024 is closed, so the same balances dated 2025 are written, one entry each.
    GravaSaldosIniciais(db(), Empresa, u"SS"_s, QDate(2025, 1, 1), saldos);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM lancamentos").toInt(), 2);
}

// A plain TEST, since these functions need no database and so no engine.
TEST(SomasEmCentavos, SaldosEParcelas)
{
    EXPECT_TRUE(SaldosSomamZero({{1, 0.1}, {2, 0.2}, {3, -0.3}}));
    EXPECT_FALSE(SaldosSomamZero({{1, 0.01}}));
    // Fills in only the eighth member, the instalment's value, and leaves the rest zero or empty.
    auto parcelas = [](std::initializer_list<double> valores) {
        QList<Parcela> p;
        for (double v : valores)
            p << Parcela{0, 0, {}, {}, {}, 0, {}, v, {}};
        return p;
    };
    // In cents, 3333 + 3333 + 3334 = 10000, an exact match with the total.
    EXPECT_TRUE(SomaDasParcelasConfere(parcelas({33.33, 33.33, 33.34}), 100));
    EXPECT_TRUE(SomaDasParcelasConfere(parcelas({10.10, 20.20}), 30.30));
    EXPECT_FALSE(SomaDasParcelasConfere(parcelas({40, 50}), 100));
    // The instalment comes first and the total second; 30 cents against 30 is equal, which does
    // not count as above.
    EXPECT_FALSE(ParcelaAcimaDoTotal(0.3, 0.1 + 0.2));
    EXPECT_TRUE(ParcelaAcimaDoTotal(150, 100));
}

INSTANCIA_MOTORES(Saldos_);

} // namespace
