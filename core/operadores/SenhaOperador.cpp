/*
 * Turns passwords into the text that is stored and checks typed passwords against it.
 * GeraHashSenha and ConfereSenha both go through Deriva, so lower-casing, encoding and hash length
 * are the same when storing and when checking. The prefix of a stored value decides how it is
 * checked: with it the value is split and recomputed, without it the value is compared as plain
 * text. RecusaSenha does no hashing; it vets a new password typed twice.
 */
#include "SenhaOperador.h"

#include <QByteArray>
#include <QStringList>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace {

const QString Prefixo = QStringLiteral("pbkdf2-sha256");
// Applies to new hashes; ConfereSenha reads the count from the stored value, so raising this
// leaves existing hashes valid.
constexpr int Iteracoes = 600000;
// Bounds the count read from a stored value, so a damaged row cannot keep a login computing for
// ages.
constexpr int MaximoIteracoes = 10000000;
constexpr int TamanhoSal = 16;
constexpr int TamanhoHash = 32;

QByteArray Deriva(const QString& senha, const QByteArray& sal, int iteracoes)
{
    const QByteArray texto = senha.toLower().toUtf8();
    QByteArray hash(TamanhoHash, '\0');
    if (PKCS5_PBKDF2_HMAC(texto.constData(), int(texto.size()),
                          reinterpret_cast<const unsigned char*>(sal.constData()), int(sal.size()),
                          iteracoes, EVP_sha256(), TamanhoHash,
                          reinterpret_cast<unsigned char*>(hash.data())) != 1)
        throw std::runtime_error("PBKDF2 falhou");
    return hash;
}

bool Iguais(const QByteArray& a, const QByteArray& b)
{
    // Sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
    // arrays.
    return a.size() == b.size() && CRYPTO_memcmp(a.constData(), b.constData(), a.size()) == 0;
}

QByteArray DeBase64(const QString& texto)
{
    const auto r =
        QByteArray::fromBase64Encoding(texto.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return r ? r.decoded : QByteArray();
}

bool EhHash(const QString& guardado)
{
    return guardado.startsWith(Prefixo + u'$');
}

} // namespace

QString GeraHashSenha(const QString& senha)
{
    QByteArray sal(TamanhoSal, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(sal.data()), TamanhoSal) != 1)
        throw std::runtime_error("RAND_bytes falhou");
    return QStringList{Prefixo, QString::number(Iteracoes), QString::fromLatin1(sal.toBase64()),
                       QString::fromLatin1(Deriva(senha, sal, Iteracoes).toBase64())}
        .join(u'$');
}

bool ConfereSenha(const QString& senha, const QString& hashGuardado)
{
    if (hashGuardado.isEmpty())
        return false;
    if (!EhHash(hashGuardado))
        return Iguais(senha.toLower().toUtf8(), hashGuardado.toLower().toUtf8());
    const QStringList partes = hashGuardado.split(u'$');
    // The base64 alphabet has no '$', so a well-formed value splits into exactly four parts.
    if (partes.size() != 4)
        return false;
    bool ok = false;
    const int iteracoes = partes[1].toInt(&ok);
    const QByteArray sal = DeBase64(partes[2]);
    const QByteArray hash = DeBase64(partes[3]);
    if (!ok || iteracoes < 1 || iteracoes > MaximoIteracoes || sal.isEmpty() ||
        hash.size() != TamanhoHash)
        return false;
    return Iguais(Deriva(senha, sal, iteracoes), hash);
}

bool SenhaEmClaro(const QString& hashGuardado)
{
    return !hashGuardado.isEmpty() && !EhHash(hashGuardado);
}

std::optional<RecusaSenhaNova> RecusaSenha(const QString& senha, const QString& confirmacao)
{
    if (senha.isEmpty())
        return RecusaSenhaNova{QStringLiteral("Por favor, informe a senha do usuário."),
                               CaixaSenha::Senha};
    if (confirmacao.isEmpty())
        return RecusaSenhaNova{
            QStringLiteral("Por favor, informe a confirmação da senha do usuário."),
            CaixaSenha::Confirmacao};
    // This comparison is exact: "Abc" and "abc" are refused here, although both would match the
    // same hash.
    if (senha != confirmacao)
        return RecusaSenhaNova{QStringLiteral("A senha e sua confirmação não são idênticas."),
                               CaixaSenha::Senha};
    return std::nullopt;
}
