#pragma once

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <array>

// What the books show of a person: name, CNPJ, state registration and state.
using DadosPessoa = std::array<QString, 4>;

// The company's persons among the codes, by code, read by their codes through the persons' key
// alone (a plan walking the company's persons once per note is none the server can choose): a
// person of another company is none of the company's and is left out.
QHash<QString, DadosPessoa> PessoasDaEmpresa(QSqlDatabase db, const QSet<QString>& codigos,
                                             int empresa);
