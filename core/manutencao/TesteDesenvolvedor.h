#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The work of the developer's test window.

// Sends the test e-mail through the installation's SMTP account: from "Quillon" at its
// mailbox, to the address of key EmailAdministracao of section [TESTE] of quillon.ini, with the
// page named by key PaginaEmail of that section as body, subject "TESTE". The empty text once
// sent, otherwise what failed.
QString EnviaEmailTeste();

// An own account of a company whose levels two or more other accounts share, with the company
// and description of the first of those (in code order).
struct ContaRepetida {
    qint64 codigo = 0;
    int empresaOutra = 0;
    QString descricaoOutra;
};

// The check over the chart: every own account of a company (in code order) whose levels two or
// more other accounts of the chart share.
QList<ContaRepetida> ContasComNiveisRepetidos(QSqlDatabase db);

// Makes the unit code of the units table text of 20 characters. SQLite takes any text in any
// column and has nothing to change.
void AmpliaCodigoUnidade(QSqlDatabase db);
