#pragma once

#include "xmlimport/gravacao/ImportaNota.h"

#include <QDate>
#include <QSqlDatabase>
#include <optional>

// The checks of one chosen consumer note (NFC-e) file, before its import: the key not imported
// yet, the document model, the exit date's year and closed year, a notice of voided numbers,
// tax substitution; in the window's order.

struct RecusaArquivo {
    QString mensagem;
    QString titulo;
    bool limpaCaminho = true; // the refusal empties the window's path box
};

// The first refusal of the file read from caminho, naming the file, or nothing when it may be
// imported.
std::optional<RecusaArquivo> VerificaArquivoNFC(QSqlDatabase db, int empresa,
                                                const VarianteImportacao& v,
                                                const LeituraNota& leitura, const QString& caminho,
                                                const QDate& hoje);

// The note of the file at caminho as the window imports it: descriptions without apostrophes
// where the window says so, then checked and written whole (ImportaNota), its refusals naming
// the file.
ResultadoImportacao ImportaNFCUnica(const ContextoImportacao& ctx, CadastrosLote& cadastros,
                                    NotaXML nota, const QString& caminho);
