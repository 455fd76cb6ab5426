#pragma once

#include <QSqlDatabase>

// The administrator (operator 1) ships without a password; his first password is typed in the
// login dialog at the first start, or is a setting of the installation, never a constant. While his
// password is empty, it is taken from the environment variable QUILLON_SENHA_ADMIN or else from key
// SenhaAdmin of section [INSTALACAO] of instalacao.ini in the data folder, and stored as its hash.
// Once he has a password, the key is cleared in instalacao.ini, so the password does not stay there
// in the clear. Runs at each open of the database; with nothing to do it only reads the operator's
// row and the file.
void AplicaSenhaInicialAdmin(QSqlDatabase db);

// Whether the administrator has no password yet: the login dialog then asks for his first one.
bool AdministradorSemSenha(QSqlDatabase db);

// Stores the administrator's first password as its hash while he still has none. False when he
// has one already: another PC opening the same database was first, and its password stays.
bool DefineSenhaInicialAdmin(QSqlDatabase db, const QString& senha);
