/*
 * Operator and history names must stay unique whatever their case or accents, even after the
 * database file has been rebuilt by an engine that knows nothing of the program. The test writes
 * accented names through the program, drops its connection, lets the bare engine reindex, vacuum
 * or dump and reload the file, and opens it again as the program does. It then tries repetitions,
 * logins, changes and removals on the same rows. On PostgreSQL the repair is a REINDEX of the two
 * tables.
 */
#include "chart/historicos/Historicos.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/operadores/Operadores.h"
#include "core/programa/EstadoPrograma.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/core/banco/SQLitePuro.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// What a support person does to a damaged file with the tools of the engine alone.
enum class Reparo { ReindexEVacuum, DumpRecarregado };

struct Caso {
    Motor motor;
    Reparo reparo;
};

class ChavesSemCaixa : public ::testing::TestWithParam<Caso> {
protected:
    ChavesSemCaixa() : banco(GetParam().motor) {}

    // The program's connection closed and opened again, as at the next start.
    void reabre()
    {
        // The global handle is emptied first because Qt counts a connection as in use while a
        // QSqlDatabase copy of it lives. A caller with a copy of its own has to drop it before
        // calling, as the test does with db.
        ConexaoBanco = QSqlDatabase();
        FechaConexao(NomeConexaoBanco);
        AbreBancoDados();
    }

    void conferePeloMotorPuro()
    {
        // integrity_check answers with the single row "ok" when it finds nothing, and with a row
        // for each problem otherwise, so the whole list is compared.
        SQLitePuro puro(banco.arquivo(u"quillon.db"_s));
        EXPECT_EQ(puro.executa(u"PRAGMA integrity_check"_s), QStringList{u"ok"_s});
    }

    // The file rebuilt from the text the plain shell dumps of it.
    void recarregaDump()
    {
        const QString shell = QStandardPaths::findExecutable(u"sqlite3"_s);
        ASSERT_FALSE(shell.isEmpty()) << "the sqlite3 shell is not installed";
        ConexaoBanco = QSqlDatabase();
        FechaConexao(NomeConexaoBanco);
        const QString arquivo = banco.arquivo(u"quillon.db"_s);
        QProcess dump;
        dump.start(shell, {arquivo, u".dump"_s});
        ASSERT_TRUE(dump.waitForFinished(60000));
        // The dump is held in memory and its exit code checked before the old file is removed,
        // since from then on this text is the only copy of the data.
        const QByteArray texto = dump.readAllStandardOutput();
        ASSERT_EQ(dump.exitCode(), 0) << dump.readAllStandardError().toStdString();
        // The load has to start from no file at all, or the dump's CREATE TABLE would meet the old
        // tables. The -wal and -shm files belong to the old database and go with it.
        for (const QString& sufixo : {QString(), u"-wal"_s, u"-shm"_s})
            QFile::remove(arquivo + sufixo);
        QProcess carga;
        carga.start(shell, {arquivo});
        ASSERT_TRUE(carga.waitForStarted());
        carga.write(texto);
        // End of input is what makes the shell finish; with the channel left open it would wait
        // for more statements until the 60 seconds ran out.
        carga.closeWriteChannel();
        ASSERT_TRUE(carga.waitForFinished(60000));
        ASSERT_EQ(carga.exitCode(), 0) << carga.readAllStandardError().toStdString();
        // A message on the error stream fails the test even when the exit code is 0. The assertion
        // above reads that stream only when it fails, so the text is still there to compare.
        EXPECT_EQ(carga.readAllStandardError(), QByteArray());
        AbreBancoDados();
    }

    BancoTeste banco;
};

