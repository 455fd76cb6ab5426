#pragma once

#include "core/relatorio/LinhaLivro.h"

#include <QString>

// The HTML copy of the journal: a document for every 55 entries, the last with the total of all
// the entries; the account cells whole, a history over 95 characters cut to 90 and "...".
QString HTMLDiario(const LinhasLivro& linhas, const QString& empresa, const QString& periodo);
