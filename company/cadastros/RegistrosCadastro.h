#pragma once

#include "RegistrosEmUso.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The writes the registers share. A record is found by its key condition (code and company,
// and kind for persons); new records take their code over the whole table when written.

struct RegistroGravado {
    qint64 codigo = 0;
    bool atualizado = false;
};

// With a code (an existing record): updates the rows of the key, when there are any; otherwise,
// and without a code, inserts the row under a code allocated now. Boolean columns are written by
// an insert only.
RegistroGravado GravaRegistro(QSqlDatabase db, const QString& tabela, const QString& campoCodigo,
                              const QString& codigo, const QString& chave,
                              const QVariantList& valoresChave, const QStringList& campos,
                              const QStringList& valores, const QStringList& tipos);

// Sets Situacao to FALSE in the rows of the key.
void DesativaRegistro(QSqlDatabase db, const QString& tabela, const QString& chave,
                      const QVariantList& valoresChave);

// Deletes the rows of the key unless rows of other tables point to the code; false, with
// nothing deleted, when the record is in use.
bool ExcluiRegistroSemUso(QSqlDatabase db, const QString& tabela, const QString& chave,
                          const QVariantList& valoresChave,
                          const QVector<ReferenciaRegistro>& referencias, const QString& codigo);
