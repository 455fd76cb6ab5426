/*
 * Copies each row's values out of the recordset in one pass, then sorts row numbers over those
 * copies, so the recordset itself is never reordered. The columns are first put in order of
 * importance, and two rows are compared column by column in that order until one differs. Two
 * fixed column lists, for items and for tax rows, serve as the second argument.
 */
#include "OrdemDoDocumento.h"

#include <QVariant>
#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

bool Numero(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// NULL first, then numbers by value (an engine's integer and the other's real alike), then
// texts by their UTF-16 code units.
int Compara(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : a.isNull() ? -1 : 1;
    if (Numero(a) && Numero(b)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    // A number goes before a text, so mixed columns still have one consistent order, which the
    // sort needs.
    if (Numero(a) != Numero(b))
        return Numero(a) ? -1 : 1;
    return QString::compare(a.toString(), b.toString(), Qt::CaseSensitive);
}

} // namespace

QList<int> OrdemDoDocumento(Recordset& rs, const QStringList& depois)
{
    const int atual = rs.position();
    // The line, the columns named, then the others by name; names as the engine spells them,
    // compared in one case.
    QStringList primeiras{u"linha"_s};
    for (const QString& c : depois)
        primeiras << c.toLower();
    QStringList nomes;
    for (int c = 0; c < rs.fieldCount(); ++c)
        nomes << rs.fieldName(c).toLower();
    // Position 0 is the line, then the named columns; the others all share the next number and are
    // told apart by name. With three named columns they hold 1 to 3 and each other column gets 4.
    const auto lugar = [&](int c) {
        const qsizetype k = primeiras.indexOf(nomes[c]);
        return k < 0 ? primeiras.size() : k;
    };
    std::vector<int> colunas;
    for (int c = 0; c < rs.fieldCount(); ++c)
        colunas.push_back(c);
    std::sort(colunas.begin(), colunas.end(), [&](int a, int b) {
        return std::pair(lugar(a), nomes[a]) < std::pair(lugar(b), nomes[b]);
    });
    // Without a line column the first value belongs to some other column, whose NULL must stay
    // NULL.
    const bool linha = !colunas.empty() && lugar(colunas.front()) == 0;
    std::vector<QVariantList> valores;
    valores.reserve(size_t(rs.recordCount()));
    for (int r = 0; r < rs.recordCount(); ++r) {
        rs.move(r);
        QVariantList& v = valores.emplace_back();
        for (const int c : colunas)
            v << rs.field(c);
        if (linha && v.first().isNull())
            v.first() = 0;
    }
    // The sort below uses the copies alone, so the caller's row can be restored here.
    rs.move(atual);
    QList<int> ordem(rs.recordCount());
    for (int r = 0; r < rs.recordCount(); ++r)
        ordem[r] = r;
    std::stable_sort(ordem.begin(), ordem.end(), [&valores](int a, int b) {
        const QVariantList &x = valores[size_t(a)], &y = valores[size_t(b)];
        for (qsizetype c = 0; c < x.size(); ++c)
            if (const int d = Compara(x[c], y[c]); d != 0)
                return d < 0;
        return false;
    });
    return ordem;
}

const QStringList& ColunasDosItens()
{
    static const QStringList colunas{u"CdProduto"_s, u"QtProduto"_s, u"VlPrVeProduto"_s};
    return colunas;
}

const QStringList& ColunasDosTributos()
{
    static const QStringList colunas{u"CdProduto"_s, u"CdTributo"_s, u"CdIndicadorBase"_s,
                                     u"VlBaseCalculo"_s};
    return colunas;
}
