#pragma once

#include <QSqlDatabase>
#include <Qt>

class QProgressBar;
class QTreeWidget;
class QWidget;

// The trees of the code pickers, built from the reference tables that ship with the database.
// Each filler clears its tree and builds it again. A node keeps in column 0 its key (the pickers
// accept a node by the key's first letters), the key of its image, and in the CNAE tree the
// former code of a subclass. A node whose key is already in the tree is left out; a node whose
// parent is not in the tree goes to the top level. Database errors reach the caller as
// ErroBanco.

inline constexpr int PapelChaveNo = Qt::UserRole;
inline constexpr int PapelEtiquetaNo = Qt::UserRole + 1;
inline constexpr int PapelImagemNo = Qt::UserRole + 2;

// Activities (table cnae, in the order of section and code): under the root "N00001", division
// nodes "N1" + code, group "N2" + code, class "N3" + code (codes written with four digits at
// least) and subclass nodes "N4" + subclass, the tag of a subclass being its former code. A row
// adds a node for each of its filled levels, each under the last node added of the level above.
// The tree is left hidden: the picker shows it when it is activated.
void CarregaArvoreCNAE(QSqlDatabase db, QTreeWidget* trvCNAE);

// Legal natures (table cnj): under the root "P1", the first row of each section is the section's
// node "R" + code, and the other rows of the section are code nodes "C" + code under it. The
// tree is hidden while it fills and shown again at the end.
void CarregaArvoreNaturezaJuridica(QSqlDatabase db, QTreeWidget* trvCodNatJur);

// Fiscal operation codes (table cfop, by code): under the root "R0", the row of code 0 as
// "F0000", groups (code ending in "000", with a comment) as "C" + code, subgroups (no comment)
// as "C" + code under the group "C" + first digit + "000", and codes as "F" + code under the
// last subgroup. Nodes are added and the progress bar moved only while the picker is visible:
// closing it during the load reads on to the end and adds nothing more.
void CarregaArvoreCFOP(QSqlDatabase db, QTreeWidget* trvCFOP, QProgressBar* prbProgresso,
                       const QWidget* seletor);
