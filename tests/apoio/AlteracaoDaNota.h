/*
 * Joins a note to its journal entry and copies the row into an AlteracaoLancamento, completing it
 * with the caller's company and establishment and two fixed values.
 */
#pragma once

#include "core/banco/ExecutaSQL.h"
#include "entries/nucleo/Alteracao.h"

#include <QSqlQuery>
#include <QSqlRecord>

// The journal entry of note cdDoc as the journal's edit opens it, every field as stored, the
// note's addressee as its person, for a test to change what the user corrects and save it.
inline AlteracaoLancamento AlteracaoDaNota(QSqlDatabase db, int empresa, qint64 cdDoc,
                                           const QString& estabelecimento)
{
    AlteracaoLancamento a;
    QSqlQuery q = ExecutaSQL(db,
                             QStringLiteral("SELECT l.*, n.Destinatario AS pessoa_da_nota FROM "
                                            "lancamentos l JOIN CLFNotasFiscais n ON "
                                            "n.CodNotaSS_LP = l.codigo WHERE n.CdDoc = ?"),
                             {cdDoc});
    // With no entry linked to the note, the caller gets a default-constructed object and no error,
    // so a test should check codigo before relying on the rest.
    if (!q.next())
        return a;
    // QSqlRecord finds fields without regard to letter case, so "dateSaida" also matches the
    // lower-case name PostgreSQL returns. A misspelt name gives an invalid value, which converts
    // to zero or an empty text.
    const QSqlRecord r = q.record();
    a.codigo = r.value(QStringLiteral("codigo")).toLongLong();
    a.empresa = empresa;
    a.debito = r.value(QStringLiteral("codcdebito")).toInt();
    a.credito = r.value(QStringLiteral("codccredito")).toInt();
    a.data = r.value(QStringLiteral("lancamento")).toDate();
    a.dataEntradaSaida = r.value(QStringLiteral("dateSaida")).toDate();
    a.historico = r.value(QStringLiteral("historico")).toString();
    a.fornecedor = r.value(QStringLiteral("fornecedor")).toString();
    a.valor = r.value(QStringLiteral("valor")).toDouble();
    a.noDoc = r.value(QStringLiteral("no_doc")).toString();
    a.serie = r.value(QStringLiteral("serie")).toString();
    a.codfilial = r.value(QStringLiteral("codfilial")).toString();
    // This and especie are constants, not read from the row.
    a.situacao = QStringLiteral("00 - Documento regular");
    a.cfop = r.value(QStringLiteral("cfop")).toString();
    a.especie = QStringLiteral("55");
    a.pessoaNota = r.value(QStringLiteral("pessoa_da_nota")).toString();
    a.estabelecimento = estabelecimento;
    return a;
}
