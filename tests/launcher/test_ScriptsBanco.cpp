/*
 * Applies dated SQL scripts to a test database on each engine and checks which entries ran, which
 * dates were recorded in Atualizacoes and what stopped a run. A script is a list of entries
 * separated by a bar, each a dd/MM/yyyy date followed directly by one command. LeScript splits the
 * text, and AplicaScript runs the entries whose dates are still new, returning the number applied
 * and a failure text. The last tests run one script from two connections on separate threads,
 * where a date's entries must become visible together and be applied once.
 */
#include "core/banco/ExecutaSQL.h"
#include "launcher/ScriptsBanco.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/apoio/DoisPCs.h"

#include <QDate>
#include <barrier>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace launcher;

class ScriptsBanco : public ::testing::TestWithParam<Motor> {};

QString Descricao(QSqlDatabase db, int codigo)
{
    return ValorSQL(db, QStringLiteral("SELECT descricao FROM cfop WHERE codigo = ?"), {codigo})
        .toString();
}

// Counts dates, not entries: two entries of one day add a single row.
int DatasRegistradas(QSqlDatabase db)
{
    return ValorSQL(db, QStringLiteral("SELECT COUNT(*) FROM Atualizacoes")).toInt();
}

// A script entry of that date inserting the closing row of that code in company 99.
QString EntradaEncerramento(const QDate& data, int codigo)
{
    // The date touches the command, as LeScript expects, and the closing bar lets several results
    // be joined into one script.
    return data.toString(QStringLiteral("dd/MM/yyyy")) +
           QStringLiteral("INSERT INTO encerramentos (codigo, codempresa) VALUES (%1, 99)|")
               .arg(codigo);
}

TEST_P(ScriptsBanco, EntradasNovasUmaVezComSuaData)
{
    BancoTeste banco(GetParam());
    // Three entries on two dates. The doubled quote must reach the table as one, and the last
    // command's closing semicolon is accepted.
    const QString script = QStringLiteral(
        "01/02/2024INSERT INTO cfop (codigo, descricao) VALUES (9991, 'PRIMEIRA')|"
        "02/02/2024UPDATE cfop SET descricao = 'O''BRIEN', NUso = 2 WHERE codigo = 9991|"
        "02/02/2024INSERT INTO cfop (codigo, descricao) VALUES (9992, 'MESMO DIA');|");
    ResultadoScript r = AplicaScript(banco.db(), script);
    EXPECT_EQ(r.falha, QString());
    EXPECT_EQ(r.aplicadas, 3);
    EXPECT_EQ(Descricao(banco.db(), 9991), QStringLiteral("O'BRIEN"));
    EXPECT_EQ(Descricao(banco.db(), 9992), QStringLiteral("MESMO DIA"));
    EXPECT_EQ(DatasRegistradas(banco.db()), 2);

    // A second run, and an older entry of another script, run nothing.
    r = AplicaScript(banco.db(), script + QStringLiteral("02/02/2024DELETE FROM cfop WHERE "
                                                         "codigo = 9991|15/01/2024DELETE FROM "
                                                         "cfop WHERE codigo = 9992"));
    // The added DELETE of 02/02/2024 is skipped as well: once a date is recorded, further entries
    // under it count as done. Skipping is not a failure, so falha stays empty.
    EXPECT_EQ(r.aplicadas, 0);
    EXPECT_EQ(r.falha, QString());
    EXPECT_EQ(Descricao(banco.db(), 9992), QStringLiteral("MESMO DIA"));
}

