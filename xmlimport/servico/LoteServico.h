#pragma once

#include "xmlimport/lote/ImportacaoLote.h"

// Imports service notes (NFS-e) file after file: each file's first ABRASF note, checked, its
// complement asked where the window asks it for each note, and written whole or not at all. A
// file without such a note, a refused note or a failed write gets its row and the batch goes
// on; a company without its own person, or a closed complement, ends it.
ResumoLote ImportaLoteServico(const ContextoImportacao& ctx, const QList<ArquivoLote>& arquivos,
                              const EventosLote& eventos);
