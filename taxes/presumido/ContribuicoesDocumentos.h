#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QtGlobal>
#include <functional>

// What a period gives the PIS and the COFINS, in cents, as the EFD Contribuições declares it:
// the base of the documents' items taxed at the rate, the revenue of their items without each
// contribution, CST 04 to 09 (M400/M800), and the revenue booked without a document (F100), so
// that each base of M210/M610 is the documents' plus semDocumento. The file's reading lives with
// the declarations, which define it here when they register their windows; the PIS/COFINS
// computation takes its bases from it.
struct ContribuicoesDocumentos {
    qint64 basePis = 0, baseCofins = 0;
    qint64 semPis = 0, semCofins = 0;
    qint64 semDocumento = 0;
};

using LeituraContribuicoesDocumentos = std::function<ContribuicoesDocumentos(
    QSqlDatabase db, int empresa, const QDate& inicio, const QDate& fim)>;

void DefineLeituraContribuicoesDocumentos(LeituraContribuicoesDocumentos leitura);

// The month's documents; month 0 (none chosen) covers no month. A program that defined no
// reading stops here: its PIS and COFINS would be wrong.
ContribuicoesDocumentos LeContribuicoesDocumentos(QSqlDatabase db, int empresa, int ano, int mes);
