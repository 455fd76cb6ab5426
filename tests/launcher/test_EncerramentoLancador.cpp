#include "core/banco/ExecutaSQL.h"
#include "core/config/Pastas.h"
#include "core/empresa/ControleEmpresaRede.h"
#include "core/programa/ProgramasSuite.h"
#include "launcher/ConfiguracaoRede.h"
#include "launcher/EncerramentoLancador.h"
#include "tests/apoio/ArquivosTeste.h"
#include "tests/apoio/BancoTeste.h"

#include <QDir>
#include <QLockFile>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

TEST_P(Encerramento, TravasDestePCSoSaemSemProgramaEmExecucao)
{
    BancoTeste banco(GetParam());
    ExecutaSQL(banco.db(),
               QStringLiteral("INSERT INTO ControleEmpresaRede (CodEmpresa, NomePC, "
                              "Sistema) VALUES (30, ?, 'SS'), (31, 'OUTROPC', 'LP')"),
               {NomeComputador()});
    {
        QLockFile tervano(ArquivoTravaPrograma(Programa::Tervano));
        ASSERT_TRUE(tervano.tryLock(0));
        EXPECT_FALSE(LiberaEmpresasDestePC(banco.db()));
        EXPECT_EQ(PCsComEmpresas(banco.db()),
                  QStringList({NomeComputador(), QStringLiteral("OUTROPC")}));
    }
    EXPECT_TRUE(LiberaEmpresasDestePC(banco.db()));
    EXPECT_EQ(PCsComEmpresas(banco.db()), QStringList({QStringLiteral("OUTROPC")}));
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
