#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVector>

// Rows of other tables that point to a register's record by its code. A table the database
// does not have yet is skipped, so each list holds once the areas that add those tables land.
struct ReferenciaRegistro {
    QString tabela;
    QString condicao; // every "?" takes the code
    QString tipos;    // per "?": 'n' the code as a number, 't' as text
};

const QVector<ReferenciaRegistro>& ReferenciasPessoa();
const QVector<ReferenciaRegistro>& ReferenciasProduto();
const QVector<ReferenciaRegistro>& ReferenciasUnidade();

// Whether a row of any of the tables points to the code.
bool RegistroEmUso(QSqlDatabase db, const QVector<ReferenciaRegistro>& referencias,
                   const QString& codigo);