// The bad entry sits between two good ones. The one before it stays applied and recorded, and the
// one after it must not run.
TEST_P(ScriptsBanco, EntradaRecusadaOuQueFalhaParaORodada)
{
    struct Caso {
        const char* nome;
        const char* entrada;
    };
    // The repeated key is a well-formed command that the database itself rejects, because the
    // script's first entry has already inserted 9991.
    const Caso casos[] = {
        {"DDL", "03/02/2024DROP TABLE cfop"},
        {"dois comandos", "03/02/2024DELETE FROM cfop WHERE codigo = 9991; DROP TABLE cfop"},
        {"tabela fora do esquema", "03/02/2024DELETE FROM pg_user"},
        {"tabela do sistema", "03/02/2024DELETE FROM Atualizacoes"},
        {"coluna desconhecida", "03/02/2024UPDATE cfop SET nada = 1"},
        {"chave repetida", "03/02/2024INSERT INTO cfop (codigo, descricao) VALUES (9991, 'X')"},
        {"sem data", "INSERT INTO cfop (codigo) VALUES (9993)"},
    };
    for (const Caso& c : casos) {
        // Each case needs its own database: with 01/02/2024 already recorded, the first entry
        // would be skipped.
        BancoTeste banco(GetParam());
        const QString script =
            QStringLiteral("01/02/2024INSERT INTO cfop (codigo, descricao) VALUES (9991, 'A')|") +
            QString::fromUtf8(c.entrada) +
            QStringLiteral("|04/02/2024INSERT INTO cfop (codigo) VALUES (9994)");
        const ResultadoScript r = AplicaScript(banco.db(), script);
        EXPECT_FALSE(r.falha.isEmpty()) << c.nome;
        EXPECT_EQ(Descricao(banco.db(), 9994), QString()) << c.nome;
        // One row means that only 9991 is there. It also shows that in "dois comandos" the DELETE
        // before the semicolon did not run. An entry without a date stops the whole script before
        // its first command, hence 0.
        EXPECT_EQ(ValorSQL(banco.db(), QStringLiteral("SELECT COUNT(*) FROM cfop WHERE codigo IN "
                                                      "(9991, 9993, 9994)"))
                      .toInt(),
                  c.nome == std::string("sem data") ? 0 : 1)
            << c.nome;
        EXPECT_EQ(DatasRegistradas(banco.db()), c.nome == std::string("sem data") ? 0 : 1)
            << c.nome;
    }
}

// Parsing needs no database, so this test runs once and not per engine.
TEST(LeScript, DatasDasEntradas)
{
    // The line break before the second date and the space after it are dropped, and the closing
    // bar adds no empty entry.
    const QList<EntradaScript> e = LeScript(
        QStringLiteral("31/12/2023DELETE FROM cfop|\r\n01/01/2024 UPDATE cfop SET NUso = 0|"));
    ASSERT_EQ(e.size(), 2);
    EXPECT_EQ(e[0].data, QDate(2023, 12, 31));
    EXPECT_EQ(e[1].comando, QStringLiteral("UPDATE cfop SET NUso = 0"));
    EXPECT_THROW(LeScript(QStringLiteral("32/01/2024DELETE FROM cfop")), std::runtime_error);
}

// Two PCs start together and run the same new entries, round after round: every entry is
// applied once, by one of them. One entry a round; and two entries of one date with one of the
// next, where a PC that finds a date recorded must find all of its entries applied.
TEST_P(ScriptsBanco, DoisPCsAoMesmoTempoAplicamCadaEntradaUmaVez)
{
    BancoTeste banco(GetParam());
    struct Caso {
        const char* nome;
        int rodadas;
        // The script of a round and the codes it inserts.
        std::function<std::pair<QString, QList<int>>(int rodada)> rodada;
    };
    // Dates must grow from round to round and from case to case, since entries older than the
    // recorded ones are skipped. In the second case round 0 uses codes 100 and 101 on 1 May and
    // 102 on 2 May; round 1 uses 103 and 104 on 3 May and 105 on 4 May. Starting at 100 keeps
    // clear of the first case's codes 0 to 11.
    const Caso casos[] = {
        {"uma entrada", 12,
         [&](int r) {
             return std::pair{EntradaEncerramento(QDate(2024, 3, 1).addDays(r), r), QList<int>{r}};
         }},
        {"duas entradas na mesma data", 40,
         [&](int r) {
             const QDate dia = QDate(2024, 5, 1).addDays(2 * r);
             const int c = 100 + 3 * r;
             return std::pair{EntradaEncerramento(dia, c) + EntradaEncerramento(dia, c + 1) +
                                  EntradaEncerramento(dia.addDays(1), c + 2),
                              QList<int>{c, c + 1, c + 2}};
         }},
    };
    for (const Caso& caso : casos)
        for (int rodada = 0; rodada < caso.rodadas; ++rodada) {
            const auto [script, codigos] = caso.rodada(rodada);
            // Each thread writes only the slot of its own pc, so no lock is needed.
            ResultadoScript resultados[2];
            ThreadsDosPCs threads;
            const QStringList falhas =
                EmThreadsAoMesmoTempo(banco, 2, 1, [&](QSqlDatabase db, int pc, int) {
                    threads.anota(std::this_thread::get_id());
                    resultados[pc] = AplicaScript(db, script);
                });
            SCOPED_TRACE(std::string(caso.nome) + " " + std::to_string(rodada));
            ASSERT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
            EXPECT_TRUE(threads.cadaPCNaSuaThread(2));
            EXPECT_EQ(resultados[0].falha + resultados[1].falha, QString());
            // Which PC applies an entry is left open; only the sum is fixed. The row counts below
            // then show that no code was lost or inserted twice.
            EXPECT_EQ(resultados[0].aplicadas + resultados[1].aplicadas, codigos.size());
            for (int codigo : codigos)
                EXPECT_EQ(ValorSQL(banco.db(),
                                   QStringLiteral("SELECT COUNT(*) FROM encerramentos WHERE "
                                                  "codempresa = 99 AND codigo = ?"),
                                   {codigo})
                              .toInt(),
                          1)
                    << codigo;
        }
}

