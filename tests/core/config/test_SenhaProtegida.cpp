/*
 * Checks that ProtegeSenha turns a password into text starting with "enc:" and that RecuperaSenha
 * brings it back, using the key in the file named by ArquivoChaveSenhas. Text that cannot be
 * decrypted comes back unchanged instead of raising an error.
 */
#include "core/config/SenhaProtegida.h"
#include "tests/core/VariavelAmbiente.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class SenhaProtegida : public ::testing::Test {
protected:
    PastaTemporariaEm configuracaoTeste_{"XDG_CONFIG_HOME"};
};

TEST_F(SenhaProtegida, VoltaASenhaSemGuardarOTextoClaro)
{
    for (const QString& senha :
         {QString(), QStringLiteral("abc"), QStringLiteral("ação ü €"), QString(62, u'x')}) {
        const QString guardada = ProtegeSenha(senha);
        ASSERT_TRUE(guardada.startsWith(QStringLiteral("enc:"))) << guardada.toStdString();
        EXPECT_LE(guardada.size(), 126) << "must survive the 126-character read of a setting";
        // Every string contains the empty one, so this check would fail for the empty password.
        if (!senha.isEmpty()) {
            EXPECT_FALSE(guardada.contains(senha));
        }
        EXPECT_NE(ProtegeSenha(senha), guardada) << "each protection uses a new nonce";
        EXPECT_EQ(RecuperaSenha(guardada), senha);
    }
}

TEST_F(SenhaProtegida, ChaveCriadaUmaVezLegivelSoPeloDono)
{
    const QString guardada = ProtegeSenha(QStringLiteral("abc"));
    QFile chave(ArquivoChaveSenhas());
    ASSERT_TRUE(chave.exists());
    EXPECT_EQ(chave.size(), 32);
    const auto outros = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                        QFileDevice::WriteOther;
    EXPECT_FALSE(chave.permissions() & outros);
    ASSERT_TRUE(chave.open(QIODevice::ReadOnly));
    const QByteArray conteudo = chave.readAll();
    // A second call must reuse the key already on disk; replacing it would make guardada
    // unreadable.
    ProtegeSenha(QStringLiteral("outra"));
    chave.seek(0);
    EXPECT_EQ(chave.readAll(), conteudo);
    EXPECT_EQ(RecuperaSenha(guardada), QStringLiteral("abc"));
}

TEST_F(SenhaProtegida, ValorForaDaFormaProtegidaETomadoComoASenha)
{
    QString alterada = ProtegeSenha(QStringLiteral("abcdef"));
    // Index 10 lies past the prefix, and A and B are both base64 letters. The form stays valid, so
    // the change has to be noticed while decrypting.
    alterada[10] = alterada[10] == u'A' ? u'B' : u'A';
    for (const QString& valor :
         {QStringLiteral("senha simples"), QStringLiteral("enc:"),
          QStringLiteral("enc:%%%não é base64"), QStringLiteral("enc:AAAA"), alterada})
        EXPECT_EQ(RecuperaSenha(valor), valor);
}

TEST_F(SenhaProtegida, OutraChaveNaoDecifra)
{
    const QString guardada = ProtegeSenha(QStringLiteral("abc"));
    // With the file gone, the next ProtegeSenha has to make a new key, which cannot open guardada.
    ASSERT_TRUE(QFile::remove(ArquivoChaveSenhas()));
    ProtegeSenha(QStringLiteral("cria outra chave"));
    EXPECT_EQ(RecuperaSenha(guardada), guardada);
}

} // namespace
