#pragma once

#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <initializer_list>
#include <utility>

// Further stored columns of a row that the model does not name (the NF-e columns of an import,
// the columns a loaded note brings back): names and values in one order, each name once. Rows
// built alike share one list of names (NomesCompartilhados), so the save finds their columns
// by the list's identity instead of comparing names row by row.
class ColunasExtras {
public:
    ColunasExtras() = default;
    ColunasExtras(std::initializer_list<std::pair<QString, QVariant>> colunas);
    ColunasExtras(const QStringList& nomes, QVariantList valores);

    bool isEmpty() const { return nomes_.isEmpty(); }
    const QStringList& nomes() const { return nomes_; }
    const QVariantList& valores() const { return valores_; }
    // The value of the column, or an invalid QVariant.
    QVariant value(const QString& nome) const;
    // Replaces the column's value, or adds the column.
    void insert(const QString& nome, const QVariant& valor);

private:
    QStringList nomes_;
    QVariantList valores_;
};

// Whether the lists hold the same names in the same order; names of the same code's literals
// are told apart by their storage without reading their text.
bool MesmosNomes(const QStringList& a, const QStringList& b);

// The list equal to `nomes` that earlier calls of this thread handed out (`nomes` itself the
// first time), so lists of the same names share their storage.
QStringList NomesCompartilhados(const QStringList& nomes);
