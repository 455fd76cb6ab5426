#pragma once

#include "core/banco/ExecutaSQL.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

// The rows a query returns, each as its columns' texts joined by a blank: compact to compare.
inline QStringList Linhas(QSqlDatabase db, const QString& sql, const QVariantList& valores = {})
{
    QStringList linhas;
    QSqlQuery q = ExecutaSQL(db, sql, valores);
    while (q.next()) {
        QStringList colunas;
        for (int i = 0; i < q.record().count(); ++i)
            colunas << q.value(i).toString();
        linhas << colunas.join(u' ');
    }
    return linhas;
}
