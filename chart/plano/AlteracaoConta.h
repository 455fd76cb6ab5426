#pragma once

#include "RegimePlano.h"

#include <QSqlDatabase>
#include <QString>

// A new name for an own row of the current company, acting on the row by its Codigo. Tervano
// renames the row. Brevant and Orlumo give a group of level 3 or 4 a company name (kept in
// PlanoLPSSDescricao and flagged by Modificado, the row's own name unchanged) and rename an own
// account; any other row is refused. Writes in one transaction; database errors reach the caller
// as ErroBanco.
enum class ResultadoAlteracao { Alterada, Recusada, Inexistente };

ResultadoAlteracao AlteraNomeConta(QSqlDatabase db, const RegimePlano& regime, int empresa,
                                   int codigo, const QString& nome);
