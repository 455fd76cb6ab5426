#pragma once

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <utility>

struct TributoItem;

// The answers of the reference tables a note's codes are checked against (CFOPs of `cfop`, the
// CST lists of CGeDominio), each read once and then remembered; the codes of many tax rows are
// read at once, one IN (...) read per table.
class Referencias {
public:
    explicit Referencias(QSqlDatabase db) : db_(db) {}

    QSqlDatabase db() const { return db_; }
    bool cfopExiste(int codigo);
    bool naLista(const QString& lista, const QString& codigo);
    // Reads the CFOPs and CSTs of these rows that are not known yet.
    void antecipa(const QList<const TributoItem*>& tributos);

private:
    QSqlDatabase db_;
    QHash<int, bool> cfops_;
    QHash<std::pair<QString, QString>, bool> listas_; // by list and code
};

// The code of an IPI CST as its list holds it: a three-digit "050", as imports write it, is "50".
QString CodigoCstIPI(const QString& cst);
// The ICMS CST the files carry: the item's origin and its tax code together. An import stores
// the tax code after a "0" ("040") and the origin apart (orig "1"): together "140". A code typed
// with its own origin, a CSOSN or a row without an origin stays as stored.
QString CstIcmsComOrigem(const QString& origem, const QString& cst);
