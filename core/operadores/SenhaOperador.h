#pragma once

#include <QString>
#include <optional>

// Operators' passwords are stored as a salted one-way hash of the password turned to lower
// case, so the login ignores letter case: "pbkdf2-sha256$<iterations>$<salt>$<hash>" (salt and
// hash in base64), PBKDF2-HMAC-SHA256 over a random 16-byte salt.

// The stored form of a password; a new random salt each time.
QString GeraHashSenha(const QString& senha);

// Whether a typed password matches a stored value. A stored hash is recomputed with its own salt
// and iteration count and compared in constant time. Any other non-empty value is a password
// kept in the clear (rows of older databases), matched without regard to letter case. An empty
// value matches no password.
bool ConfereSenha(const QString& senha, const QString& hashGuardado);

// Whether a stored value is a password in the clear, to be replaced by its hash at the first
// successful login.
bool SenhaEmClaro(const QString& hashGuardado);

// The operators register's checks of a new password typed twice, in order: the password, then
// its confirmation, must not be empty, and the two must be equal. The message and the box to put
// the focus in of the first check that fails; nullopt when all pass.
enum class CaixaSenha { Senha, Confirmacao };
struct RecusaSenhaNova {
    QString mensagem;
    CaixaSenha caixa;
};
std::optional<RecusaSenhaNova> RecusaSenha(const QString& senha, const QString& confirmacao);
