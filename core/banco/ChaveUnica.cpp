#include "ChaveUnica.h"

#include "Conexao.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>

namespace {

// SQLite's text for a refusal of the index: "UNIQUE constraint failed: T.a, T.b" for an index
// on columns, "UNIQUE constraint failed: index 'i'" for one on expressions.
QString TextoSQLite(QSqlDatabase db, const QString& indice)
{
    static thread_local QHash<QString, QString> textos;
    const QString chave = db.databaseName() + u'\n' + indice.toLower();
    if (const auto t = textos.constFind(chave); t != textos.cend())
        return *t;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND "
                             "LOWER(name) = LOWER(?)"));
    q.addBindValue(indice);
    if (!q.exec() || !q.next())
        return {};
    const QString tabela = q.value(0).toString();
    q.prepare(QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"));
    q.addBindValue(indice);
    QStringList colunas;
    bool expressao = false;
    if (q.exec())
        while (q.next()) {
            expressao = expressao || q.value(0).isNull();
            colunas << tabela + u'.' + q.value(0).toString();
        }
    const QString texto = QStringLiteral("UNIQUE constraint failed: ") +
                          (expressao || colunas.isEmpty() ? QStringLiteral("index '%1'").arg(indice)
                                                          : colunas.join(QStringLiteral(", ")));
    textos.insert(chave, texto);
    return texto;
}

} // namespace

bool RecusaDeChaveUnica(QSqlDatabase db, const QString& descricao, const QString& indice)
{
    if (MotorDe(db) == Motor::PostgreSQL)
        return descricao.contains(u'"' + indice + u'"', Qt::CaseInsensitive);
    const QString texto = TextoSQLite(db, indice);
    if (texto.isEmpty())
        return false;
    // The columns end the engine's text: a further column or a longer name is another index.
    const qsizetype onde = descricao.indexOf(texto, 0, Qt::CaseInsensitive);
    if (onde < 0)
        return false;
    const qsizetype fim = onde + texto.size();
    if (fim == descricao.size())
        return true;
    const QChar seguinte = descricao.at(fim);
    return !seguinte.isLetterOrNumber() && seguinte != u',' && seguinte != u'_';
}
