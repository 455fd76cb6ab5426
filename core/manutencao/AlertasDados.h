#pragma once

#include "core/buscas/BuscaGenerica.h"

#include <QSqlDatabase>
#include <QStringList>

// The lists of the data alerts: registered data of the current company that is missing or
// malformed. Each list has its columns; a row's text is the record's code, its key "C" and the
// code. Rows come in the order the database gives them.
enum class TipoAlerta {
    ClientesFornecedores = 1, // persons with an incomplete address
    Contabilista = 2,         // the accountant record without address data
    Produtos = 3,             // products without unit, fiscal classification or item type
    CnpjCpf = 4,              // persons whose CNPJ/CPF has neither 11 nor 14 characters
    NotasAConcluir = 5,       // invoices of the year whose products value is still 0
};

// The tables a list reads; the list is available once they all exist.
QStringList TabelasDoAlerta(TipoAlerta tipo);

// Reads one list. The accountant record belongs to the installation; every other list is
// limited to the company. ano is the calendar year of the invoices list. Errors of the database
// reach the caller as ErroBanco.
ListaBusca LeAlertas(QSqlDatabase db, TipoAlerta tipo, int codEmpresa, int ano);
