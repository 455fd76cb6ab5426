#pragma once

#include "ImportacaoLote.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <functional>
#include <optional>

// A file of a batch whose note is refused whatever the complement says: its place in the batch's
// list of files and its refusal.
struct RecusaPrevia {
    int indice = 0;
    ResultadoImportacao resultado;
    bool substituicao = false; // an item under tax substitution, which the window says first
};

// What a batch learns of its files before the complement is asked.
struct LeituraPrevia {
    QList<RecusaPrevia> recusas; // in the order of the files
    // The keys whose registered cancellation a file carries, and that file's name.
    QHash<QString, QString> canceladas;
    // The file that ends the batch (a notice of voided numbers, an issued note taxed by CSOSN):
    // the files from it on are left to the batch, which ends there.
    std::optional<RecusaPrevia> encerramento;
    // The readings of the files not refused, by path, up to a block of them (as many as the
    // import reads ahead): handed to ImportaLote, which does not read those files again.
    LeiturasGuardadas lidas;
    // The earliest and latest emission dates of the notes left to import (invalid: none).
    QDate primeiraEmissao, ultimaEmissao;
};

// Reads every file of the batch before the complement is asked and runs on its note the checks
// that need nothing of the complement: the reader's (a file that is no note, a cancellation, a
// figure that does not agree with the others), tax substitution, a cancellation another file of
// the batch carries, the access key, a note already stored, the issuer and the recipient. The
// files are parsed on worker threads, a block at a time; what the look finds refused is not
// read again, and the first block of the others is kept for the import (LeituraPrevia::lidas).
// Service notes are checked as they are imported: a batch of them that asks the complement once
// is read here for its emission dates alone. progresso is told after each file; false cancels
// the batch (nothing then).
std::optional<LeituraPrevia>
LeAntesDoComplemento(const ContextoImportacao& ctx, const QList<ArquivoLote>& arquivos,
                     const std::function<bool(int feitos, int total)>& progresso);

// Whether the look leaves the batch nothing to import: every file refused, or every file before
// the one that ends the batch.
bool NadaAImportar(const LeituraPrevia& previa, int arquivos);

// The message shown before the complement is asked for the notes refused by tax substitution:
// their files and why; empty when there are none.
QString AvisoDasRecusasPrevias(const VarianteImportacao& v, const QList<ArquivoLote>& arquivos,
                               const QList<RecusaPrevia>& recusas);

// The message of a batch with nothing to import: each refused file and why (the first ones,
// the others counted, when there are many).
QString AvisoDeNadaAImportar(const QList<ArquivoLote>& arquivos,
                             const QList<RecusaPrevia>& recusas);

// The files of the batch without those refused before the complement.
QList<ArquivoLote> SemAsRecusadas(const QList<ArquivoLote>& arquivos,
                                  const QList<RecusaPrevia>& recusas);