// PC A stops inside a date, its first entry run and the next two not yet; at that moment PC B
// starts the same script and a third connection looks: no part of the date may be seen, and
// once A goes on, each entry is applied once and the date recorded once.
TEST_P(ScriptsBanco, DoisPCsNoMeioDeUmaDataNaoVeemMetade)
{
    BancoTeste banco(GetParam());
    const QDate dia(2024, 5, 1);
    const QString script = EntradaEncerramento(dia, 1) + EntradaEncerramento(dia, 2) +
                           EntradaEncerramento(dia, 3) + EntradaEncerramento(dia.addDays(1), 4);
    std::barrier dentroDaData(3); // A inside the date, B about to start, the test looking
    std::barrier liberada(2);     // the test has looked: A goes on
    ResultadoScript resultados[2];
    QString erros[2];
    const auto pc = [&](int n) {
        // Each thread opens a connection under its own name, as Qt allows a connection to be used
        // only in the thread that created it.
        const QString nome = QStringLiteral("pc_meio_da_data_%1").arg(n);
        try {
            const QSqlDatabase db = banco.outraConexao(nome);
            if (n == 0) {
                // The callback comes again for later entries, but only the first call may wait: a
                // second wait would find no partners at the barriers and hang.
                bool parou = false;
                resultados[0] = AplicaScript(db, script, {}, [&](const EntradaScript&) {
                    if (parou)
                        return;
                    parou = true;
                    dentroDaData.arrive_and_wait();
                    liberada.arrive_and_wait();
                });
            } else {
                // Holds B back until A has run its first entry and not yet finished the date.
                dentroDaData.arrive_and_wait();
                resultados[1] = AplicaScript(db, script);
            }
        } catch (const std::exception& e) {
            // An exception leaving a thread function would end the process, so its text is kept
            // for the main thread to check.
            erros[n] = QString::fromUtf8(e.what());
        }
        // The db handle is limited to the try block, so it is gone before the connection is
        // closed.
        FechaConexao(nome);
    };
    std::thread a(pc, 0);
    std::thread b(pc, 1);
    // The counts are only stored here and checked after both joins. An ASSERT that returned
    // earlier would leave A waiting and destroy threads still joinable, which ends the program.
    dentroDaData.arrive_and_wait();
    const int vistas = ValorSQL(banco.db(), QStringLiteral("SELECT COUNT(*) FROM encerramentos "
                                                           "WHERE codempresa = 99"))
                           .toInt();
    const int datas = DatasRegistradas(banco.db());
    liberada.arrive_and_wait();
    a.join();
    b.join();
    EXPECT_EQ(vistas, 0) << "entries of a date seen before the date is whole";
    EXPECT_EQ(datas, 0);
    EXPECT_EQ(erros[0] + erros[1], QString());
    EXPECT_EQ(resultados[0].falha + resultados[1].falha, QString());
    // Three entries of the first date and one of the next, however the two PCs shared them.
    EXPECT_EQ(resultados[0].aplicadas + resultados[1].aplicadas, 4);
    for (int codigo = 1; codigo <= 4; ++codigo)
        EXPECT_EQ(
            ValorSQL(banco.db(),
                     QStringLiteral("SELECT COUNT(*) FROM encerramentos WHERE codempresa = 99 "
                                    "AND codigo = ?"),
                     {codigo})
                .toInt(),
            1)
            << codigo;
    EXPECT_EQ(DatasRegistradas(banco.db()), 2);
}

INSTANTIATE_TEST_SUITE_P(Motores, ScriptsBanco, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
