#pragma once

#include "ImportacaoLote.h"

#include <QList>
#include <functional>
#include <optional>

// A file of a batch whose note is refused whatever the complement says: its place in the batch's
// list of files and its refusal.
struct RecusaPrevia {
    int indice = 0;
    ResultadoImportacao resultado;
};

// Reads the batch's files before the complement is asked and finds the notes the import refuses
// outright (an item under tax substitution), so that nothing is asked for them. A file that cannot
// be read is left to the batch, which refuses it with its row. progresso is told after each file;
// false cancels the batch (nothing then).
std::optional<QList<RecusaPrevia>>
RecusasAntesDoComplemento(const VarianteImportacao& v, const QList<ArquivoLote>& arquivos,
                          const std::function<bool(int feitos, int total)>& progresso);

// The files of the batch without those refused before the complement.
QList<ArquivoLote> SemAsRecusadas(const QList<ArquivoLote>& arquivos,
                                  const QList<RecusaPrevia>& recusas);
