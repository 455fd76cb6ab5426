/*
 * Checks password hashing and matching on plain strings, then the step that stores a first
 * password for operator 1. The fixture tests get a new BancoTeste each and run once per engine
 * from MotoresDeTeste. They offer a password through the QUILLON_SENHA_ADMIN variable or the
 * SenhaAdmin key of instalacao.ini, call AplicaSenhaInicialAdmin or open another connection, and
 * read the row back. Ambiente holds the variable at a known value or unset during each of them,
 * and restores it at scope end.
 */
#include "core/banco/ExecutaSQL.h"
#include "core/config/Ini.h"
#include "core/operadores/SenhaInicialAdmin.h"
#include "core/operadores/SenhaOperador.h"
#include "tests/apoio/BancoTeste.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

TEST(SenhaOperador, ConfereSenhaCertaSemDiferencaDeCaixa)
{
    const QString hash = GeraHashSenha(QStringLiteral("Segredo1"));
    EXPECT_TRUE(hash.startsWith(QStringLiteral("pbkdf2-sha256$")));
    EXPECT_FALSE(hash.contains(QStringLiteral("egredo")));
    EXPECT_FALSE(SenhaEmClaro(hash));
    EXPECT_TRUE(ConfereSenha(QStringLiteral("Segredo1"), hash));
    EXPECT_TRUE(ConfereSenha(QStringLiteral("SEGREDO1"), hash));
    EXPECT_FALSE(ConfereSenha(QStringLiteral("Segredo2"), hash));
    EXPECT_FALSE(ConfereSenha(QString(), hash));
}

TEST(SenhaOperador, DoisHashesDaMesmaSenhaDiferem)
{
    const QString a = GeraHashSenha(QStringLiteral("abc"));
    const QString b = GeraHashSenha(QStringLiteral("abc"));
    // Equal passwords give different stored texts, so a stored value can be tested only through
    // ConfereSenha, not by comparing two hashes.
    EXPECT_NE(a, b);
    EXPECT_TRUE(ConfereSenha(QStringLiteral("abc"), b));
}

TEST(SenhaOperador, ValoresGuardadosQueNaoSaoHash)
{
    // Older rows keep the password in the clear: matched without regard to case.
    EXPECT_TRUE(SenhaEmClaro(QStringLiteral("Abc")));
    EXPECT_TRUE(ConfereSenha(QStringLiteral("ABC"), QStringLiteral("abc")));
    EXPECT_FALSE(ConfereSenha(QStringLiteral("abcd"), QStringLiteral("abc")));
    // No value matches nothing; a damaged hash matches nothing and is not taken as clear text.
    EXPECT_FALSE(ConfereSenha(QString(), QString()));
    QString adulterado = GeraHashSenha(QStringLiteral("abc"));
    // Changes one character, ten from the end. Choosing 'B' when it is already 'A' guarantees that
    // the text really differs.
    QChar& letra = adulterado[adulterado.size() - 10];
    letra = letra == u'A' ? u'B' : u'A';
    for (const QString& ruim : {adulterado, QStringLiteral("pbkdf2-sha256$0$AAAA$AAAA"),
                                QStringLiteral("pbkdf2-sha256$abc")}) {
        SCOPED_TRACE(ruim.toStdString());
        EXPECT_FALSE(SenhaEmClaro(ruim));
        EXPECT_FALSE(ConfereSenha(QStringLiteral("abc"), ruim));
    }
}

// Sets or clears an environment variable for the life of the object.
class Ambiente {
public:
    // The old value is kept as an optional so that a variable that was unset is unset again, not
    // left set to an empty text.
    Ambiente(const char* nome, const std::optional<QString>& valor)
        : nome_(nome),
          anterior_(qEnvironmentVariableIsSet(nome) ? std::optional<QByteArray>(qgetenv(nome))
                                                    : std::nullopt)
    {
        if (valor)
            qputenv(nome_, valor->toUtf8());
        else
            qunsetenv(nome_);
    }
    ~Ambiente()
    {
        if (anterior_)
            qputenv(nome_, *anterior_);
        else
            qunsetenv(nome_);
    }
    Ambiente(const Ambiente&) = delete;
    Ambiente& operator=(const Ambiente&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* nome_;
    std::optional<QByteArray> anterior_;
};

class SenhaInicialAdmin : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override { banco_ = std::make_unique<BancoTeste>(GetParam()); }

