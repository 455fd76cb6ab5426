/*
 * Pairs the bound values of an INSERT or UPDATE with the columns they are written to, and has the
 * length of each text checked against its column. ExigeTextosDoComando first drops other
 * statements and value lists with no text, then asks MarcasDe for the map of the statement, which
 * comes from a per-thread cache or from one of two parsers. The parsers add one entry for each "?"
 * outside single quotes, in order of appearance; entry i therefore belongs to value i, and a "?"
 * without a column must still get an empty entry.
 */
#include "TextosDoComando.h"

#include "core/numeros/FaixasCampos.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// The column each "?" of a statement stands for (empty where it stands for none), with their
// widths.
struct MarcasDoComando {
    QString tabela;
    QStringList colunas;
    // Filled only when algumaColuna is true; otherwise it stays empty and must not be used.
    QList<FaixasDaColuna> faixas;
    bool algumaColuna = false;
};

// Spaces around the mark are ignored, so " ? " counts, while "? + 1" or "lower(?)" does not.
bool EhMarca(QStringView item)
{
    return item.trimmed() == u"?";
}

// The "?" of a piece of the statement that is not a lone "?" for a column: no column of their
// own. Quotes are skipped.
struct Percurso {
    QStringList& colunas;
    void semColuna(QStringView pedaco)
    {
        // The count starts outside a literal, so a piece must be cut at a point outside quotes. A
        // doubled quote inside a literal toggles twice and leaves the state as it was.
        bool aspas = false;
        for (const QChar c : pedaco) {
            if (c == u'\'')
                aspas = !aspas;
            else if (c == u'?' && !aspas)
                colunas << QString();
        }
    }
};

