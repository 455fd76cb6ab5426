/*
 * Checks the revenue summed from lancamentos between the start of a year and the end of the given
 * date's month, on each engine under test. The fixture fills plano with a few known accounts,
 * lanca() posts entries, and the tests compare the main sum, the 313 sum and their total.
 */
#include "core/banco/ExecutaSQL.h"
#include "core/empresa/ReceitaAno.h"
#include "core/programa/EstadoPrograma.h"
#include "tests/apoio/BancoTeste.h"

#include <QDate>
#include <gtest/gtest.h>
#include <memory>

namespace {

const int Empresa = 7;

// Revenue accounts 311 (3.1.1), 312 (3.1.2), 313 (3.1.3), a cost account 411 and an account
// 999 that plano lacks.
class ReceitaAno : public ::testing::TestWithParam<Motor> {
protected:
    // Account 999 is never inserted, so an entry that credits it finds no match in plano.
    void SetUp() override
    {
        banco_ = std::make_unique<BancoTeste>(GetParam());
        // The shipped older chart makes way for the fixture's accounts.
        ExecutaSQL(ConexaoBanco, QStringLiteral("DELETE FROM plano"));
        for (const auto& [codigo, n1, n2, n3] :
             {std::tuple{311, 3, 1, 1}, {312, 3, 1, 2}, {313, 3, 1, 3}, {411, 4, 1, 1}})
            ExecutaSQL(ConexaoBanco,
                       QStringLiteral("INSERT INTO plano (codigo, idNivel1, idNivel2, idNivel3) "
                                      "VALUES (?, ?, ?, ?)"),
                       {codigo, n1, n2, n3});
    }

    // Posts one entry: a credit to a revenue account raises the sum and a debit lowers it. Entries
    // are ordinary ones of company 7 unless a test says otherwise.
    void lanca(const QDate& data, int debito, int credito, double valor,
               const QVariant& encerramento = false, int empresa = Empresa)
    {
        ExecutaSQL(ConexaoBanco,
                   QStringLiteral("INSERT INTO lancamentos (codempresa, lancamento, codcdebito, "
                                  "codccredito, valor, encerramento) VALUES (?, ?, ?, ?, ?, ?)"),
                   {empresa, data, debito, credito, valor, encerramento});
    }

    std::unique_ptr<BancoTeste> banco_;
};

TEST_P(ReceitaAno, CreditosMenosDebitosDoAnoAteOFimDoMes)
{
    lanca(QDate(2024, 1, 1), 411, 311, 1000.0);
    lanca(QDate(2024, 2, 29), 411, 312, 500.0);       // last day of February
    lanca(QDate(2024, 2, 10), 312, 411, 200.0);       // a return lowers it
    lanca(QDate(2024, 3, 1), 411, 311, 7000.0);       // after the month
    lanca(QDate(2023, 12, 31), 411, 311, 9000.0);     // the year before
    lanca(QDate(2024, 1, 5), 411, 311, 8000.0, true); // closing entry
    // A typed null, stored as NULL: such an entry is left out just like a closing one.
    lanca(QDate(2024, 1, 5), 411, 311, 8000.0, QVariant(QMetaType::fromType<bool>())); // empty
    lanca(QDate(2024, 1, 5), 411, 999, 8000.0);           // not in plano
    lanca(QDate(2024, 1, 5), 411, 311, 8000.0, false, 8); // another company
    lanca(QDate(2024, 2, 3), 411, 313, 40.0);

    // Gives 1000 + 500 - 200 = 1300. The day doesn't matter: 1 February still takes in the entry
    // of the 29th.
    EXPECT_DOUBLE_EQ(SomaReceitaPrincipalAno(ConexaoBanco, Empresa, QDate(2024, 2, 1)), 1300.0);
    EXPECT_DOUBLE_EQ(SomaReceitaGrupo313Ano(ConexaoBanco, Empresa, QDate(2024, 2, 15)), 40.0);
    // The main sum and group 313 together: 1300 + 40.
    EXPECT_DOUBLE_EQ(ReceitaDoAno(ConexaoBanco, Empresa, QDate(2024, 2, 29)), 1340.0);
    // With a January date the February sale and return drop out, leaving 1000.
    EXPECT_DOUBLE_EQ(SomaReceitaPrincipalAno(ConexaoBanco, Empresa, QDate(2024, 1, 31)), 1000.0);
    EXPECT_DOUBLE_EQ(ReceitaDoAno(ConexaoBanco, Empresa, QDate(2022, 6, 1)), 0.0) << "no rows";
}

INSTANTIATE_TEST_SUITE_P(Motores, ReceitaAno, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
