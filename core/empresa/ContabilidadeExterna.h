#pragma once

#include <QSqlDatabase>

// Whether some company keeps its general accounting in the maker's external accounting program
// (flagged for general accounting and not kept by Orlumo): the "Geral" command then opens that
// program instead of Orlumo.
bool ExisteEmpresaNaContabilidadeExterna(QSqlDatabase db);
