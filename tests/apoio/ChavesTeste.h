#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <openssl/evp.h>
#include <openssl/x509.h>

// Signing keys of the tests: the update server's key pair, the public key as the setting holds
// it, and detached signatures.

using Chave = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

inline Chave GeraChave(const char* tipo)
{
    EVP_PKEY* k = qstrcmp(tipo, "RSA") == 0
                      ? EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", size_t(2048))
                      : EVP_PKEY_Q_keygen(nullptr, nullptr, tipo);
    return {k, EVP_PKEY_free};
}

// The public key as the setting holds it: base64 of its DER form.
inline QString ChavePublica(EVP_PKEY* k)
{
    unsigned char* der = nullptr;
    const int tamanho = i2d_PUBKEY(k, &der);
    const QByteArray bytes(reinterpret_cast<const char*>(der), tamanho);
    OPENSSL_free(der);
    return QString::fromLatin1(bytes.toBase64());
}

inline QByteArray Assina(EVP_PKEY* k, const QByteArray& dados)
{
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    const bool edwards = EVP_PKEY_is_a(k, "ED25519");
    EVP_DigestSignInit(ctx.get(), nullptr, edwards ? nullptr : EVP_sha256(), nullptr, k);
    size_t tamanho = 0;
    const auto* d = reinterpret_cast<const unsigned char*>(dados.constData());
    EVP_DigestSign(ctx.get(), nullptr, &tamanho, d, size_t(dados.size()));
    QByteArray assinatura(qsizetype(tamanho), '\0');
    EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(assinatura.data()), &tamanho, d,
                   size_t(dados.size()));
    assinatura.resize(qsizetype(tamanho));
    return assinatura;
}
