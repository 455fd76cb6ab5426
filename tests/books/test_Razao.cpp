/*
 * Checks which accounts the ledger lists and what rows it prints for one account, on each database
 * engine. The fixture creates the company and its accounts; a test then posts entries with Lanca
 * and compares the texts it reads back. Lanca takes the debit account before the credit account,
 * and balances count debits as positive, so the expected figures follow from the order of those
 * two arguments.
 */
#include "LivrosTeste.h"
#include "books/razao/RazaoConta.h"

namespace {

class RazaoMotores : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        EmpresaDosLivros(db());
        Conta(db(), 90001, {9, 1, 1, 1, 1}, QStringLiteral("SALDO SEM MOVIMENTO"));
        Conta(db(), 90002, {9, 1, 1, 1, 2}, QStringLiteral("SO NO ANO"));
        Conta(db(), 90003, {9, 1, 1, 1, 3}, QStringLiteral("ZERADA"));
        Conta(db(), 90004, {9, 1, 1, 1, 4}, QStringLiteral("SO OUTRO REGIME"));
        Conta(db(), 90005, {2, 4, 5, 1, 1}, QStringLiteral("RESULTADO"));
        Conta(db(), 90006, {2, 4, 5, 1, 10}, QStringLiteral("VIZINHA"));
        // The last argument puts this account under company 999, so the company condition in
        // Contas leaves it out in spite of its entry on 10/06.
        Conta(db(), 90007, {9, 1, 1, 1, 7}, QStringLiteral("OUTRA EMPRESA"), 999);
    }
    QSqlDatabase db() const { return banco.db(); }
    // Company, regime and June 2024 are fixed here, so two calls can differ only by the movement
    // rule or by entries posted in between. The condition's ? is bound to 901; accounts stored
    // under company 0 pass as well.
    QStringList Contas(MovimentoRazao m)
    {
        QStringList textos;
        for (const ContaRazao& c : ContasDoRazao(
                 db(), 901, QStringLiteral("SS"),
                 {QStringLiteral("p.SS = TRUE AND (p.codempresa = ? OR p.codempresa = 0)"), {901}},
                 QDate(2024, 6, 1), QDate(2024, 6, 30), m))
            textos << c.texto;
        return textos;
    }
    BancoTeste banco{GetParam()};
};

} // namespace

TEST_P(RazaoMotores, ContasPorSaldoOuMovimento)
{
    // These four leave 90001 at 10 - 0.1 - 0.2 + 0.3 = 10, and 90003 at the same amount negative,
    // all before the period.
    Lanca(db(), QDate(2023, 5, 1), 90001, 90003, 10);
    Lanca(db(), QDate(2023, 5, 2), 90003, 90001, 0.1);
    Lanca(db(), QDate(2023, 5, 3), 90003, 90001, 0.2);
    Lanca(db(), QDate(2023, 5, 4), 90001, 90003, 0.3);
    Lanca(db(), QDate(2024, 2, 1), 90002, 90002, 5); // in the year, outside the period
    // A zero amount under LP still counts as movement: 90004 enters the SS list with no balance at
    // all.
    Lanca(db(), QDate(2024, 6, 10), 90004, 90002, 0, QStringLiteral("H"), {}, {},
          QStringLiteral("LP"));
    Lanca(db(), QDate(2024, 6, 10), 90007, 90002, 1, QStringLiteral("H"), {}, {},
          QStringLiteral("SS"), 999);
    // 90003 ends at -10 + 0.1 + 0.2 - 0.3 = -10: cents sum exactly, so a zero would be zero.
    EXPECT_EQ(Contas(MovimentoRazao::NoPeriodo),
              QStringList({"9.1.1.1.1 - SALDO SEM MOVIMENTO", "9.1.1.1.2 - SO NO ANO",
                           "9.1.1.1.3 - ZERADA", "9.1.1.1.4 - SO OUTRO REGIME"}));
    // The two entries take 90003 from -10 to 0 and 90001 from 10 to 0, so both leave the list
    // together.
    Lanca(db(), QDate(2023, 5, 5), 90003, 90001, 9.7);
    Lanca(db(), QDate(2023, 5, 6), 90003, 90001, 0.3);
    // Balance 0,00 after many fractions: left out unless it moves.
    EXPECT_EQ(Contas(MovimentoRazao::NoPeriodo),
              QStringList({"9.1.1.1.2 - SO NO ANO", "9.1.1.1.4 - SO OUTRO REGIME"}));

    // Two accounts that moved in the final date's year, before the period, and end at zero:
    // the numbered ledger (year rule) lists them, the ledger of the period does not; the year
    // before does not count.
    Lanca(db(), QDate(2024, 2, 1), 90006, 90005, 5);
    Lanca(db(), QDate(2024, 3, 1), 90005, 90006, 5);
    EXPECT_EQ(Contas(MovimentoRazao::NoPeriodo),
              QStringList({"9.1.1.1.2 - SO NO ANO", "9.1.1.1.4 - SO OUTRO REGIME"}));
    EXPECT_EQ(Contas(MovimentoRazao::NoAno),
              QStringList({"2.4.5.1.1 - RESULTADO", "2.4.5.1.10 - VIZINHA", "9.1.1.1.2 - SO NO ANO",
                           "9.1.1.1.4 - SO OUTRO REGIME"}));
}

