#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/InsercaoEmBloco.h"
#include "core/banco/LeituraDireta.h"
#include "core/banco/LeituraPorCodigos.h"
#include "core/banco/Reconexao.h"
#include "core/banco/Transacao.h"
#include "core/programa/EstadoPrograma.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/apoio/ServidorProprio.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace {

class LeituraDireta : public ::testing::TestWithParam<Motor> {};

// Values whose text the engine prints in more than one form (a timestamp, decimals of a NUMERIC
// column, a wide integer, a negative, an exponent) read as numbers and dates the same way on
// both engines: a date by its first ten characters, an integer of a decimal by its whole part.
TEST_P(LeituraDireta, NumerosEDatasEmTodasAsFormas)
{
    BancoTeste banco(GetParam());
    QSqlDatabase db = banco.db();
    ExecutaSQL(db, "CREATE TABLE teste_leitura (Codigo INTEGER PRIMARY KEY, Momento TIMESTAMP, "
                   "Decimal NUMERIC(15,3), Grande BIGINT, Valor DOUBLE PRECISION)");
    struct Caso {
        QVariant momento, decimal, grande, valor;
        QDate data;
        qint64 inteiroDecimal, inteiroGrande, inteiroValor;
        double realDecimal, realValor;
    };
    const QList<Caso> casos = {
        {"2024-02-29 13:45:00", 100.125, qint64(12345678901), -2.75, QDate(2024, 2, 29), 100,
         12345678901, -2, 100.125, -2.75},
        {"1999-12-31 23:59:59", -0.5, qint64(-7), 1e20, QDate(1999, 12, 31), 0, -7, 0, -0.5, 1e20},
        {QVariant(), 3, qint64(0), 1.005, QDate(), 3, 0, 1, 3, 1.005},
    };
    for (int i = 0; i < casos.size(); ++i) {
        const Caso& c = casos[i];
        ExecutaSQL(db, "INSERT INTO teste_leitura VALUES (?, ?, ?, ?, ?)",
                   {i, c.momento, c.decimal, c.grande, c.valor});
    }
    int lidas = 0;
    PercorreLeitura(db, "SELECT Momento, Decimal, Grande, Valor FROM teste_leitura ORDER BY Codigo",
                    {}, [&](const LinhaLida& l) {
                        const Caso& c = casos[lidas++];
                        SCOPED_TRACE(lidas);
                        EXPECT_EQ(l.nula(0), c.momento.isNull());
                        EXPECT_EQ(l.data(0), c.data);
                        EXPECT_EQ(l.inteiro(1), c.inteiroDecimal);
                        EXPECT_EQ(l.real(1), c.realDecimal);
                        EXPECT_EQ(l.inteiro(2), c.inteiroGrande);
                        EXPECT_EQ(l.real(2), double(c.inteiroGrande));
                        EXPECT_EQ(l.real(3), c.realValor);
                        if (c.realValor < 1e18) {
                            EXPECT_EQ(l.inteiro(3), c.inteiroValor);
                        }
                    });
    EXPECT_EQ(lidas, casos.size());
}

// PostgreSQL's decimals read as the nearest double, as the full parser of their text reads them:
// short ones, the longest that still take the short way and the first that do not, tiny ones.
TEST_P(LeituraDireta, DecimaisComoOAnalisadorCompleto)
{
    if (GetParam() != Motor::PostgreSQL)
        GTEST_SKIP() << "SQLite hands its doubles as they are";
    BancoTeste banco(GetParam());
    const QList<QByteArray> textos = {"0.1",
                                      "-2.75",
                                      "1.005",
                                      "0.30000000000000004",
                                      "123456789012345",
                                      "1234567890123456",
                                      "99999999999999.9",
                                      "9007199254740993",
                                      "0.0000000000000000000001",
                                      "0.00000000000000000000001",
                                      "-0.000123456789012345",
                                      "3.14159265358979",
                                      "-0",
                                      "7",
                                      "1.5e10"};
    for (const QByteArray& t : textos) {
        SCOPED_TRACE(t.toStdString());
        int lidas = 0;
        PercorreLeitura(banco.db(), "SELECT CAST(? AS NUMERIC), CAST(? AS DOUBLE PRECISION)",
                        {QString::fromLatin1(t), QString::fromLatin1(t)}, [&](const LinhaLida& l) {
                            ++lidas;
                            EXPECT_EQ(l.real(0), t.toDouble());
                            EXPECT_EQ(l.real(1), t.toDouble());
                        });
        EXPECT_EQ(lidas, 1);
    }
}

