/*
 * Looks up a note's tax rows by linear scans and merges use counts key by key.
 */
#include "NotaFiscal.h"

QList<TributoItem> NotaFiscal::tributosDoItem(const QString& produto) const
{
    QList<TributoItem> lista;
    // Rows match by product alone, so two items of one product get the same list.
    for (const TributoItem& t : tributos)
        if (t.produto == produto)
            lista << t;
    return lista;
}

bool NotaFiscal::temISS() const
{
    for (const TributoItem& t : tributos)
        if (t.tributo == QLatin1String("ISSQN"))
            return true;
    return false;
}

std::optional<qint64> NotaFiscal::linhaDoItem(const TributoItem& t) const
{
    // A place in range may still hold another product, which gives none.
    if (t.item < 0 || t.item >= itens.size() || itens[t.item].produto != t.produto)
        return std::nullopt;
    return qint64(t.item) + 1;
}

void ContagemUsos::soma(const ContagemUsos& outra)
{
    // A key missing here starts at 0, so 2 and 3 uses make 5.
    for (auto it = outra.contas.begin(); it != outra.contas.end(); ++it)
        contas[it.key()] += it.value();
    for (auto it = outra.pessoas.begin(); it != outra.pessoas.end(); ++it)
        pessoas[it.key()] += it.value();
    for (auto it = outra.produtos.begin(); it != outra.produtos.end(); ++it)
        produtos[it.key()] += it.value();
}
