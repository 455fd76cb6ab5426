#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The imported tax rows whose reduced base a database upgrade corrected, as it listed them in
// BasesReduzidasCorrigidas: the values before and after, in cents.
struct BaseCorrigida {
    QString empresa; // the company's name
    QString nrDoc;
    QDate emissao;
    QString produto, tributo;
    qint64 baseAntes = 0, reducaoAntes = 0, valorAntes = 0;
    qint64 base = 0, reducao = 0, valor = 0;
};

// The corrected rows not yet shown, by company, note and product. Errors of the database reach
// the caller as ErroBanco.
QList<BaseCorrigida> BasesCorrigidasAAvisar(QSqlDatabase db);

// Marks every corrected row as shown.
void MarcaBasesCorrigidasAvisadas(QSqlDatabase db);
