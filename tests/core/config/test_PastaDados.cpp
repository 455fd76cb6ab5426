/*
 * Checks that awkward characters in paths survive on the way from the data folder to the open
 * database. The first test turns connection parameters into a string with MontaStringConexao and
 * back with InterpretaStringConexao, for both engines. The second calls LeConfiguracoes and then
 * AbreBancoDados on such a folder, and looks at where the files landed and who may use them.
 */
#include "core/banco/Conexao.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/config/Configuracoes.h"
#include "core/config/Pastas.h"
#include "core/programa/EstadoPrograma.h"
#include "tests/apoio/ArquivosTeste.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Drops the separate bits Qt reports for the current user, so results can be compared for equality
// with owner rights alone.
QFileDevice::Permissions Permissoes(const QString& caminho)
{
    return QFile::permissions(caminho) &
           (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
            QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

TEST(DescricaoDaConexao, ValoresComSeparadoresVoltamInteiros)
{
    // Unescaped, "; Mode=LAN" would turn the local case into a server one, and ";Dbq=/tmp/x.db"
    // would replace the path.
    for (const QString& valor :
         {QStringLiteral("/dados/quillon.db"), QStringLiteral("/dados; Mode=LAN/quillon.db"),
          QStringLiteral("/a {b}} c}/q.db"), QStringLiteral(" /espaço no início"),
          QStringLiteral("/d'Ávila;Dbq=/tmp/x.db")}) {
        ParametrosConexao local;
        local.arquivo = valor;
        const ParametrosConexao lido = InterpretaStringConexao(MontaStringConexao(local));
        EXPECT_EQ(lido.motor, Motor::SQLite) << valor.toStdString();
        EXPECT_EQ(lido.arquivo, valor);

        ParametrosConexao servidor;
        servidor.motor = Motor::PostgreSQL;
        servidor.servidor = QStringLiteral("srv");
        servidor.porta = 5433;
        servidor.banco = valor;
        servidor.usuario = QStringLiteral("contador");
        servidor.arquivoSenha = valor;
        const ParametrosConexao rede = InterpretaStringConexao(MontaStringConexao(servidor));
        EXPECT_EQ(rede.motor, Motor::PostgreSQL);
        EXPECT_EQ(rede.servidor, QStringLiteral("srv"));
        EXPECT_EQ(rede.porta, 5433);
        EXPECT_EQ(rede.banco, valor);
        EXPECT_EQ(rede.usuario, QStringLiteral("contador"));
        EXPECT_EQ(rede.arquivoSenha, valor);
    }
}

// A data folder whose path holds separators and quotes keeps the database inside it, and what the
// programs write there is for their user only.
TEST(PastaDados, CaminhoIncomumGuardaOBancoDentroESoParaOUsuario)
{
    QTemporaryDir raiz;
    const QString pasta = raiz.filePath(QStringLiteral("dados; Dbq={x} d'Ávila"));
    const QByteArray anterior = qgetenv("QUILLON_DIR");
    qputenv("QUILLON_DIR", pasta.toUtf8());
    LeConfiguracoes();
    AbreBancoDados();
    const QString banco = ConexaoBanco.databaseName();
    // The name was read first because an empty handle no longer has it. The global handle is
    // released before the close, as Qt wants no QSqlDatabase copy left when a connection is
    // removed.
    ConexaoBanco = QSqlDatabase();
    FechaConexao(NomeConexaoBanco);
    qputenv("QUILLON_DIR", anterior);

    EXPECT_EQ(banco, pasta + QStringLiteral("/quillon.db"));
    const auto soDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // The folder also needs the execute right, without which its owner could not enter it.
    EXPECT_EQ(Permissoes(pasta), soDono | QFileDevice::ExeOwner);
    for (const char* arquivo : {"quillon.db", "quillon.ini"}) {
        ASSERT_TRUE(QFile::exists(pasta + u'/' + QLatin1String(arquivo))) << arquivo;
        EXPECT_EQ(Permissoes(pasta + u'/' + QLatin1String(arquivo)), soDono) << arquivo;
    }
    // A path cut at the semicolon would leave a file such as "dados" beside the folder, so the
    // parent may hold no files.
    EXPECT_EQ(QDir(raiz.path()).entryList(QDir::Files), QStringList());
}

} // namespace