// Operators and histories stored in accented lower case keep their keys through what the bare
// engine does to the file: its integrity check passes, and after REINDEX and VACUUM, or a dump
// loaded into a new file, the program still refuses their repetitions in capitals, changes and
// removes them, and logs each operator in as himself.
TEST_P(ChavesSemCaixa, ReparosDoMotorPuroGuardamAsChaves)
{
    QSqlDatabase db = banco.db();
    // Code 0 asks for a new operator and the number returned is its code; further down, a 0
    // returned means that the name was refused.
    const int erico = GravaOperador(db, {0, u"érico"_s, u"Érico"_s}, u"e1"_s);
    const int angela = GravaOperador(db, {0, u"ângela"_s, u"Ângela"_s}, u"a1"_s);
    ASSERT_GT(erico, 0);
    ASSERT_GT(angela, 0);
    ASSERT_EQ(GravaHistorico(db, 0, u"água"_s, u"água mineral"_s), ConflitoHistorico::Nenhum);
    ASSERT_EQ(GravaHistorico(db, 0, u"ação"_s, u"ação judicial"_s), ConflitoHistorico::Nenhum);
    // Reads through the global connection at each call, so it still works after the reopening. A
    // name that is not there gives 0, which the check after the removal counts on.
    const auto codigoHistorico = [](const QString& identificacao) {
        return ValorSQL(ConexaoBanco, u"SELECT codigo FROM historico WHERE identificacao = ?"_s,
                        {identificacao})
            .toInt();
    };

    // This copy would keep the connection in use while recarregaDump or reabre closes it.
    db = QSqlDatabase();
    if (GetParam().motor == Motor::PostgreSQL) {
        ExecutaSQL(banco.db(), u"REINDEX TABLE operadores"_s);
        ExecutaSQL(banco.db(), u"REINDEX TABLE historico"_s);
    } else if (GetParam().reparo == Reparo::ReindexEVacuum) {
        SQLitePuro puro(banco.arquivo(u"quillon.db"_s));
        EXPECT_EQ(puro.executa(u"PRAGMA integrity_check"_s), QStringList{u"ok"_s});
        // REINDEX computes the index entries again with only what the bare engine has. SQLite's
        // built-in UPPER changes ASCII letters alone, so an index resting on it would take érico
        // and ÉRICO for different names.
        EXPECT_EQ(puro.executa(u"REINDEX"_s), QStringList());
        EXPECT_EQ(puro.executa(u"VACUUM"_s), QStringList());
        EXPECT_EQ(puro.executa(u"PRAGMA integrity_check"_s), QStringList{u"ok"_s});
    } else {
        conferePeloMotorPuro();
        recarregaDump();
        conferePeloMotorPuro();
    }
    reabre();
    db = banco.db();

    EXPECT_EQ(GravaOperador(db, {0, u"ÉRICO"_s, u"Outro"_s}, u"x"_s), 0);
    EXPECT_EQ(GravaOperador(db, {0, u"Ângela"_s, u"Outra"_s}, u"x"_s), 0);
    // Each attempt repeats one field and leaves the other free, so the conflict returned tells
    // which key caught it: ÁGUA the abbreviation, ÁGUA MINERAL the description.
    EXPECT_EQ(GravaHistorico(db, 0, u"ÁGUA"_s, u"OUTRA"_s), ConflitoHistorico::Abreviacao);
    EXPECT_EQ(GravaHistorico(db, 0, u"OUTRA"_s, u"ÁGUA MINERAL"_s), ConflitoHistorico::Descricao);
    EXPECT_EQ(GravaHistorico(db, 0, u"AÇÃO"_s, u"OUTRA"_s), ConflitoHistorico::Abreviacao);

    struct Entrada {
        QString digitada, senha;
        int codigo;
    };
    for (const Entrada& e :
         {Entrada{u"ÉRICO"_s, u"E1"_s, erico}, Entrada{u"érico"_s, u"e1"_s, erico},
          Entrada{u"ÂNGELA"_s, u"A1"_s, angela}}) {
        SCOPED_TRACE(e.digitada.toStdString());
        // The password stored as e1 is also typed as E1 and must still connect; comparing the code
        // makes sure the login found the right person.
        const Login l = VerificaLogin(db, e.digitada, e.senha);
        EXPECT_EQ(l.resultado, ResultadoLogin::Conectado);
        EXPECT_EQ(l.operador.codigo, e.codigo);
    }

    // With an existing code the call changes that row, and the operator's own name does not count
    // as a repetition.
    EXPECT_EQ(GravaOperador(db, {erico, u"érico"_s, u"Érico Souza"_s}, {}), erico);
    EXPECT_EQ(LeOperador(db, erico)->nome, u"Érico Souza"_s);
    const int agua = codigoHistorico(u"água"_s);
    EXPECT_EQ(GravaHistorico(db, agua, u"água"_s, u"água da fonte"_s), ConflitoHistorico::Nenhum);
    EXPECT_TRUE(ExcluiOperador(db, angela));
    ExcluiHistorico(db, codigoHistorico(u"ação"_s));
    EXPECT_FALSE(LeOperador(db, angela).has_value());
    EXPECT_EQ(ValorSQL(db, u"SELECT descricao FROM historico WHERE codigo = ?"_s, {agua}),
              QVariant(u"água da fonte"_s));
    EXPECT_EQ(codigoHistorico(u"ação"_s), 0);
    // The names that were removed or changed are free again.
    EXPECT_GT(GravaOperador(db, {0, u"ÂNGELA"_s, u"Ângela"_s}, u"a2"_s), 0);
    // The description água mineral became água da fonte above, so ÁGUA MINERAL clashes with
    // nothing now.
    EXPECT_EQ(GravaHistorico(db, 0, u"MINERAL"_s, u"ÁGUA MINERAL"_s), ConflitoHistorico::Nenhum);
    if (GetParam().motor == Motor::SQLite)
        conferePeloMotorPuro();
}

std::vector<Caso> Casos()
{
    std::vector<Caso> casos{{Motor::SQLite, Reparo::ReindexEVacuum},
                            {Motor::SQLite, Reparo::DumpRecarregado}};
    // The SQLite cases are fixed, while PostgreSQL joins only if the run offers it, and without
    // the dump, which is a matter of the SQLite shell.
    for (Motor m : MotoresDeTeste())
        if (m == Motor::PostgreSQL)
            casos.push_back({m, Reparo::ReindexEVacuum});
    return casos;
}

INSTANTIATE_TEST_SUITE_P(Motores, ChavesSemCaixa, ::testing::ValuesIn(Casos()),
                         [](const auto& info) {
                             // Two cases share the SQLite engine, and gtest wants a different name
                             // for each parameter, hence the suffix.
                             return NomeMotor(info.param.motor).toStdString() +
                                    (info.param.reparo == Reparo::ReindexEVacuum ? "Reindex"
                                                                                 : "Dump");
                         });

} // namespace
