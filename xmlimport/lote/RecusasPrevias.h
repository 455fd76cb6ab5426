#pragma once

#include "ImportacaoLote.h"

#include <QHash>
#include <QList>
#include <functional>
#include <optional>

// A file of a batch whose note is refused whatever the complement says: its place in the batch's
// list of files and its refusal.
struct RecusaPrevia {
    int indice = 0;
    ResultadoImportacao resultado;
};

// What a batch learns of its files before the complement is asked.
struct LeituraPrevia {
    QList<RecusaPrevia> recusas; // notes with an item under tax substitution
    // The keys whose registered cancellation a file carries, and that file's name.
    QHash<QString, QString> canceladas;
};

// Looks through the batch's files before the complement is asked for the notes the import
// refuses outright (an item under tax substitution), so that nothing is asked for them, and for
// the cancellations they carry. Only a file whose bytes may hold either (an ICMS situation of
// substitution, a cancellation event, or text that is not of one byte a letter) is parsed here;
// the others are parsed once, by the import. A file that cannot be read is left to the batch,
// which refuses it with its row. progresso is told after each file; false cancels the batch
// (nothing then).
std::optional<LeituraPrevia>
LeAntesDoComplemento(const VarianteImportacao& v, const QList<ArquivoLote>& arquivos,
                     const std::function<bool(int feitos, int total)>& progresso);

// The message shown before the complement is asked: the refused notes' files and why.
QString AvisoDasRecusasPrevias(const VarianteImportacao& v, const QList<ArquivoLote>& arquivos,
                               const QList<RecusaPrevia>& recusas);

// The files of the batch without those refused before the complement.
QList<ArquivoLote> SemAsRecusadas(const QList<ArquivoLote>& arquivos,
                                  const QList<RecusaPrevia>& recusas);