// A table of the numbers 1 to n, in one statement.
void Numeros(QSqlDatabase db, int n)
{
    ExecutaSQL(db, "CREATE TABLE teste_numeros (Numero INTEGER, Texto VARCHAR(20))");
    ExecutaSQL(db,
               "INSERT INTO teste_numeros WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT "
               "i + 1 FROM s WHERE i < ?) SELECT i, 'n' || i FROM s",
               {n});
}

// Reads of every size around the blocks PostgreSQL's rows come in inside a snapshot (none, fewer
// than the first block, as many, one more, the first two blocks full, one more) give every row
// once, in order, in a snapshot, in a write transaction and outside any, twice in a row, and
// leave the connection ready for what follows: a write of the write transaction is kept.
TEST_P(LeituraDireta, CadaLinhaUmaVezEmLeiturasDeTodosOsTamanhos)
{
    BancoTeste banco(GetParam());
    QSqlDatabase db = banco.db();
    Numeros(db, 9001);
    const auto le = [&db](int ate) {
        int esperado = 1;
        PercorreLeitura(db,
                        "SELECT Numero, Texto FROM teste_numeros WHERE Numero BETWEEN 1 AND ? "
                        "ORDER BY Numero",
                        {ate}, [&](const LinhaLida& l) {
                            EXPECT_EQ(l.inteiro(0), esperado);
                            EXPECT_EQ(l.texto(1), QStringLiteral("n%1").arg(esperado));
                            ++esperado;
                        });
        EXPECT_EQ(esperado, ate + 1);
    };
    enum class Onde { Fora, Escrita, Instantaneo };
    for (const Onde onde : {Onde::Fora, Onde::Escrita, Onde::Instantaneo}) {
        for (const int ate : {0, 1, 999, 1000, 1001, 9000, 9001}) {
            SCOPED_TRACE(QStringLiteral("%1 linhas, %2").arg(ate).arg(int(onde)).toStdString());
            std::optional<Transacao> t;
            if (onde != Onde::Fora)
                t.emplace(db, onde == Onde::Instantaneo ? Transacao::Modo::Instantaneo
                                                        : Transacao::Modo::Escrita);
            le(ate);
            le(ate);
            if (onde != Onde::Instantaneo)
                ExecutaSQL(db, "INSERT INTO teste_numeros VALUES (?, 'depois')", {-ate});
            if (t)
                t->confirma();
        }
    }
    EXPECT_EQ(ValorSQL(db, "SELECT COUNT(*) FROM teste_numeros WHERE Texto = 'depois'").toInt(),
              14);
}

