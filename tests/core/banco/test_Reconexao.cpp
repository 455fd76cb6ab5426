/*
 * Restarts or stops a private PostgreSQL server under the program's global ConexaoBanco and checks
 * what its callers see. A read that meets the cut connection runs again and answers as usual,
 * while a write or a commit throws ErroConexaoPerdida and is left to the caller. Each test begins
 * with a server of its own and an empty teste_reconexao, and cuts the connection just before the
 * call under test, because that call is the one that finds it dead. The row counts read afterwards
 * tell what the server really kept.
 */
#include "core/banco/ExecutaSQL.h"
#include "core/banco/ExisteTabela.h"
#include "core/banco/LeituraDireta.h"
#include "core/banco/Reconexao.h"
#include "core/banco/Transacao.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/programa/EstadoPrograma.h"
#include "tests/apoio/ServidorProprio.h"

#include <gtest/gtest.h>

// The program's connection lives through a restart of its server.
namespace {

class Reconexao : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The skip returns from SetUp at once: servidor stays null and the test body, which
        // dereferences it, does not run.
        if (!ServidorProprio::disponivel())
            GTEST_SKIP() << "no PostgreSQL server programs, or PostgreSQL tests off";
        servidor = std::make_unique<ServidorProprio>();
        ExecutaSQL(ConexaoBanco, "CREATE TABLE teste_reconexao (Codigo INTEGER)");
    }

    int linhas() const
    {
        return ValorSQL(ConexaoBanco, "SELECT COUNT(*) FROM teste_reconexao").toInt();
    }

    // The same SQL text goes out at each call with only the bound value changed, so the call after
    // a restart also tries a statement prepared on the old connection.
    void insere(int codigo) const
    {
        ExecutaComando(ConexaoBanco, "INSERT INTO teste_reconexao (Codigo) VALUES (?)", {codigo});
    }

    std::unique_ptr<ServidorProprio> servidor;
};

TEST_F(Reconexao, LeituraRodaDeNovoEscritaEInformada)
{
    insere(1);
    servidor->reinicia();
    EXPECT_EQ(linhas(), 1) << "a read runs again on the new connection";
    EXPECT_TRUE(ExisteTabela(ConexaoBanco, "teste_reconexao"));

    // A restart is noticed only by the next statement, so the write needs a restart of its own;
    // the reads above have already used up the first.
    servidor->reinicia();
    try {
        insere(2);
        FAIL() << "a write cut by the restart is reported";
    } catch (const ErroConexaoPerdida& e) {
        // The error says that the connection is back although the write was not repeated, which is
        // why the next insert needs no step in between.
        EXPECT_TRUE(e.reconectada());
        EXPECT_TRUE(e.descricao().contains("foi perdida")) << e.descricao().toStdString();
        EXPECT_TRUE(
            e.descricao().contains(QStringLiteral("127.0.0.1, porta %1").arg(servidor->porta())));
    }
    insere(3);
    // Rows 1 and 3 are there. A write repeated silently would have stored row 2 as well and given
    // 3.
    EXPECT_EQ(linhas(), 2) << "the prepared statement of the write was prepared again";
}

TEST_F(Reconexao, TransacaoCortadaNaoGravaNadaEAProximaFunciona)
{
    {
        Transacao t(ConexaoBanco);
        insere(1);
        servidor->reinicia();
        EXPECT_THROW(insere(2), ErroConexaoPerdida);
        // A caller that goes on inside the cut transaction is refused to the end.
        EXPECT_THROW(insere(3), ErroConexaoPerdida);
        // The nested constructor itself throws, so no inner object exists that would try to undo a
        // savepoint on the new connection.
        EXPECT_THROW(Transacao interna(ConexaoBanco), ErroConexaoPerdida);
        EXPECT_THROW(t.confirma(), ErroConexaoPerdida);
    }
    // Row 1 went with the server's session and rows 2 and 3 were refused, so nothing is stored in
    // part.
    EXPECT_EQ(linhas(), 0);
    {
        Transacao t(ConexaoBanco);
        insere(4);
        servidor->reinicia();
        try {
            // No statement runs between the restart and this call, so it is the commit that meets
            // the lost connection and gets a message of its own.
            t.confirma();
            FAIL() << "the commit of a cut transaction succeeds";
        } catch (const ErroConexaoPerdida& e) {
            // The reply to a commit may be what was lost.
            EXPECT_TRUE(e.descricao().contains("pode ou não ter sido concluída"))
                << e.descricao().toStdString();
        }
    }
    EXPECT_EQ(linhas(), 0);
    {
        // The cut state ends with the transaction it belongs to: a new one on the same
        // ConexaoBanco works without any reset.
        Transacao t(ConexaoBanco);
        insere(5);
        insere(6);
        t.confirma();
    }
    EXPECT_EQ(linhas(), 2);
}

