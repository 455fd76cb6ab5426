#pragma once

#include "ContaPlano.h"
#include "RegimePlano.h"

#include <QColor>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <Qt>

class QTreeWidget;
class QTreeWidgetItem;

// The chart tree: a root "Contas" and one node per row a company sees, in code order. Each node
// carries its row's Codigo, so every action on a node acts on that row. Keys are unique: "ROOT",
// or "N" and the level followed by the Codigo in five digits at least (readers take the kind of
// node from the first two characters). An account hangs under the level-4 group of its first four
// numbers, a group under the group of the level above; a row whose group is not among the rows
// (a group the variant hides) hangs under the root.

enum class CorNoPlano { Padrao, Propria, Referenciada };

// Own rows (dark blue) and accounts linked to the referential chart (green).
inline const QColor CorContaPropria(0, 0, 192);
inline const QColor CorContaReferenciada(0, 128, 0);

struct NoPlano {
    QString chave;
    QString chavePai; // empty for the root
    QString texto;
    int codigo = 0; // 0 for the root
    int empresa = 0;
    NiveisConta niveis{};
    CorNoPlano cor = CorNoPlano::Padrao;
};

struct OpcoesArvorePlano {
    RegimePlano regime;
    VariantePlano variante;
    int empresa = 0;               // the company whose own rows are shown
    bool corGrupoProprio = true;   // own level-4 groups in the own colour too (not in pickers)
    bool nomesEmpresa = false;     // groups of levels 3 and 4 show the company's names
    bool marcaReferencias = false; // linked accounts in green
};

inline const QString ChaveRaizPlano = QStringLiteral("ROOT");

// "N4" / "N5" and the Codigo in five digits at least.
QString ChaveNoPlano(int nivel, int codigo);

// The tree's nodes, the root first, read with one query.
QVector<NoPlano> LeArvorePlano(QSqlDatabase db, const OpcoesArvorePlano& opcoes);

// The most-used list: the rows the company sees with the ten lowest use counts, with every row
// that ties with the tenth, most used first; no key, no parent.
QVector<NoPlano> LeContasMaisUtilizadas(QSqlDatabase db, const RegimePlano& regime,
                                        VariantePlano variante, int empresa);

// What a tree item holds besides its text.
inline constexpr int PapelCodigoPlano = Qt::UserRole + 3;
inline constexpr int PapelEmpresaPlano = Qt::UserRole + 4;

QString ChaveDoItem(const QTreeWidgetItem* item);
int CodigoDoItem(const QTreeWidgetItem* item);

// A tree item for a node: text, key, Codigo, the row's company and colour; groups are expanded once
// in the tree.
QTreeWidgetItem* ItemDoNo(const NoPlano& no);

// Clears the tree and fills it with the nodes (parents before children), groups expanded.
void PreencheArvorePlano(QTreeWidget* arvore, const QVector<NoPlano>& nos);

// Every node of the tree in its order (depth first, as loaded), as (key, text): what the chart
// print draws.
QVector<QPair<QString, QString>> LinhasDaArvore(const QTreeWidget* arvore);
