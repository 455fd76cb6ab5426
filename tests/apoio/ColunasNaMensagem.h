#pragma once

#include "core/banco/Conexao.h"
#include "core/banco/ExecutaSQL.h"
#include "core/numeros/ColunasNomeadas.h"
#include "core/numeros/LargurasTextos.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>

// The words of a message that are the schema's own names for its columns, any column of any
// table (the engine's letter case ignored: PostgreSQL keeps them in lower case), so a test can
// require that a message speaks the user's words. A word in lower case counts where the message
// names its field ("no campo valor"); elsewhere it is the language's own ("tipo da nota"). A
// plain word the user's names for the columns also use ("Valor", "CFOP", "ICMS", "Anexo") is the
// user's word; a name joined of words ("VlFrete", "vBC"), with "_" or digits, never is.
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
            colunas.insert(q.value(0).toString().toLower());
    }
    static const QRegularExpression palavra(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
    static const QRegularExpression composta(QStringLiteral("[a-z][A-Z]|_|[0-9]"));
    static const QSet<QString> palavrasDosNomes = [] {
        QSet<QString> p;
        for (const TabelaFaixas::ColunaNomeada& c : TabelaFaixas::Colunas)
            for (auto m = palavra.globalMatch(c.nome); m.hasNext();)
                p.insert(m.next().captured(0));
        for (const TabelaLarguras::ColunaDeTexto& c : TabelaLarguras::Colunas)
            for (auto m = palavra.globalMatch(c.nome); m.hasNext();)
                p.insert(m.next().captured(0));
        return p;
    }();
    QStringList achadas;
    for (auto m = palavra.globalMatch(mensagem); m.hasNext();) {
        const QRegularExpressionMatch p = m.next();
        const QString w = p.captured(0);
        if (!colunas.contains(w.toLower()))
            continue;
        const bool juntada = composta.match(w).hasMatch();
        const bool campo = mensagem.left(p.capturedStart()).endsWith(QStringLiteral("campo "));
        if (juntada || (w.front().isLower() ? campo : !palavrasDosNomes.contains(w)))
            achadas << w;
    }
    return achadas;
}
