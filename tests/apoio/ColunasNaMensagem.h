#pragma once

#include "core/banco/Conexao.h"
#include "core/banco/ExecutaSQL.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>

// The words of a message that are the schema's own names for its columns (as each engine
// declares them, letter case and all), so a test can require that a message speaks the user's
// words: a name joined of words ("VlFrete"), with "_" or digits, or a column's name in lower
// case where the message names its field ("no campo valor"); a plain word that a column is also
// called
// ("Data", "CFOP") is the user's word. The NF-e tags an import keeps as columns ("vBC", "pCofins":
// a lower-case letter or two and then capitals) are the names the imported file shows, and are left
// out.
inline QStringList ColunasNaMensagem(QSqlDatabase db, const QString& mensagem)
{
    static QHash<QString, QSet<QString>> porBanco;
    QSet<QString>& colunas = porBanco[db.connectionName() + db.databaseName()];
    if (colunas.isEmpty()) {
        QSqlQuery q =
            MotorDe(db) == Motor::SQLite
                ? ExecutaSQL(db, QStringLiteral("SELECT c.name FROM sqlite_master m, "
                                                "pragma_table_info(m.name) c WHERE m.type = "
                                                "'table' AND m.name NOT LIKE 'sqlite_%'"))
                : ExecutaSQL(
                      db, QStringLiteral("SELECT a.attname FROM pg_attribute a JOIN pg_class c ON "
                                         "c.oid = a.attrelid WHERE c.relnamespace = "
                                         "current_schema()::regnamespace AND c.relkind = 'r' AND "
                                         "a.attnum > 0 AND NOT a.attisdropped"));
        while (q.next())
            colunas.insert(q.value(0).toString());
    }
    static const QRegularExpression palavra(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
    static const QRegularExpression composta(QStringLiteral("[a-z][A-Z]|_|[0-9]"));
    static const QRegularExpression tag(QStringLiteral("^[a-z]{1,3}[A-Z]"));
    QStringList achadas;
    for (auto m = palavra.globalMatch(mensagem); m.hasNext();) {
        const QRegularExpressionMatch p = m.next();
        const QString w = p.captured(0);
        // The names the user knows begin with a capital.
        const bool campo = mensagem.left(p.capturedStart()).endsWith(QStringLiteral("campo ")) &&
                           w.front().isLower();
        if (colunas.contains(w) && !tag.match(w).hasMatch() &&
            (campo || composta.match(w).hasMatch()))
            achadas << w;
    }
    return achadas;
}
