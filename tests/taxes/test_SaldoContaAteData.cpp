#include "ImpostosTeste.h"
#include "entries/nucleo/SaldoConta.h"

namespace {

class SaldoConta : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override { EmpresaSimples(db(), QDate(2020, 1, 1)); }
    QSqlDatabase db() const { return banco.db(); }

    BancoTeste banco{GetParam()};
};

} // namespace

// Both balance procedures give one value, closing entries included, the other regime left out.
TEST_P(SaldoConta, AsDuasFormasDaoOMesmoSaldo)
{
    constexpr int Caixa = 5;
    LancaSS(db(), QDate(2024, 1, 2), Caixa, 990001, 100);
    LancaSS(db(), QDate(2024, 2, 29), Caixa, 990002, 50);
    LancaSS(db(), QDate(2024, 3, 31), 990001, Caixa, 10); // a debit of the revenue account
    LancaSS(db(), QDate(2024, 4, 1), Caixa, 990001, 7);   // after the month
    LancaSS(db(), QDate(2023, 12, 31), Caixa, 990001, 9); // the year before
    LancaSS(db(), QDate(2024, 3, 31), Caixa, 990001, 1000, {}, true);
    LancaSS(db(), QDate(2024, 3, 5), Caixa, 990003, 20);
    ExecutaSQL(db(),
               QStringLiteral("UPDATE lancamentos SET LP = TRUE, SS = FALSE WHERE valor = 20"));

    for (const QDate& data : {QDate(2024, 1, 1), QDate(2024, 3, 31), QDate(2025, 1, 1)})
        for (int conta : {Caixa, 990001, 424242})
            EXPECT_DOUBLE_EQ(CalculaSaldoConta(data, conta), SaldoContaAteData(data, conta));
    EXPECT_DOUBLE_EQ(CalculaSaldoConta(QDate(2024, 3, 31), 990001), -1099.0);
}

INSTANTIATE_TEST_SUITE_P(Motores, SaldoConta, ::testing::ValuesIn(MotoresDeTeste()), NomeDoMotor);
