#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The street of the company's address as its books and files write it: the street type chosen in
// its registration ("Rua", "Avenida"...) before the street typed, "AVENIDA BRASIL".

// The type in capitals (the street box takes capitals), a blank and the street as stored. The
// street alone when it has no type, when it is empty, or when it already begins with a street
// type or an abbreviation of one (`tipos`: streets typed whole, "RUA A", "AV. BRASIL", are not
// given a second type).
QString LogradouroComTipo(const QString& tipo, const QString& logradouro, const QStringList& tipos);

// The street with the type of its register as LogradouroComTipo writes them, the street types read
// from the database only when the register has a type.
QString LogradouroDoTipo(QSqlDatabase db, const QString& tipo, const QString& logradouro);

// The company's street with its type; empty for a company not registered.
QString LogradouroEmpresa(QSqlDatabase db, int empresa);
