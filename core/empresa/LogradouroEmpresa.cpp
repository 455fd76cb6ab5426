#include "LogradouroEmpresa.h"

#include "core/banco/ExecutaSQL.h"

#include <QSqlQuery>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Whether the street begins with that word, followed by a point, or by a blank or nothing when
// the word has more than one letter (a street "A" or "O GUARANI" is a name, "R. A" a type).
bool ComecaCom(const QString& logradouro, const QString& palavra)
{
    if (palavra.isEmpty() || !logradouro.startsWith(palavra, Qt::CaseInsensitive))
        return false;
    if (logradouro.size() == palavra.size())
        return palavra.size() > 1;
    const QChar depois = logradouro.at(palavra.size());
    return depois == u'.' || (depois == u' ' && palavra.size() > 1);
}

} // namespace

QString LogradouroComTipo(const QString& tipo, const QString& logradouro, const QStringList& tipos)
{
    const QString t = tipo.trimmed(), rua = logradouro.trimmed();
    if (t.isEmpty() || rua.isEmpty() ||
        std::any_of(tipos.cbegin(), tipos.cend(),
                    [&rua](const QString& p) { return ComecaCom(rua, p.trimmed()); }))
        return logradouro;
    return t.toUpper() + u' ' + logradouro;
}

QString LogradouroEmpresa(QSqlDatabase db, int empresa)
{
    QSqlQuery q = ExecutaSQL(db,
                             u"SELECT e.logradouro, l.tipo FROM empresas e "
                             u"LEFT JOIN logradouros l ON l.codigo = e.tipologradouro "
                             u"WHERE e.codigo_empresa = ?"_s,
                             {empresa});
    if (!q.next())
        return {};
    const QString logradouro = q.value(0).toString(), tipo = q.value(1).toString();
    q.finish();
    return LogradouroDoTipo(db, tipo, logradouro);
}

QString LogradouroDoTipo(QSqlDatabase db, const QString& tipo, const QString& logradouro)
{
    if (tipo.trimmed().isEmpty())
        return logradouro;
    QStringList tipos;
    QSqlQuery t = ExecutaSQL(db, u"SELECT tipo, sigla FROM logradouros ORDER BY codigo"_s);
    while (t.next())
        tipos << t.value(0).toString() << t.value(1).toString();
    return LogradouroComTipo(tipo, logradouro, tipos);
}
