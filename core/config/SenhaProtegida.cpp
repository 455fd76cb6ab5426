/*
 * Encrypts passwords for storage with AES-256-GCM under a random key kept in a file of the user's.
 * ProtegeSenha creates that key on first use and returns the prefix plus the base64 of nonce,
 * ciphertext and tag; RecuperaSenha splits the same layout and checks the tag. Inside, an empty
 * QByteArray means failure, so callers test for it before going on.
 */
#include "SenhaProtegida.h"
#include "ArquivosDoUsuario.h"
#include "Pastas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

// The key size is what AES-256 takes. These sizes and the prefix define the stored form: changing
// any of them makes saved passwords unreadable.
constexpr int TamanhoChave = 32;
constexpr int TamanhoNonce = 12;
constexpr int TamanhoTag = 16;
const QString Prefixo = QStringLiteral("enc:");

using Contexto = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

QByteArray Aleatorio(int tamanho)
{
    QByteArray bytes(tamanho, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), tamanho) != 1)
        return {};
    return bytes;
}

QByteArray LeChave()
{
    QFile f(ArquivoChaveSenhas());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Asking for one byte more than a key shows up a file that is too long: 33 bytes read means it
    // is not a key, just as 31 would.
    const QByteArray chave = f.read(TamanhoChave + 1);
    return chave.size() == TamanhoChave ? chave : QByteArray();
}

// The user's key, created when missing. The new key is written to a private temporary file
// and then given its name without replacing, so two programs starting together agree on one.
QByteArray ChaveUsuario()
{
    const QByteArray existente = LeChave();
    // A key file that exists but cannot be read or has the wrong size yields an empty key and is
    // not replaced: a new key would make every password saved under the old one unrecoverable.
    if (!existente.isEmpty() || QFile::exists(ArquivoChaveSenhas()))
        return existente;
    const QString pasta = QFileInfo(ArquivoChaveSenhas()).absolutePath();
    if (!CriaPastaDoUsuario(pasta))
        return {};
    const QByteArray nova = Aleatorio(TamanhoChave);
    // The temporary file stands in the key's own folder, so the rename stays within one file
    // system.
    QTemporaryFile temporario(pasta + QStringLiteral("/chave.XXXXXX"));
    if (nova.isEmpty() || !temporario.open())
        return {};
    temporario.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The flush puts all the bytes in the file before it gets its final name, so another program
    // cannot read a short key.
    if (temporario.write(nova) != nova.size() || !temporario.flush())
        return {};
    // The rename fails when another program has already placed its key; the temporary file is then
    // removed on destruction. After a success, automatic removal has to be turned off or the key
    // itself would be deleted.
    if (temporario.rename(ArquivoChaveSenhas()))
        temporario.setAutoRemove(false);
    // Reads back from disk instead of returning nova, so the loser of that race uses the winner's
    // key.
    return LeChave();
}

// GCM keeps the text's length, and the tag exists only after the final step, so it is fetched last
// and appended. An empty text still gives 16 bytes, which keeps an empty result free to mean
// failure.
QByteArray Cifra(const QByteArray& chave, const QByteArray& nonce, const QByteArray& texto)
{
    Contexto ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    QByteArray cifrado(texto.size(), '\0');
    QByteArray tag(TamanhoTag, '\0');
    int tamanho = 0;
    unsigned char resto[16];
    if (!ctx ||
        EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr,
                           reinterpret_cast<const unsigned char*>(chave.constData()),
                           reinterpret_cast<const unsigned char*>(nonce.constData())) != 1 ||
        EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(cifrado.data()), &tamanho,
                          reinterpret_cast<const unsigned char*>(texto.constData()),
                          int(texto.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), resto, &tamanho) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, TamanhoTag, tag.data()) != 1)
        return {};
    return cifrado + tag;
}

// The plain text, or false when the tag does not match (another key, a damaged value).
bool Decifra(const QByteArray& chave, const QByteArray& nonce, const QByteArray& cifradoTag,
             QByteArray& texto)
{
    // Needs at least TamanhoTag bytes; RecuperaSenha checks the length before calling.
    const QByteArray cifrado = cifradoTag.chopped(TamanhoTag);
    QByteArray tag = cifradoTag.right(TamanhoTag);
    Contexto ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    texto = QByteArray(cifrado.size(), '\0');
    int tamanho = 0;
    unsigned char resto[16];
    // The tag must be set before the final step, which compares it. DecryptUpdate has filled texto
    // by then, so its content counts only when this returns true.
    return ctx &&
           EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr,
                              reinterpret_cast<const unsigned char*>(chave.constData()),
                              reinterpret_cast<const unsigned char*>(nonce.constData())) == 1 &&
           EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(texto.data()), &tamanho,
                             reinterpret_cast<const unsigned char*>(cifrado.constData()),
                             int(cifrado.size())) == 1 &&
           EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, TamanhoTag, tag.data()) == 1 &&
           EVP_DecryptFinal_ex(ctx.get(), resto, &tamanho) == 1;
}

} // namespace

QString ArquivoChaveSenhas()
{
    // The generic location does not depend on the application's name, so the programs share one
    // key, and QUILLON_DIR does not move it.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Quillon/chave");
}

QString ProtegeSenha(const QString& senha)
{
    const QByteArray chave = ChaveUsuario();
    // A new nonce for every call is essential: GCM loses its protection when one repeats under the
    // same key. It also makes the same password give a different text each time.
    const QByteArray nonce = Aleatorio(TamanhoNonce);
    if (chave.isEmpty() || nonce.isEmpty())
        return {};
    const QByteArray cifrado = Cifra(chave, nonce, senha.toUtf8());
    if (cifrado.isEmpty())
        return {};
    // An 8-byte password gives 12 + 8 + 16 = 36 bytes, 48 base64 characters and 52 with the
    // prefix.
    return Prefixo + QString::fromLatin1((nonce + cifrado).toBase64());
}

QString RecuperaSenha(const QString& guardada)
{
    // A value without the prefix counts as plain text, so a password typed into the file by hand
    // works as it stands.
    if (!guardada.startsWith(Prefixo))
        return guardada;
    const auto base64 = QByteArray::fromBase64Encoding(guardada.mid(Prefixo.size()).toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray& bytes = base64.decoded;
    // LeChave, not ChaveUsuario: reading never creates a key, since a new one could not open an
    // existing value.
    const QByteArray chave = LeChave();
    QByteArray texto;
    // The shortest valid value is 28 bytes, that of an empty password. On any failure the caller
    // receives the stored text itself, prefix included, not an empty password.
    if (!base64 || bytes.size() < TamanhoNonce + TamanhoTag || chave.isEmpty() ||
        !Decifra(chave, bytes.left(TamanhoNonce), bytes.mid(TamanhoNonce), texto))
        return guardada;
    return QString::fromUtf8(texto);
}
