#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVector>

// The referential chart (planoRef) and the links of chart accounts to it (RefPlanos). Database
// errors reach the caller as ErroBanco.

// A node of the referential tree: key "N" + the number of segments + the code without its dots,
// under the node of the code less its last segment (the root "ROOT" for a class); codes of four
// segments are drawn in bold. Codes of seven or more segments get no node.
struct NoReferencial {
    QString chave;
    QString chavePai;
    QString texto; // code, " - ", name
    bool negrito = false;
};

// The rows whose code begins with the class (every row when the class is empty), by code.
QVector<NoReferencial> LePlanoReferencial(QSqlDatabase db, const QString& classe);

// The referential class offered to an account: its own class, and class 3 to costs and
// expenses (class 4). The account's label begins with its code.
QString ClasseReferencial(const QString& rotuloConta);

// Only codes longer than 10 characters are accounts that may be linked.
bool NivelReferencialAssociavel(const QString& nivel);

// Replaces the company's link of the account by the referential account of that code, in one
// transaction; the standard link (company 0) that other companies use stays. False, with
// nothing written, when the code is not in the referential chart.
bool GravaVinculoReferencial(QSqlDatabase db, int codigoConta, int empresa, const QString& nivel);
