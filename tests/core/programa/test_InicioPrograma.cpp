/*
 * Opens a program's database through AbreBancoPrograma with QUILLON_DIR pointing at a temporary
 * folder, in one test that must succeed and one whose cases must fail. RoteiroMensagens records
 * the messages shown, so both tests can count them. The connection is global, held in ConexaoBanco
 * under the name NomeConexaoBanco: the first test therefore closes what it opened, and the second
 * checks that neither an open handle nor the name remains.
 */
#include "core/banco/Conexao.h"
#include "core/banco/ExecutaSQL.h"
#include "core/config/Ini.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"
#include "programs/principal/InicioPrograma.h"
#include "tests/core/VariavelAmbiente.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

void FechaBanco()
{
    // The global handle is emptied first, because Qt wants no copy of a connection in use when its
    // name is removed.
    ConexaoBanco = QSqlDatabase();
    FechaConexao(NomeConexaoBanco);
}

class InicioPrograma : public ::testing::TestWithParam<Programa> {};

// First start in an empty data folder: the database is created with its reference data.
TEST_P(InicioPrograma, PrimeiroInicioCriaOBanco)
{
    PastaTemporariaEm pasta("QUILLON_DIR");
    RoteiroMensagens roteiro;
    ASSERT_TRUE(AbreBancoPrograma(GetParam()));
    EXPECT_TRUE(QFile::exists(pasta.caminho(QStringLiteral("quillon.db"))));
    EXPECT_GT(ValorSQL(ConexaoBanco, QStringLiteral("SELECT COUNT(*) FROM cfop")).toInt(), 0);
    EXPECT_EQ(roteiro.mostradas().size(), 0);
    FechaBanco();
}

INSTANTIATE_TEST_SUITE_P(Programas, InicioPrograma,
                         ::testing::Values(Programa::Quillon, Programa::Tervano, Programa::Brevant,
                                           Programa::Orlumo),
                         [](const auto& info) { return NomePrograma(info.param).toStdString(); });

void EscreveConfigRede(const QString& arquivo, const QList<std::pair<QString, QString>>& chaves)
{
    for (const auto& [chave, valor] : chaves)
        GravaIni(QStringLiteral("CONFIG"), chave, valor, arquivo);
}

// A database that cannot be opened: one message naming what failed, never a password, and no
// connection left behind.
TEST(InicioProgramaFalha, BancoInacessivelMostraOQueFalhou)
{
    const QString senha = QStringLiteral("s3nh4-n40-m0str4r");
    struct Caso {
        const char* nome;
        QList<std::pair<QString, QString>> configRede;
        QString esperado;
    };
    // Nothing is expected to listen on port 1, so the first case fails on connecting and must name
    // host and port. The second gives only the mode, so the message must name the absent Server
    // key.
    const QList<Caso> casos = {
        {"servidor em porta fechada",
         {{"Mode", "LAN"},
          {"Server", "127.0.0.1"},
          {"Port", "1"},
          {"Database", "quillon"},
          {"User", "postgres"},
          {"Password", senha}},
         QStringLiteral("127.0.0.1:1")},
        {"servidor sem nome", {{"Mode", "LAN"}}, QStringLiteral("Server")},
        {"arquivo local que é uma pasta", {{"Mode", "LOCAL"}}, QStringLiteral("quillon.db")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        PastaTemporariaEm pasta("QUILLON_DIR");
        EscreveConfigRede(pasta.caminho(QStringLiteral("ConfigRede.ini")), caso.configRede);
        // The password file names the password of that server, as an installation would.
        const QString arquivoSenha = pasta.caminho(QStringLiteral("pgpass"));
        QFile f(arquivoSenha);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("127.0.0.1:1:quillon:postgres:%1\n").arg(senha).toUtf8());
        f.close();
        // On Unix, libpq ignores a password file that group or others can read.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        GravaIni(QStringLiteral("CONFIG"), QStringLiteral("PassFile"), arquivoSenha,
                 pasta.caminho(QStringLiteral("ConfigRede.ini")));
        // A folder in the place of quillon.db cannot be opened as a database file, which is how
        // the LOCAL case is made to fail.
        QDir().mkpath(pasta.caminho(QStringLiteral("quillon.db/bloqueio")));

        RoteiroMensagens roteiro;
        EXPECT_FALSE(AbreBancoPrograma(Programa::Brevant));
        // front() below needs a message to exist, so a wrong count ends the test here.
        ASSERT_EQ(roteiro.mostradas().size(), 1);
        const MensagemMostrada& m = roteiro.mostradas().front();
        EXPECT_TRUE(m.texto.contains(caso.esperado)) << m.texto.toStdString();
        EXPECT_FALSE(m.texto.contains(senha)) << m.texto.toStdString();
        EXPECT_EQ(m.titulo, QStringLiteral("Brevant"));
        EXPECT_EQ(m.icone, IconeMensagem::Critico);
        EXPECT_FALSE(ConexaoBanco.isOpen());
        EXPECT_FALSE(QSqlDatabase::contains(NomeConexaoBanco));
    }
}

} // namespace
