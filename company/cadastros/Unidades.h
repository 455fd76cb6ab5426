#pragma once

#include "RegistrosCadastro.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

// The unit table (CInUnidades) as the unit register reads and writes it; a unit is found by its
// code and company. Database errors reach the caller as ErroBanco.

// The description of the company's unit of that code.
std::optional<QString> LeUnidade(QSqlDatabase db, const QString& codigo, int empresa);

// Updates the description of the company's unit of that code when it exists (Situacao stays);
// otherwise inserts an active unit under a new code.
RegistroGravado GravaUnidade(QSqlDatabase db, const QString& codigo, const QString& descricao,
                             int empresa);

void DesativaUnidade(QSqlDatabase db, const QString& codigo, int empresa);
// false, with nothing deleted, while a product of any company names the unit.
bool ExcluiUnidade(QSqlDatabase db, const QString& codigo, int empresa);
