#pragma once

#include <QDate>
#include <QList>
#include <QString>

class QComboBox;
class QLineEdit;

// The controls of an entry that the entry windows of every program share with the dashboard's
// quick entry: the lists they offer, the CFOP lookup and how a document starts after a save.

// The establishments of the current company: "12.345.678/0001-90 (matriz)", item data its code;
// the head office first (selected in a list just filled), then the branches by code.
void PreencheEstabelecimentos(QComboBox* combo, bool soComNumero = false);

// The standard histories ordered by name, item data its code.
void PreencheHistoricos(QComboBox* combo);

// The generic lookups of the entry windows, opened on the row of the code typed; the chosen code,
// empty when cancelled.
QString BuscaCfop(const QString& procura = {});

// The boxes of an entry's document, as a window has them (a box it lacks stays null).
struct CaixasDocumento {
    QLineEdit* valor = nullptr;
    QLineEdit* noDoc = nullptr;
    QLineEdit* serie = nullptr;
    QLineEdit* subSerie = nullptr;
    QLineEdit* cfop = nullptr;
    QLineEdit* especie = nullptr;
    QComboBox* situacao = nullptr;
    QLineEdit* chaveAcesso = nullptr;
    QList<QComboBox*> pessoas;
};
// After a save every entry window starts the next entry as its first one: no amount, no
// document, CFOP "0000", kind "01", a regular note, no person. The dates, the history and the
// accounts are the user's and stay.
void IniciaDocumento(const CaixasDocumento& caixas);

// Date texts.
QString TextoData(const QDate& d);
