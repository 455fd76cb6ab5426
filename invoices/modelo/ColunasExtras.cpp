/*
 * Holds extra columns as two parallel lists, where a value sits at the position of its name.
 * Changes to the names go through NomesCompartilhados, so that equal lists within a thread come to
 * share storage. MesmosNomes looks for that sharing first and compares text only where it has to.
 */
#include "ColunasExtras.h"

ColunasExtras::ColunasExtras(std::initializer_list<std::pair<QString, QVariant>> colunas)
{
    QStringList nomes;
    nomes.reserve(qsizetype(colunas.size()));
    valores_.reserve(qsizetype(colunas.size()));
    for (const auto& [nome, valor] : colunas) {
        nomes << nome;
        valores_ << valor;
    }
    nomes_ = NomesCompartilhados(nomes);
}

// Both lists must have the same length, since value and insert use a name's index on valores_
// without a further check.
ColunasExtras::ColunasExtras(const QStringList& nomes, QVariantList valores)
    : nomes_(NomesCompartilhados(nomes)), valores_(std::move(valores))
{
}

QVariant ColunasExtras::value(const QString& nome) const
{
    const qsizetype i = nomes_.indexOf(nome);
    return i < 0 ? QVariant() : valores_[i];
}

void ColunasExtras::insert(const QString& nome, const QVariant& valor)
{
    if (const qsizetype i = nomes_.indexOf(nome); i >= 0) {
        valores_[i] = valor;
        return;
    }
    // The names are extended in a copy, so the list that other rows share stays as it was.
    QStringList nomes = nomes_;
    nomes << nome;
    nomes_ = NomesCompartilhados(nomes);
    valores_ << valor;
}

bool MesmosNomes(const QStringList& a, const QStringList& b)
{
    if (a.size() != b.size())
        return false;
    if (a.constData() == b.constData())
        return true;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const bool mesmoLiteral =
            a[i].constData() == b[i].constData() && a[i].size() == b[i].size();
        if (!mesmoLiteral && a[i] != b[i])
            return false;
    }
    return true;
}

QStringList NomesCompartilhados(const QStringList& nomes)
{
    // A batch builds rows of a few kinds; past that many lists the oldest are let go (rows that
    // hold them keep theirs).
    constexpr qsizetype Maximo = 64;
    static thread_local QList<QStringList> guardadas;
    for (const QStringList& g : std::as_const(guardadas))
        if (MesmosNomes(g, nomes))
            return g;
    // Once a list has been let go, equal names get new storage, so different storage does not
    // prove different names.
    if (guardadas.size() >= Maximo)
        guardadas.removeFirst();
    guardadas << nomes;
    return nomes;
}
