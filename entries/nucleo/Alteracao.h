#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// The corrected values of the edit dialog's save.
struct AlteracaoLancamento {
    qint64 codigo = 0;
    int empresa = 0;
    int debito = 0;
    int credito = 0;
    QDate data;
    QDate dataEntradaSaida;
    QString historico;
    QString fornecedor;
    double valor = 0;
    QString noDoc;
    QString serie;
    QString codfilial;
    QString situacao;
    QString cfop;
    QString especie;
    QString pessoaNota;      // CdPessoa of the note's person
    QString estabelecimento; // CdPessoa of the current establishment
    QString chaveAcesso;     // the NF-e key of a note changed to cancelled, else empty
};

// Writes the entry and, by the CFOP's first digit, its note's direction, parties, dates and
// document fields and its item taxes, in one transaction; the item taxes take the CFOP only
// when it is not the one the entry had. The dates of entry/exit go by the
// stored kind (Tipo): a supplier's to dateEntrada, a customer's to dateSaida, none to both.
// An entry changed to cancelled ("02") cancels its note, which keeps the access key given.
// Returns the CdDoc of the entry's note, 0 when it has none. A value outside the range of an
// entry's value (FaixaDoCampo) is refused with ErroBanco naming it, before anything is written.
qint64 GravaAlteracao(QSqlDatabase db, const AlteracaoLancamento& a);