    // Returns the QVariant itself because SemConfiguracaoNadaMuda must tell a NULL column from a
    // text, which toString() would hide.
    QVariant senhaAdmin()
    {
        return ValorSQL(banco_->db(), "SELECT senha FROM operadores WHERE codigo = 1");
    }
    QString ini() const { return banco_->arquivo(QStringLiteral("instalacao.ini")); }

    std::unique_ptr<BancoTeste> banco_;
};

TEST_P(SenhaInicialAdmin, DoAmbienteUmaVezSo)
{
    {
        // The block ends this setting before the next one starts, so b saves the state from before
        // the test and not "Primeira1".
        Ambiente a("QUILLON_SENHA_ADMIN", QStringLiteral("Primeira1"));
        AplicaSenhaInicialAdmin(banco_->db());
    }
    const QString guardada = senhaAdmin().toString();
    EXPECT_TRUE(ConfereSenha(QStringLiteral("primeira1"), guardada));

    Ambiente b("QUILLON_SENHA_ADMIN", QStringLiteral("Segunda2"));
    AplicaSenhaInicialAdmin(banco_->db());
    // Hashing anew would give another text even for the same password, so equal texts show that
    // the row was not rewritten.
    EXPECT_EQ(senhaAdmin().toString(), guardada);
}

TEST_P(SenhaInicialAdmin, DoArquivoDeInstalacaoAoAbrirEApagada)
{
    Ambiente a("QUILLON_SENHA_ADMIN", std::nullopt);
    ASSERT_TRUE(GravaIni("INSTALACAO", "Outra", "fica", ini()));
    ASSERT_TRUE(GravaIni("INSTALACAO", "SenhaAdmin", "Inicial9", ini()));

    // The test does not call AplicaSenhaInicialAdmin itself: opening this connection has to be
    // enough to move the password from the file into the row.
    QSqlDatabase db = banco_->outraConexao(QStringLiteral("instalacao"));
    EXPECT_TRUE(
        ConfereSenha(QStringLiteral("INICIAL9"),
                     ValorSQL(db, "SELECT senha FROM operadores WHERE codigo = 1").toString()));
    EXPECT_TRUE(LeIni("INSTALACAO", "SenhaAdmin", ini()).isEmpty());
    EXPECT_EQ(LeIni("INSTALACAO", "Outra", ini()), "fica");
    // The raw bytes are searched because an empty LeIni result does not prove that the password
    // has left the file.
    QFile f(ini());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("Inicial9"));
}

TEST_P(SenhaInicialAdmin, SemConfiguracaoNadaMuda)
{
    Ambiente a("QUILLON_SENHA_ADMIN", std::nullopt);
    AplicaSenhaInicialAdmin(banco_->db());
    EXPECT_TRUE(senhaAdmin().isNull());
    EXPECT_FALSE(QFile::exists(ini()));
}

TEST_P(SenhaInicialAdmin, ChaveQueSobraEApagadaQuandoJaHaSenha)
{
    Ambiente a("QUILLON_SENHA_ADMIN", std::nullopt);
    const QString hash = GeraHashSenha(QStringLiteral("atual"));
    // The row has its password before the leftover key is written, so the key must be erased
    // without being applied.
    ExecutaSQL(banco_->db(), "UPDATE operadores SET senha = ? WHERE codigo = 1", {hash});
    ASSERT_TRUE(GravaIni("INSTALACAO", "SenhaAdmin", "Velha", ini()));
    AplicaSenhaInicialAdmin(banco_->db());
    EXPECT_EQ(senhaAdmin().toString(), hash);
    EXPECT_TRUE(LeIni("INSTALACAO", "SenhaAdmin", ini()).isEmpty());
}

// GoogleTest builds the test names from this text, so NomeMotor must give each engine a distinct
// name of letters and digits.
INSTANTIATE_TEST_SUITE_P(Motores, SenhaInicialAdmin, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
