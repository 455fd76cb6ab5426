#pragma once

#include "core/programa/Programa.h"

#include <QSqlDatabase>
#include <QString>

// The company's state registration as stored (empty when it has none).
QString LeInscricaoEstadual(QSqlDatabase db, int empresa);

// The registration as the program stores it: Tervano without points, the others as typed.
QString InscricaoParaGravar(const QString& digitada, Programa programa);

// Stores the registration in the company's row (one bound update) and marks the confirmation
// as done ("Não" in AbreTela).
void ConfirmaInscricaoEstadual(QSqlDatabase db, int empresa, const QString& inscricao);
