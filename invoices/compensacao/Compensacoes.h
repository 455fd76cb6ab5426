#pragma once

#include "invoices/modelo/NotaFiscal.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// An ISS compensation record of a company: an amount compensated and the document it comes
// from. Codes run over the whole table.
struct Compensacao {
    qint64 codigo = 0;
    QString descricao;
    Centavos valor = 0;
    QDate emissao, entrada;
    QString cst, cfps, numeroDoc, serie, subSerie;
};

// The company's record of that code, if any.
std::optional<Compensacao> LeCompensacao(QSqlDatabase db, int empresa, qint64 codigo);

// Rewrites the company's record of c.codigo when there is one; otherwise inserts a record under
// a code allocated in the same transaction (c.codigo is only the code the window showed).
struct CompensacaoGravada {
    qint64 codigo = 0;
    bool atualizada = false;
};
CompensacaoGravada GravaCompensacao(QSqlDatabase db, int empresa, const Compensacao& c);

// Deletes the company's record of that code; another company's record stays.
void ExcluiCompensacao(QSqlDatabase db, int empresa, qint64 codigo);
