#pragma once

#include <QString>

// What the user reads when the PostgreSQL server cannot be reached or refuses a connection: the
// program's own sentence in Portuguese, chosen from the client library's text. That text itself
// goes to the program's log (category "quillon.banco"), with what was being done.
QString MotivoFalhaServidor(const QString& textoMotor, const QString& banco,
                            const QString& usuario);

// Writes the client library's or the server's own text to the program's log.
void RegistraTextoMotor(const QString& contexto, const QString& textoMotor);
