#pragma once

#include "Conexao.h"

#include <QString>

// Turns the suite's SQL text into the engine's: "SELECT [DISTINCT] TOP n ..." becomes a LIMIT
// clause, and on SQLite, where LEFT and RIGHT are join keywords, the calls Left( and Right( go to
// the registered functions jet_left and jet_right. Quoted text is never touched.
QString AjustaSQL(const QString& sql, Motor motor);
