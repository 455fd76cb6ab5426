/*
 * Database failures must reach the user as a Portuguese sentence naming the operation and the
 * table, followed by a blank line and the engine's own text. Some tests provoke real errors on
 * each engine and catch the ErroBanco thrown; others hand DescricaoErroSQL a statement and an
 * engine message directly, which covers wordings that are hard to provoke. Transactions are
 * checked at both ends, when they begin and when they are confirmed.
 */
#include "core/banco/Conexao.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Transacao.h"
#include "tests/apoio/AvisosSQL.h"
#include "tests/apoio/BancoTeste.h"

#include <gtest/gtest.h>

namespace {

class ErroSQL : public ::testing::TestWithParam<Motor> {
protected:
    BancoTeste banco{GetParam()};
};

// A statement on a table the database lacks names in Portuguese what failed, then the engine.
TEST_P(ErroSQL, NomeiaEmPortuguesOQueFalhouEDepoisOTextoDoMotor)
{
    struct Caso {
        const char* sql;
        const char* inicio;
    };
    // The verb of the statement picks the sentence, whatever its case, as the lower-case insert
    // shows. CREATE INDEX has no sentence of its own and gets the general one, without a table.
    // The engine must still blame Sumida in the first case, so TOP 50 may not be what stops it.
    const Caso casos[] = {
        {"SELECT TOP 50 a FROM Sumida WHERE b = ?",
         "Não foi possível ler a tabela Sumida do banco de dados."},
        {"insert into Sumida (a) values (?)",
         "Não foi possível gravar na tabela Sumida do banco de dados."},
        {"UPDATE Sumida SET a = ?", "Não foi possível alterar a tabela Sumida do banco de dados."},
        {"DELETE FROM Sumida WHERE a = ?",
         "Não foi possível excluir da tabela Sumida do banco de dados."},
        {"CREATE INDEX ix ON Sumida (a)",
         "Não foi possível executar a operação no banco de dados."},
    };
    for (const Caso& c : casos) {
        const QString sql = QString::fromUtf8(c.sql);
        // A value is bound only where the statement has a placeholder; CREATE INDEX has none.
        const QVariantList valores = sql.contains(u'?') ? QVariantList{1} : QVariantList{};
        // Both ways of running a statement, ExecutaSQL and ExecutaComando, must describe the same
        // failure alike.
        for (const bool repetido : {false, true}) {
            try {
                if (repetido)
                    ExecutaComando(banco.db(), sql, valores);
                else
                    ExecutaSQL(banco.db(), sql, valores);
                ADD_FAILURE() << c.sql << ": no error";
            } catch (const ErroBanco& e) {
                // Part 0 is the Portuguese sentence and part 1 the engine's text. value() gives an
                // empty string for a missing part, so a description without the blank line fails
                // the comparison instead of reading past the list.
                const QStringList partes = e.descricao().split(QStringLiteral("\n\n"));
                EXPECT_EQ(partes.value(0).toStdString(), c.inicio) << c.sql;
                // PostgreSQL folds unquoted names to lower case and reports sumida, hence the
                // comparison without case.
                EXPECT_TRUE(partes.value(1).contains(QStringLiteral("sumida"), Qt::CaseInsensitive))
                    << e.descricao().toStdString();
            }
        }
    }
}

// A read of several tables names the one the engine blames, not the first of the statement;
// when the engine blames none, it names all it reads.
TEST_P(ErroSQL, LeituraDeVariasTabelasNomeiaADaFalha)
{
    try {
        ExecutaSQL(banco.db(),
                   QStringLiteral("SELECT e.codigo FROM empresas e JOIN Sumida s ON "
                                  "s.codempresa = e.codigo WHERE e.codigo = ?"),
                   {30});
        ADD_FAILURE() << "no error";
    } catch (const ErroBanco& e) {
        EXPECT_EQ(e.descricao().split(QStringLiteral("\n\n")).value(0).toStdString(),
                  "Não foi possível ler a tabela Sumida do banco de dados.");
    }
    const QString leitura = QStringLiteral(
        "SELECT i.Linha FROM CLFNFItens i INNER JOIN CLFNotasFiscais n ON n.CdDoc = i.CdDoc");
    // The message says clfnotasfiscais, but the sentence must spell the table as the statement
    // does. It is also the second table read, so taking the first one would give CLFNFItens.
    EXPECT_EQ(
        DescricaoErroSQL(leitura, QStringLiteral("ERROR:  permission denied for table "
                                                 "clfnotasfiscais\n(42501) QPSQL: Unable to create "
                                                 "query"))
            .split(QStringLiteral("\n\n"))
            .value(0)
            .toStdString(),
        "Não foi possível ler a tabela CLFNotasFiscais do banco de dados.");
    // The engine blaming the statement's alias names the table it stands for.
    for (const char* apelido : {"i", "I"})
        EXPECT_EQ(DescricaoErroSQL(leitura, QStringLiteral("ERROR:  missing FROM-clause entry for "
                                                           "table \"%1\"")
                                                .arg(QLatin1String(apelido)))
                      .split(QStringLiteral("\n\n"))
                      .value(0)
                      .toStdString(),
                  "Não foi possível ler a tabela CLFNFItens do banco de dados.");
    // Here the alias comes after AS and the first table has none: x has to lead to socios, not to
    // empresas.
    EXPECT_EQ(
        DescricaoErroSQL(QStringLiteral("SELECT x.a FROM empresas JOIN socios AS x ON x.b = 1"),
                         QStringLiteral("permission denied for table x"))
            .split(QStringLiteral("\n\n"))
            .value(0)
            .toStdString(),
        "Não foi possível ler a tabela socios do banco de dados.");
    // The message names a column and no table, so both tables are listed in the order of the
    // statement, although the column carries the alias i. The whole text is compared, blank line
    // included.
    EXPECT_EQ(DescricaoErroSQL(leitura, QStringLiteral("no such column: i.Linha")).toStdString(),
              "Não foi possível ler as tabelas CLFNFItens, CLFNotasFiscais do banco de "
              "dados.\n\nno such column: i.Linha");
}

// A transaction that cannot begin or be confirmed says so in Portuguese, then the engine's text.
TEST_P(ErroSQL, TransacaoNomeiaOInicioEAConfirmacaoQueFalharam)
{
    const auto primeiraParte = [](const ErroBanco& e) {
        return e.descricao().split(QStringLiteral("\n\n")).value(0).toStdString();
    };
    // A second connection, so that closing it or failing its commit leaves the fixture's own
    // alone.
    QSqlDatabase outra = banco.outraConexao(QStringLiteral("transacao_perdida"));
    if (banco.motor() == Motor::PostgreSQL) {
        // The layer opens a closed server connection again, so the server refuses the commit
        // instead: a deferred unique rule is checked only then.
        ExecutaSQL(outra, QStringLiteral("CREATE TEMP TABLE adiada (n INTEGER UNIQUE DEFERRABLE "
                                         "INITIALLY DEFERRED)"));
        try {
            Transacao t(outra);
            // Both rows go in without an error, as the rule is deferred; a rule checked at once
            // would fail here, with the sentence for an INSERT, and never reach confirma.
            ExecutaSQL(outra, QStringLiteral("INSERT INTO adiada VALUES (1), (1)"));
            t.confirma();
            ADD_FAILURE() << "confirmed against a unique rule";
        } catch (const ErroBanco& e) {
            EXPECT_EQ(primeiraParte(e),
                      "Não foi possível confirmar a transação no banco de dados.");
        }
    } else {
        // Qt warns of each statement on the closed connection.
        const AvisoSQLEsperado fechada(QStringLiteral("QSqlQuery::exec: database not open"));
        outra.close();
        try {
            Transacao t(outra);
            ADD_FAILURE() << "began on a closed connection";
        } catch (const ErroBanco& e) {
            EXPECT_EQ(primeiraParte(e), "Não foi possível iniciar a transação no banco de dados.");
        }
        // Open again so that the next transaction can begin; it is closed only afterwards, which
        // leaves the confirmation as the step that fails.
        outra.open();
        try {
            Transacao t(outra);
            outra.close();
            t.confirma();
            ADD_FAILURE() << "confirmed on a closed connection";
        } catch (const ErroBanco& e) {
            EXPECT_EQ(primeiraParte(e),
                      "Não foi possível confirmar a transação no banco de dados.");
        }
    }
    EXPECT_EQ(DescricaoErroSQL(QStringLiteral("PRAGMA journal_mode=WAL"),
                               QStringLiteral("database is locked"))
                  .toStdString(),
              "Não foi possível configurar o banco de dados (journal_mode).\n\ndatabase is locked");
}

INSTANTIATE_TEST_SUITE_P(Motores, ErroSQL, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& i) { return NomeMotor(i.param).toStdString(); });

} // namespace