// A read by codes gives each row whose code was asked once, in as many reads as the codes need
// (none, one, several: 2,401 scattered codes, each asked twice, and codes no row holds), inside a
// snapshot and outside, and nothing without codes.
TEST_P(LeituraDireta, PorCodigosCadaLinhaPedidaUmaVez)
{
    BancoTeste banco(GetParam());
    QSqlDatabase db = banco.db();
    Numeros(db, 9001);
    const auto le = [&db](const std::vector<qint64>& codigos) {
        QList<qint64> lidos;
        PercorrePorCodigos(db, "SELECT n.Numero, n.Texto FROM teste_numeros n", "n.Numero", codigos,
                           [&](const LinhaLida& l) {
                               EXPECT_EQ(l.texto(1), QStringLiteral("n%1").arg(l.inteiro(0)));
                               lidos << l.inteiro(0);
                           });
        std::sort(lidos.begin(), lidos.end());
        return lidos;
    };
    std::vector<qint64> espalhados;
    QList<qint64> esperados;
    for (qint64 c = 9000; c >= 1; c -= 3) {
        espalhados.insert(espalhados.end(), {c, c});
        esperados.prepend(c);
    }
    espalhados.insert(espalhados.end(), {-5, 20000});
    for (const bool instantaneo : {false, true}) {
        SCOPED_TRACE(instantaneo);
        std::optional<Transacao> t;
        if (instantaneo)
            t.emplace(db, Transacao::Modo::Instantaneo);
        EXPECT_EQ(le({}), QList<qint64>());
        EXPECT_EQ(le({7}), QList<qint64>{7});
        EXPECT_EQ(le(espalhados), esperados);
        if (t)
            t->confirma();
    }
}

// Inside a snapshot, where PostgreSQL's rows come in blocks: a refusal of the engine after the
// caller had rows (a division by zero met late in the read) throws ErroBanco with the engine's
// description and fails the snapshot, as any refused statement does; a caller that gives up
// half-way leaves the snapshot whole, its next read gives every row. After either the connection
// reads and writes at once.
TEST_P(LeituraDireta, RecusaOuDesistenciaNoMeioDaLeituraDeixaAConexaoPronta)
{
    BancoTeste banco(GetParam());
    QSqlDatabase db = banco.db();
    Numeros(db, 20000);
    int lidas = 0;
    try {
        Transacao t(db, Transacao::Modo::Instantaneo);
        PercorreLeitura(db, "SELECT 1 / (Numero - 15000) FROM teste_numeros", {},
                        [&](const LinhaLida&) { ++lidas; });
        if (GetParam() == Motor::PostgreSQL)
            FAIL() << "a division by zero is refused";
    } catch (const ErroBanco& e) {
        EXPECT_TRUE(e.descricao().contains("division by zero")) << e.descricao().toStdString();
        EXPECT_GT(lidas, 1000);
    }
    {
        Transacao t(db, Transacao::Modo::Instantaneo);
        EXPECT_THROW(PercorreLeitura(db, "SELECT Numero FROM teste_numeros", {},
                                     [&](const LinhaLida& l) {
                                         if (l.inteiro(0) == 5000)
                                             throw std::runtime_error("desiste");
                                     }),
                     std::runtime_error);
        lidas = 0;
        PercorreLeitura(db, "SELECT Numero FROM teste_numeros", {},
                        [&](const LinhaLida&) { ++lidas; });
        EXPECT_EQ(lidas, 20000);
        t.confirma();
    }
    ExecutaSQL(db, "INSERT INTO teste_numeros VALUES (0, 'depois')");
    EXPECT_EQ(ValorSQL(db, "SELECT COUNT(*) FROM teste_numeros").toInt(), 20001);
}

