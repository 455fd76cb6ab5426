#include "core/banco/ExecutaSQL.h"
#include "core/config/Pastas.h"
#include "core/empresa/ControleEmpresaRede.h"
#include "core/programa/ProgramasSuite.h"
#include "launcher/ConfiguracaoRede.h"
#include "launcher/EncerramentoLancador.h"
#include "tests/apoio/ArquivosTeste.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/apoio/DoisPCs.h"

#include <QDir>
#include <QLockFile>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace launcher;
using namespace Qt::StringLiterals;

class Encerramento : public ::testing::TestWithParam<Motor> {};

QStringList PCsComEmpresas(QSqlDatabase db)
{
    QStringList pcs;
    QSqlQuery q = ExecutaSQL(
        db, QStringLiteral("SELECT NomePC FROM ControleEmpresaRede ORDER BY CodEmpresa"));
    while (q.next())
        pcs << q.value(0).toString();
    return pcs;
}

// Two users of this PC work in company 77 on one data folder: Tervano, and Tervano-2 started by
// the other user (whose temporary folder, and so its single-instance lock, is his own). The
// first closes Tervano, then his launcher, while Tervano-2 goes on saving and PC2 tries to take
// the company, all at once: the launcher frees only the rows no running program holds, so PC2
// is refused every time and every save of Tervano-2 goes through. Once Tervano-2 closes too, the
// launcher frees what is left and PC2 takes the company.
TEST_P(Encerramento, LancadorLiberaSoOQueNenhumProgramaSegura)
{
    BancoTeste banco(GetParam());
    const QString pc = NomeComputador();
    ExecutaSQL(banco.db(),
               QStringLiteral("INSERT INTO ControleEmpresaRede (CodEmpresa, NomePC, Programa, "
                              "Sistema) VALUES (40, ?, 'Brevant', 'LP'), (41, ?, '', 'SS')"),
               {pc, pc});
    std::optional<QLockFile> aberto[2];
    constexpr int Rodadas = 12;
    std::atomic<int> recusasPC2 = 0, gravacoes = 0;
    const QStringList erros =
        EmThreadsAoMesmoTempo(banco, 3, Rodadas, [&](QSqlDatabase db, int quem, int rodada) {
            const QString instancias[] = {QStringLiteral("Tervano"), QStringLiteral("Tervano-2")};
            // In the last round nobody acts: Tervano-2 holds the company until the others are
            // done (on PostgreSQL its lock goes with its thread's end).
            if (rodada == Rodadas - 1)
                return;
            if (rodada == 0 && quem < 2) {
                DefineInstanciaDestaThread(instancias[quem]);
                aberto[quem].emplace(ArquivoProgramaAberto(instancias[quem]));
                ASSERT_TRUE(aberto[quem]->tryLock(0));
                ASSERT_NE(OcupaEmpresaRede(db, 77, pc, QStringLiteral("SS")),
                          OcupacaoEmpresa::DeOutroPC);
            } else if (rodada == 1 && quem == 0) {
                // Tervano closes; this user's launcher runs on.
                LiberaEmpresaDestePC(db, 77);
                aberto[0].reset();
                DefineInstanciaDestaThread(QStringLiteral("Quillon"));
            } else if (rodada > 1 && quem == 0) {
                LiberaEmpresasDestePC(db);
            } else if (rodada > 0 && quem == 1) {
                ExecutaSQL(db,
                           QStringLiteral("UPDATE empresas SET numero = ? WHERE codigo_empresa = "
                                          "30"),
                           {QString::number(rodada)});
                ++gravacoes;
            } else if (rodada > 1 && quem == 2) {
                if (OcupaEmpresaRede(db, 77, QStringLiteral("PC2"), QStringLiteral("LP")) ==
                    OcupacaoEmpresa::DeOutroPC)
                    ++recusasPC2;
            }
        });
    EXPECT_EQ(erros, QStringList());
    EXPECT_EQ(gravacoes, Rodadas - 2);
    EXPECT_EQ(recusasPC2, Rodadas - 3);
    // Rows no running program holds went: Brevant's and the older version's without a program.
    EXPECT_EQ(PCsComEmpresas(banco.db()), QStringList{pc});

    // Tervano-2 ends without releasing its row, as when killed: its lock file is free, and on
    // PostgreSQL its lock went with its connection.
    aberto[1].reset();
    EXPECT_EQ(LiberaEmpresasDestePC(banco.db()), 1);
    EXPECT_EQ(OcupaEmpresaRede(banco.db(), 77, QStringLiteral("PC2"), QStringLiteral("LP")),
              OcupacaoEmpresa::Tomada);
    LiberaEmpresaRede(banco.db(), 77, QStringLiteral("PC2"));
}

