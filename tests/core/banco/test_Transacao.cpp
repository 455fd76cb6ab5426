/*
 * Checks nested Transacao objects on each engine that MotoresDeTeste gives. The outer object is
 * the real transaction and the inner ones are savepoints in it; one that leaves its scope without
 * confirma undoes its own writes. A statement that fails blocks all further work until the level
 * it failed in is rolled back, and codigos, read after the outer scope ends, shows what was kept.
 */
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Transacao.h"
#include "tests/apoio/BancoTeste.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

class TransacaoAninhada : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        banco = std::make_unique<BancoTeste>(GetParam());
        // The primary key lets a test provoke a failure at will by repeating a code.
        ExecutaSQL(db(), "CREATE TABLE teste_transacao (Codigo INTEGER PRIMARY KEY)");
    }
    QSqlDatabase db() const { return banco->db(); }
    void insere(int codigo) const
    {
        ExecutaComando(db(), "INSERT INTO teste_transacao (Codigo) VALUES (?)", {codigo});
    }
    QList<int> codigos() const
    {
        QList<int> r;
        QSqlQuery q = ExecutaSQL(db(), "SELECT Codigo FROM teste_transacao ORDER BY Codigo");
        while (q.next())
            r << q.value(0).toInt();
        return r;
    }
    std::unique_ptr<BancoTeste> banco;
};

TEST_P(TransacaoAninhada, SavepointDesfazSoOQueEscreveuEAFalhaDentroDele)
{
    {
        Transacao t(db());
        insere(1);
        {
            Transacao interna(db());
            insere(2);
        } // left unconfirmed: only 2 undone
        try {
            Transacao interna(db());
            insere(3);
            // Row 3 was accepted, but the exception leaves the scope before any confirma, so it is
            // undone together with the failed insert.
            insere(1); // the primary key refuses it
            FAIL() << "the repeated key was accepted";
        } catch (const ErroBanco&) {
        }
        {
            Transacao interna(db());
            insere(4);
            interna.confirma();
        }
        t.confirma();
    }
    // Row 1 comes from the outer level and row 4 from the confirmed savepoint; 2 and 3 went with
    // theirs.
    EXPECT_EQ(codigos(), QList<int>({1, 4}));
}

TEST_P(TransacaoAninhada, FalhaNaoDesfeitaRecusaOResto)
{
    {
        Transacao t(db());
        insere(1);
        {
            Transacao interna(db());
            // A failure the caller catches and goes on from inside the savepoint.
            EXPECT_THROW(insere(1), ErroBanco);
            try {
                // Code 5 is free, so only the failure not yet undone can refuse it, on SQLite too,
                // whose engine alone would go on.
                insere(5);
                FAIL() << "a statement after the failure ran";
            } catch (const ErroBanco& e) {
                EXPECT_TRUE(e.descricao().contains("falha anterior"))
                    << e.descricao().toStdString();
                EXPECT_TRUE(e.descricao().contains("teste_transacao"));
            }
            EXPECT_THROW(interna.confirma(), ErroBanco);
        }
        insere(2); // the savepoint's rollback undid the failure
        // This failure happens at the outer level, where no savepoint can undo it, so a nested
        // transaction, a plain read and the commit are all refused after it.
        EXPECT_THROW(insere(2), ErroBanco);
        EXPECT_THROW(Transacao interna{db()}, ErroBanco);
        EXPECT_THROW(ValorSQL(db(), "SELECT COUNT(*) FROM teste_transacao"), ErroBanco);
        EXPECT_THROW(t.confirma(), ErroBanco);
    }
    EXPECT_EQ(codigos(), QList<int>()) << "the outer rollback ran";
    insere(7);
    EXPECT_EQ(codigos(), QList<int>({7})) << "the next transaction starts clean";
}

TEST_P(TransacaoAninhada, ConfirmaDepoisDeAbortoNoServidorFalha)
{
    {
        Transacao t(db());
        insere(1);
        // A statement that bypasses the layer: only the server knows of its failure.
        QSqlQuery q(db());
        // PostgreSQL answers the COMMIT of an aborted transaction with a rollback and no error, so
        // confirma has to notice by itself that nothing was stored.
        EXPECT_FALSE(q.exec("INSERT INTO teste_transacao (Codigo) VALUES (1)"));
        if (GetParam() == Motor::PostgreSQL)
            EXPECT_THROW(t.confirma(), ErroBanco);
        else
            t.confirma(); // SQLite refuses the statement alone
    }
    // Row 1 survives only on SQLite, where the failed statement leaves the rest of the transaction
    // intact.
    EXPECT_EQ(codigos(), GetParam() == Motor::PostgreSQL ? QList<int>() : QList<int>({1}));
}

INSTANTIATE_TEST_SUITE_P(Motores, TransacaoAninhada, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& i) { return NomeMotor(i.param).toStdString(); });

} // namespace
