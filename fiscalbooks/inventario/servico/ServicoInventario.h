#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <optional>

// The yearly inventory of a company in the table inventario: either one single-value row
// (unico TRUE) or item rows. Every reader of a year's value and every writer of its rows goes
// through here; each write is one transaction.

struct ItemInventario {
    qint64 codigo = 0; // 0 for an item not yet stored
    QString descricao = {};
    QString unidade = {};
    qint64 quantidade = 0; // whole units
    double valor = 0;      // unit value
    QString codProduto = {};
    QString posse = QStringLiteral("1"); // CodPosseMerc: "1", "2" or "3"
    QString tipi = {};                   // the IPI table code of the complete inventory
    // An item of the complete inventory writes its tipi and leaves product and possession
    // as they are; a book item writes product and possession.
    bool comTipi = false;

    // The row's list amount: quantity × unit value, rounded half away from zero to the cent.
    qint64 totalCentavos() const;
};

// valor × quantidade in cents, formed exactly from valor's decimal text and rounded once, half
// away from zero.
qint64 CentavosInventario(double valor, qint64 quantidade = 1);

// The value of the year in cents: the valor of its single-value row when there is exactly one,
// else the sum of every row's list amount (0 without rows).
qint64 ValorInventarioAno(QSqlDatabase db, int empresa, int ano);
// The valor of the year's single-value row when there is exactly one.
std::optional<double> ValorUnicoInventario(QSqlDatabase db, int empresa, int ano);
// The item rows of the year, in the order they were written (by code).
QVector<ItemInventario> ItensInventario(QSqlDatabase db, int empresa, int ano);
// Whether the cost of goods sold of the year has been computed (an acpv closing dated within
// the year): its inventory is then read-only.
bool InventarioFechado(QSqlDatabase db, int empresa, int ano);

// What saving the single value did.
enum class GravacaoValorUnico { Nada, Incluido, Alterado, Excluido };

// Saves the value box of the inventory form: over the year's single-value row, a nonzero
// amount becomes its valor and zero (or an empty box, nullopt) deletes it; without one, an
// amount of zero or more adds the row with the "Mercadorias" product and the "UND" unit (both
// created when missing); a closed year writes nothing. An amount outside the range of an amount
// (FaixaDoCampo), a negative one included, throws ErroBanco naming it, before anything is written.
GravacaoValorUnico GravaValorUnicoInventario(QSqlDatabase db, int empresa, int ano,
                                             std::optional<qint64> centavos);

// Stores the final stock value of the complete inventory as it is typed: over the year's one
// single-value row a nonzero amount becomes its valor and zero deletes it; with no such row or
// several, a positive amount adds one ("Valor final do estoque", unit "-", tipi "0"). A closed
// year writes nothing; an amount outside its range throws ErroBanco, as above.
GravacaoValorUnico GravaValorFinalEstoque(QSqlDatabase db, int empresa, int ano, qint64 centavos);

// Adds (codigo 0, or a row that is gone) or changes an item of an open year and answers the
// stored code. The first item of a year drops the year's zero single-value row, so the items
// are what the year is worth. Throws ErroBanco for a closed year, and for a quantity, unit value
// or their product outside its field's range (FaixaDoCampo), before anything is written.
qint64 GravaItemInventario(QSqlDatabase db, int empresa, int ano, const ItemInventario& item);
// Deletes an item row of the company; throws ErroBanco when its year is closed.
void ExcluiItemInventario(QSqlDatabase db, int empresa, qint64 codigo);

// The closing's zero single-value row ("Valor final do estoque") of a company without stock,
// written inside the closing's transaction.
void GravaInventarioZero(QSqlDatabase db, int empresa, int ano);