// A read's statement kept for its text (SQLite) runs again with the values of each run, texts
// bound from values that are gone by then included; a read given up half-way holds no snapshot
// after it, so the connection's next read of the same text sees what another connection wrote
// meanwhile; and more texts read than the connection keeps leave each read whole.
TEST_P(LeituraDireta, LeituraRepetidaTomaSeusValoresESemInstantaneoDepois)
{
    BancoTeste banco(GetParam());
    QSqlDatabase db = banco.db();
    Numeros(db, 3000);
    const QString sql = "SELECT Numero FROM teste_numeros WHERE Numero <= ? OR Texto = ?";
    const auto conta = [&db, &sql](int ate, const QString& texto) {
        int lidas = 0;
        PercorreLeitura(db, sql, {ate, texto}, [&](const LinhaLida&) { ++lidas; });
        return lidas;
    };
    EXPECT_EQ(conta(5, QStringLiteral("n2000")), 6);
    EXPECT_EQ(conta(3, QString()), 3);
    EXPECT_EQ(conta(0, QStringLiteral("n%1").arg(2999)), 1);
    EXPECT_THROW(PercorreLeitura(db, sql, {3000, QString()},
                                 [](const LinhaLida& l) {
                                     if (l.inteiro(0) == 100)
                                         throw std::runtime_error("desiste");
                                 }),
                 std::runtime_error);
    QSqlDatabase outra = banco.outraConexao(QStringLiteral("leitura_repetida_outra"));
    ExecutaSQL(outra, "INSERT INTO teste_numeros VALUES (-1, 'outra')");
    EXPECT_EQ(conta(3000, QString()), 3001);
    for (int k = 1; k <= 40; ++k) {
        int lidas = 0;
        PercorreLeitura(
            db, QStringLiteral("SELECT Numero FROM teste_numeros WHERE Numero <= %1").arg(k), {},
            [&](const LinhaLida&) { ++lidas; });
        EXPECT_EQ(lidas, k + 1);
    }
    EXPECT_EQ(conta(5, QStringLiteral("outra")), 6);
    outra = QSqlDatabase();
    FechaConexao(QStringLiteral("leitura_repetida_outra"));
}

// A read walked row by row with a lookup and a write on the same connection between its rows
// (the other statements of a loop over a result) gives every one of its rows, more than a block
// of PostgreSQL's, in a snapshot and outside any.
TEST_P(LeituraDireta, OutrosComandosEntreAsLinhasNaoLevamLinhas)
{
    BancoTeste banco(GetParam());
    QSqlDatabase db = banco.db();
    Numeros(db, 2500);
    ExecutaSQL(db, "CREATE TABLE teste_marcas (Numero INTEGER)");
    for (const bool instantaneo : {false, true}) {
        SCOPED_TRACE(instantaneo);
        std::optional<Transacao> t;
        if (instantaneo)
            t.emplace(db, Transacao::Modo::Instantaneo);
        QSqlQuery q = ExecutaSQL(db, "SELECT Numero FROM teste_numeros ORDER BY Numero");
        qint64 soma = 0;
        int lidas = 0;
        while (q.next()) {
            ++lidas;
            soma += q.value(0).toLongLong();
            EXPECT_EQ(ValorSQL(db, "SELECT Texto FROM teste_numeros WHERE Numero = ?", {q.value(0)})
                          .toString(),
                      QStringLiteral("n%1").arg(lidas));
            if (!instantaneo && lidas % 500 == 0)
                ExecutaComando(db, "INSERT INTO teste_marcas VALUES (?)", {lidas});
        }
        EXPECT_EQ(lidas, 2500);
        EXPECT_EQ(soma, 2500 * 2501 / 2);
        if (t)
            t->confirma();
    }
    EXPECT_EQ(ValorSQL(db, "SELECT COUNT(*) FROM teste_marcas").toInt(), 5);
}