// INSERT INTO t (a, b, ...) VALUES (?, ?, ...)[, (...)]...
bool MarcasDoInsert(const QString& sql, MarcasDoComando& m)
{
    // Only a plain table name followed by a column list matches: with a schema prefix, a quoted
    // name or no list, the statement gets no columns and its texts are not checked here.
    static const QRegularExpression insert(
        QStringLiteral("^\\s*INSERT\\s+(?:OR\\s+\\w+\\s+)?INTO\\s+(\\w+)\\s*\\(([^)]*)\\)\\s*VALUES"
                       "\\s*"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch r = insert.match(sql);
    if (!r.hasMatch())
        return false;
    m.tabela = r.captured(1);
    QStringList nomes;
    for (const QString& n : r.captured(2).split(u','))
        nomes << n.trimmed();
    Percurso p{m.colunas};
    int profundidade = 0;
    bool aspas = false;
    qsizetype inicio = r.capturedEnd();
    qsizetype coluna = 0;
    for (qsizetype i = r.capturedEnd(); i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c == u'\'') {
            aspas = !aspas;
            continue;
        }
        if (aspas)
            continue;
        if (profundidade == 0 && c != u'(' && !c.isSpace() && c != u',') {
            // Past the rows (RETURNING, ON CONFLICT): no "?" there stands for a column.
            p.semColuna(QStringView(sql).sliced(i));
            return true;
        }
        if (c == u'(') {
            // Each row starts again at the first column: for columns a, b, "VALUES (?, ?), (?, 1)"
            // gives the entries a, b, a.
            if (++profundidade == 1) {
                inicio = i + 1;
                coluna = 0;
            }
        } else if ((c == u',' || c == u')') && profundidade == 1) {
            // Only commas at depth 1 part the values: in "(?, COALESCE(?, 0))" the second piece is
            // the whole call, which adds one empty entry.
            const QStringView pedaco = QStringView(sql).sliced(inicio, i - inicio);
            if (EhMarca(pedaco) && coluna < nomes.size()) {
                m.colunas << nomes[coluna];
                m.algumaColuna = true;
            } else {
                p.semColuna(pedaco);
            }
            ++coluna;
            inicio = i + 1;
            if (c == u')')
                --profundidade;
        } else if (c == u')') {
            --profundidade;
        }
    }
    return true;
}

// UPDATE t SET a = ?, b = ... WHERE ...
bool MarcasDoUpdate(const QString& sql, MarcasDoComando& m)
{
    static const QRegularExpression update(QStringLiteral("^\\s*UPDATE\\s+(\\w+)\\s+SET\\s+"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression atribuicao(QStringLiteral("^\\s*(\\w+)\\s*=(.*)$"),
                                               QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch r = update.match(sql);
    if (!r.hasMatch())
        return false;
    m.tabela = r.captured(1);
    Percurso p{m.colunas};
    // Closes one assignment of the SET list: "a = ?" adds the entry a, while "b = b + ?" adds an
    // empty one.
    const auto fecha = [&](QStringView pedaco) {
        const QRegularExpressionMatch a = atribuicao.match(pedaco);
        if (a.hasMatch() && EhMarca(a.capturedView(2))) {
            m.colunas << a.captured(1);
            m.algumaColuna = true;
        } else {
            p.semColuna(pedaco);
        }
    };
    int profundidade = 0;
    bool aspas = false;
    qsizetype inicio = r.capturedEnd();
    for (qsizetype i = inicio; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c == u'\'') {
            aspas = !aspas;
            continue;
        }
        if (aspas)
            continue;
        if (c == u'(') {
            ++profundidade;
        } else if (c == u')') {
            --profundidade;
        } else if (profundidade == 0 && c == u',') {
            fecha(QStringView(sql).sliced(inicio, i - inicio));
            // Only a WHERE outside parentheses and standing as its own word ends the SET list; one
            // inside a subquery belongs to that assignment's expression.
            inicio = i + 1;
        } else if (profundidade == 0 && (c == u'W' || c == u'w') &&
                   (i == 0 || !sql[i - 1].isLetterOrNumber()) &&
                   QStringView(sql).sliced(i).startsWith(u"WHERE", Qt::CaseInsensitive) &&
                   (i + 5 >= sql.size() || !sql[i + 5].isLetterOrNumber())) {
            fecha(QStringView(sql).sliced(inicio, i - inicio));
            p.semColuna(QStringView(sql).sliced(i));
            return true;
        }
    }
    // Without a WHERE, the last assignment runs to the end of the text.
    fecha(QStringView(sql).sliced(inicio));
    return true;
}

const MarcasDoComando& MarcasDe(const QString& sql)
{
    // A batch writes one statement text row after row, mostly the same string: its last one is
    // found by its storage, before any hash of the text.
    static thread_local QString ultimoTexto;
    static thread_local MarcasDoComando ultimas;
    // Holding ultimoTexto keeps its storage in use, so another text cannot turn up at the same
    // address. The null test keeps the initial, unfilled state from passing as a hit.
    if (sql.constData() == ultimoTexto.constData() && sql.size() == ultimoTexto.size() &&
        !ultimoTexto.isNull())
        return ultimas;
    constexpr qsizetype Maximo = 256;
    static thread_local QHash<QString, MarcasDoComando> marcas;
    auto achada = marcas.constFind(sql);
    if (achada == marcas.cend()) {
        // The cache is emptied whole once it holds 256 texts, which bounds it for programs that
        // build their SQL with varying text.
        if (marcas.size() >= Maximo)
            marcas.clear();
        MarcasDoComando m;
        // MarcasDoInsert leaves m untouched when it returns false, so MarcasDoUpdate starts from
        // an empty one.
        if ((MarcasDoInsert(sql, m) || MarcasDoUpdate(sql, m)) && m.algumaColuna)
            m.faixas = FaixasResolvidas(m.tabela, m.colunas);
        // A text that neither parser matched is stored too, so it is not parsed again.
        achada = marcas.insert(sql, m);
    }
    ultimoTexto = sql;
    // Copied out of the hash because a later insert or clear would invalidate a reference into it.
    // The result holds until the next call on this thread with another text.
    ultimas = *achada;
    return ultimas;
}

} // namespace

void ExigeTextosDoComando(const QString& sql, const QVariantList& valores)
{
    // Only an INSERT or an UPDATE puts values into columns: a read is not looked up.
    qsizetype inicio = 0;
    while (inicio < sql.size() && sql[inicio].isSpace())
        ++inicio;
    const QStringView palavra = QStringView(sql).sliced(inicio);
    if (!palavra.startsWith(u"INSERT", Qt::CaseInsensitive) &&
        !palavra.startsWith(u"UPDATE", Qt::CaseInsensitive))
        return;
    // Only values held as QString are measured, so a list of numbers or dates costs no lookup.
    bool textos = false;
    for (const QVariant& v : valores)
        if (v.typeId() == QMetaType::QString) {
            textos = true;
            break;
        }
    if (!textos)
        return;
    const MarcasDoComando& m = MarcasDe(sql);
    if (!m.algumaColuna)
        return;
    // Stops at the shorter list, as the number of values may differ from the number of marks.
    for (qsizetype i = 0; i < valores.size() && i < m.colunas.size(); ++i)
        if (valores[i].typeId() == QMetaType::QString && !m.colunas[i].isEmpty())
            ExigeTextoNaColuna(m.tabela, m.colunas, m.faixas, i,
                               static_cast<const QString*>(valores[i].constData())->size());
}
