#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <ostream>

// The user's rows a database copy holds, read by the tests on their own: an SQLite copy opened
// from a copy of its bytes, a PostgreSQL archive through pg_restore's text of its data.

struct LinhasUsuario {
    qint64 lancamentos = -1;
    qint64 notas = -1;
    qint64 empresas = -1;
    bool operator==(const LinhasUsuario&) const = default;
};

inline std::ostream& operator<<(std::ostream& s, const LinhasUsuario& l)
{
    return s << "{" << l.lancamentos << " lançamentos, " << l.notas << " notas, " << l.empresas
             << " empresas}";
}

// The copy's rows; -1 each when it cannot be read.
LinhasUsuario LinhasDaCopia(const QString& copia);

// The rows of an open database.
LinhasUsuario LinhasDoBanco(QSqlDatabase db);

// Adds entries and notes of company 30 to the open database, in one transaction.
void PoeLinhasDoUsuario(QSqlDatabase db, int lancamentos, int notas);

// The file's SHA-256 in hex, or "<ausente>".
QByteArray Sha256(const QString& arquivo);