// A statement issued from inside a streamed read on the same connection runs nothing and throws
// at once, naming both statements, whatever door it takes (a read, a lookup, a write, a batch
// insert, a nested transaction, another streamed read), in a snapshot and outside any; the read
// ends there and the connection reads every row next. Another connection reads meanwhile.
TEST_P(LeituraDireta, ComandoDuranteALeituraRecusadoNomeandoOsDois)
{
    BancoTeste banco(GetParam());
    QSqlDatabase db = banco.db();
    QSqlDatabase outra = banco.outraConexao(QStringLiteral("outra_leitura"));
    Numeros(db, 1500);
    const QString leitura = QStringLiteral("SELECT Numero FROM teste_numeros ORDER BY Numero");
    const std::vector<std::pair<QString, std::function<void()>>> comandos = {
        {"SELECT COUNT(*) FROM teste_numeros",
         [&] { ExecutaSQL(db, "SELECT COUNT(*) FROM teste_numeros"); }},
        {"SELECT Texto FROM teste_numeros WHERE Numero = ?",
         [&] { ValorSQL(db, "SELECT Texto FROM teste_numeros WHERE Numero = ?", {1}); }},
        {"UPDATE teste_numeros SET Texto = ? WHERE Numero = ?",
         [&] {
             ExecutaComando(db, "UPDATE teste_numeros SET Texto = ? WHERE Numero = ?", {"x", 1});
         }},
        {"teste_numeros",
         [&] {
             InsereLinhas(db, "teste_numeros", {"Numero", "Texto"}, {{-1, "x"}});
         }},
        {"SAVEPOINT", [&] { Transacao dentro(db); }},
        {"SELECT Texto FROM teste_numeros",
         [&] {
             PercorreLeitura(db, "SELECT Texto FROM teste_numeros", {}, [](const LinhaLida&) {});
         }},
    };
    for (const bool instantaneo : {false, true}) {
        for (const auto& [texto, comando] : comandos) {
            SCOPED_TRACE((texto + (instantaneo ? " (instantâneo)" : "")).toStdString());
            std::optional<Transacao> t;
            if (instantaneo || texto == "SAVEPOINT")
                t.emplace(db,
                          instantaneo ? Transacao::Modo::Instantaneo : Transacao::Modo::Escrita);
            int lidas = 0;
            try {
                PercorreLeitura(db, leitura, {}, [&](const LinhaLida&) {
                    if (++lidas == 1200) {
                        EXPECT_EQ(ValorSQL(outra, "SELECT COUNT(*) FROM teste_numeros").toInt(),
                                  1500);
                        comando();
                    }
                });
                ADD_FAILURE() << "the statement ran during the read";
            } catch (const ErroBanco& e) {
                EXPECT_TRUE(e.descricao().contains(leitura)) << e.descricao().toStdString();
                EXPECT_TRUE(e.descricao().section(QStringLiteral("Comando: "), 1).contains(texto))
                    << e.descricao().toStdString();
            }
            EXPECT_EQ(lidas, 1200);
            t.reset();
            lidas = 0;
            PercorreLeitura(db, leitura, {}, [&](const LinhaLida&) { ++lidas; });
            EXPECT_EQ(lidas, 1500);
        }
    }
    EXPECT_EQ(ValorSQL(db, "SELECT COUNT(*) FROM teste_numeros WHERE Texto = 'x'").toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, LeituraDireta, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

// The server stopped while the caller forms the first rows of a long read inside a snapshot: the
// read ends with ErroConexaoPerdida, the connection made again, and the next read gives every row.
TEST(LeituraDiretaServidor, ServidorParadoNoMeioDaLeituraChegaComoConexaoPerdida)
{
    if (!ServidorProprio::disponivel())
        GTEST_SKIP() << "no PostgreSQL server programs, or PostgreSQL tests off";
    ServidorProprio servidor;
    Numeros(ConexaoBanco, 50000);
    int lidas = 0;
    try {
        Transacao instantaneo(ConexaoBanco, Transacao::Modo::Instantaneo);
        PercorreLeitura(ConexaoBanco, "SELECT Numero FROM teste_numeros", {},
                        [&](const LinhaLida&) {
                            if (++lidas == 1)
                                servidor.reinicia();
                        });
        FAIL() << "a read cut by the stop ends";
    } catch (const ErroConexaoPerdida& e) {
        EXPECT_TRUE(e.reconectada());
        EXPECT_TRUE(e.descricao().contains("foi perdida")) << e.descricao().toStdString();
        EXPECT_LT(lidas, 50000);
    }
    lidas = 0;
    PercorreLeitura(ConexaoBanco, "SELECT Numero FROM teste_numeros", {},
                    [&](const LinhaLida&) { ++lidas; });
    EXPECT_EQ(lidas, 50000);
}

} // namespace