// A snapshot's read runs through a cursor read to its end: the program's sessions, first opened
// and made again, plan a cursor as the statement run whole (a join hashed, where a cursor planned
// for its first rows merges two index scans).
TEST_F(Reconexao, CursorPlanejadoComoOComandoInteiroTambemNaConexaoRefeita)
{
    ExecutaSQL(
        ConexaoBanco,
        "CREATE TABLE teste_plano_itens (Codigo INTEGER PRIMARY KEY, Valor DOUBLE PRECISION)");
    ExecutaSQL(ConexaoBanco,
               "CREATE TABLE teste_plano_notas (Codigo INTEGER PRIMARY KEY, Tipo VARCHAR(1))");
    ExecutaSQL(ConexaoBanco, "INSERT INTO teste_plano_itens SELECT g, g FROM "
                             "generate_series(1, 20000) g");
    ExecutaSQL(ConexaoBanco, "INSERT INTO teste_plano_notas SELECT g, 'E' FROM "
                             "generate_series(1, 20000) g");
    // Fresh statistics let the planner choose from the real 20000 rows of each table instead of
    // default guesses.
    ExecutaSQL(ConexaoBanco, "ANALYZE teste_plano_itens, teste_plano_notas");
    const QString leitura = "SELECT i.Valor, n.Tipo FROM teste_plano_itens i JOIN "
                            "teste_plano_notas n ON n.Codigo = i.Codigo";
    const auto plano = [](const QString& sql) {
        QStringList linhas;
        PercorreLeitura(ConexaoBanco, "EXPLAIN " + sql, {},
                        [&linhas](const LinhaLida& l) { linhas << l.texto(0); });
        return linhas.join(u'\n');
    };
    const auto confere = [&] {
        const QString inteiro = plano(leitura);
        // Checked first, since two equal plans prove nothing if both had become merge joins.
        EXPECT_TRUE(inteiro.contains("Hash Join")) << inteiro.toStdString();
        // EXPLAIN only plans the DECLARE and opens no cursor. The whole text is compared, cost
        // estimates included.
        EXPECT_EQ(plano("DECLARE quillon_leitura NO SCROLL CURSOR FOR " + leitura).toStdString(),
                  inteiro.toStdString());
    };
    confere();
    servidor->reinicia();
    SCOPED_TRACE("the connection made again");
    confere();
}

// The tries take their time: about fifteen seconds before the server is given up.
TEST_F(Reconexao, ServidorForaDoArNomeiaServidorEPortaEVoltaComEle)
{
    servidor->para();
    try {
        // The lost server must come out as an exception; an answer of false would read as a
        // missing table.
        ExisteTabela(ConexaoBanco, "teste_reconexao");
        FAIL() << "a catalogue that cannot be read answers";
    } catch (const ErroConexaoPerdida& e) {
        EXPECT_FALSE(e.reconectada());
        const QString texto = e.descricao();
        EXPECT_TRUE(texto.startsWith(
            QStringLiteral(
                "A conexão com o servidor do banco de dados 127.0.0.1, porta %1 foi perdida e não "
                "pôde ser restabelecida após 10 tentativas.")
                .arg(servidor->porta())))
            << texto.toStdString();
    }
    // Nobody asks for a new connection here: the next statement has to make it, even after the
    // earlier tries were given up.
    servidor->inicia();
    EXPECT_TRUE(ExisteTabela(ConexaoBanco, "teste_reconexao"));
    insere(1);
    EXPECT_EQ(linhas(), 1);
}

} // namespace
