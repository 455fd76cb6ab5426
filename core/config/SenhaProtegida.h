#pragma once

#include <QString>

// Passwords kept in settings files in a protected form: "enc:" followed by the base64 of
// nonce, AES-256-GCM ciphertext and tag, under a random key of the user kept in the user's
// configuration folder (Quillon/chave, readable by its owner only, created on first use).
// Passwords up to 62 bytes (UTF-8) stay within the 126 characters a setting is read with.

// The protected form of a password; empty when the user's key can be neither read nor created.
QString ProtegeSenha(const QString& senha);

// The password of a stored value. A value not in the protected form, or one that does not
// decrypt with the user's key, is taken as the password itself.
QString RecuperaSenha(const QString& guardada);

// The file of the user's key.
QString ArquivoChaveSenhas();
