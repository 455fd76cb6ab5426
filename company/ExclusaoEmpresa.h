#pragma once

#include <QSqlDatabase>
#include <QString>

enum class ResultadoExclusao {
    Excluida,
    EmpresaModelo, // the model company is never deleted
    EmUsoOutroPC,  // another PC holds the company: nothing deleted
};

// Deletes the company and its satellite rows, table by table, in one transaction: for each of
// its establishments the rows of complementares1 and complementares2 of its state registration;
// then its rows of filiais (by the CNPJ's digits or as stored), complementares, complementares3,
// encerramentos, histfat, inventario, participacoes, representante, socios, retiradas, CGePessoa
// and empresas. Tables the database does not have yet are left out. Entries, invoices and lock rows
// stay. While the deletion runs the company is locked for this PC, so no other PC takes it
// half-way. Database errors roll everything back and reach the caller as ErroBanco.
ResultadoExclusao ExcluiEmpresa(QSqlDatabase db, int codEmpresa, const QString& nomePC);