TEST(CopiasDiarias, RetencaoDezDiasPorNomeDeData)
{
    QTemporaryDir pasta;
    const QDate hoje(2025, 12, 16);
    const QStringList nomes = {
        NomeCopiaDiaria(hoje.addDays(-10)),  NomeCopiaDiaria(hoje.addDays(-9)),
        NomeCopiaDiaria(hoje.addDays(-400)), NomeCopiaDiaria(hoje),
        QStringLiteral("notes.Backup"),      QStringLiteral("01-03-2014.Backup"),
        QStringLiteral("16-12-2025.txt")};
    for (const QString& nome : nomes)
        Escreve(pasta.filePath(nome), "x");
    EXPECT_EQ(NomeCopiaDiaria(hoje), QStringLiteral("16-12-2025.Backup"));
    ApagaCopiasAntigas(pasta.path(), hoje);
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files, QDir::Name),
              QStringList({QStringLiteral("01-03-2014.Backup"), QStringLiteral("07-12-2025.Backup"),
                           QStringLiteral("16-12-2025.Backup"), QStringLiteral("16-12-2025.txt"),
                           QStringLiteral("notes.Backup")}));
}

TEST(CopiasDiarias, SaidaGravaACopiaDoDiaSemAsTravasDestePC)
{
    BancoTeste banco(Motor::SQLite);
    ExecutaSQL(banco.db(),
               QStringLiteral("INSERT INTO ControleEmpresaRede (CodEmpresa, NomePC, "
                              "Sistema) VALUES (30, ?, 'SS')"),
               {NomeComputador()});
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(EncerraLancador(banco.db(), hoje), QString());
    const QString copia = CaminhoDados(QStringLiteral("Backup/") + NomeCopiaDiaria(hoje));
    ASSERT_TRUE(QFile::exists(copia));
    ParametrosConexao p;
    p.arquivo = copia;
    {
        const QSqlDatabase db = AbreConexao(MontaStringConexao(p), QStringLiteral("copia_diaria"));
        EXPECT_EQ(ValorSQL(db, QStringLiteral("SELECT COUNT(*) FROM ControleEmpresaRede")).toInt(),
                  0);
    }
    FechaConexao(QStringLiteral("copia_diaria"));
}

TEST(CopiasDiarias, SoOServidorCopiaComparandoONomeSemCaixa)
{
    BancoTeste banco(Motor::SQLite);
    qputenv("QUILLON_NOME_PC", "Caixa-01");
    const auto restaura = qScopeGuard([] { qunsetenv("QUILLON_NOME_PC"); });
    const struct {
        QByteArray ini;
        bool copia;
    } casos[] = {
        {"[CONFIG]\r\nMode = LAN\r\nServer = CAIXA-01\r\n", true},
        {"[CONFIG]\r\nMode = LAN\r\nServer = caixa-01\r\n", true},
        {"[CONFIG]\r\nMode = LAN\r\nServer = CAIXA-02\r\n", false},
        {"[CONFIG]\r\nMode = LOCAL\r\nServer = CAIXA-02\r\n", true},
        // The server PC set up with its loopback address, or named by one of its addresses.
        {"[CONFIG]\r\nMode = LAN\r\nServer = 127.0.0.1\r\n", true},
        {"[CONFIG]\r\nMode = LAN\r\nServer = ::1\r\n", true},
        {"[CONFIG]\r\nMode = LAN\r\nServer = localhost\r\n", true},
        {"[CONFIG]\r\nMode = LAN\r\nServer = " + QSysInfo::machineHostName().toUtf8() + "\r\n",
         true},
        {"[CONFIG]\r\nMode = LAN\r\nServer = 192.0.2.7\r\n", false},
        {"[CONFIG]\r\nMode = LAN\r\nServer = 192.0.2.7\r\nEsteServidor = 1\r\n", true},
    };
    for (const auto& c : casos) {
        Escreve(ArquivoConfigRede(), c.ini);
        EXPECT_EQ(FazCopiaDiaria(), c.copia) << c.ini.constData();
    }
    // "Este computador será o servidor" leaves the flag; a set-up as a client takes it away.
    ASSERT_TRUE(GravaConfigRede(u"192.0.2.7"_s, u"/dados"_s, u"LAN"_s, true));
    EXPECT_TRUE(FazCopiaDiaria());
    ASSERT_TRUE(GravaConfigRede(u"192.0.2.7"_s, u"/dados"_s, u"LAN"_s));
    EXPECT_FALSE(FazCopiaDiaria());
}

INSTANTIATE_TEST_SUITE_P(Motores, Encerramento, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