TEST_P(RazaoMotores, LinhasSaldoEHistoricoDeEncerramento)
{
    // Posted the day before the period, so it shows only in the opening balance: -100 for 90005,
    // which it credits, and 100 for 90006.
    Lanca(db(), QDate(2024, 5, 31), 90006, 90005, 100);
    Lanca(db(), QDate(2024, 6, 1), 90005, 90006, 250, QStringLiteral("SALDO DA CONTA: X"),
          QStringLiteral("FORN"), QStringLiteral("7"));
    Lanca(db(), QDate(2024, 6, 2), 90006, 90006, 3);
    // The classification given here, not the one in the chart, decides how a closing history
    // prints: 90006 is 2.4.5.1.10 in the chart, but passed as 2.4.5.2.1 it has its text changed.
    const ContaRazao resultado{90005, QStringLiteral("2.4.5.1.1"), {}};
    const ContaRazao vizinha{90006, QStringLiteral("2.4.5.2.1"), {}};
    const LinhasLivro r = LinhasRazao(db(), 901, QStringLiteral("SS"), resultado, QDate(2024, 6, 1),
                                      QDate(2024, 6, 30), HistoricoEncerramento::Substitui);
    ASSERT_EQ(r.size(), 2);
    // The opening row is dated the day before the period. From -100,00 the debit of 250,00 leads
    // to 150,00 in the next row.
    EXPECT_EQ(r[0].celulas,
              QStringList({"31/05/2024", "SALDO ANTERIOR", " ", " ", " ", "-100,00"}));
    EXPECT_EQ(r[1].celulas,
              QStringList({"01/06/2024", "SALDO DA CONTA: X FORN", "7 ", "250,00", " ", "150,00"}));
    // Seen from the other account the same entry is a credit: 100 - 250 = -150, and the debit of 3
    // then gives -147.
    const LinhasLivro v = LinhasRazao(db(), 901, QStringLiteral("SS"), vizinha, QDate(2024, 6, 1),
                                      QDate(2024, 6, 30), HistoricoEncerramento::Substitui);
    ASSERT_EQ(v.size(), 3);
    EXPECT_EQ(v[1].celulas[1],
              QStringLiteral("Transf. p/ Apuração do Resultado do Exercício FORN"));
    EXPECT_EQ(v[1].celulas[4], QStringLiteral("250,00"));
    EXPECT_EQ(v[1].celulas[5], QStringLiteral("-150,00"));
    // An entry on both sides of the account counts once, as a debit.
    EXPECT_EQ(v[2].celulas[3], QStringLiteral("3,00"));
    EXPECT_EQ(v[2].celulas[5], QStringLiteral("-147,00"));
    // Marca keeps the original history and puts its mark before the complement FORN, while
    // Substitui drops the original.
    EXPECT_EQ(LinhasRazao(db(), 901, QStringLiteral("SS"), vizinha, QDate(2024, 6, 1),
                          QDate(2024, 6, 30), HistoricoEncerramento::Marca)[1]
                  .celulas[1],
              QStringLiteral("SALDO DA CONTA: X >> Para ARE FORN"));
    // An account numbered after the result account (2.4.5.1.10) keeps the history too.
    const ContaRazao seguinte{90006, QStringLiteral("2.4.5.1.10"), {}};
    EXPECT_EQ(LinhasRazao(db(), 901, QStringLiteral("SS"), seguinte, QDate(2024, 6, 1),
                          QDate(2024, 6, 30), HistoricoEncerramento::Marca)[1]
                  .celulas[1],
              QStringLiteral("SALDO DA CONTA: X FORN"));
}

// The engine's name ends the test's name, and GoogleTest needs such names to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Motores, RazaoMotores, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });
