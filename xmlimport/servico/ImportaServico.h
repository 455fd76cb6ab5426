#pragma once

#include "xmlimport/gravacao/ImportaNota.h"

#include <optional>

// The import of one municipal service note (NFS-e) read by the ABRASF reader: its checks, and
// its entry, invoice (one item standing for the service, one ISSQN tax row, a transport row
// without freight), unit "SE" and product written whole in one transaction, or nothing.

enum class EtapaServico {
    AntesDoComplemento, // the duplicate and the provider's ownership
    DepoisDoComplemento // the years, the company's own person, the received note's taker
};

// The checks of one stage: the note's refusal, or nothing when it may go on.
std::optional<ResultadoImportacao> VerificaServico(const ContextoImportacao& ctx,
                                                   CadastrosLote& cadastros, const NotaXML& nota,
                                                   const QString& arquivo, EtapaServico etapa);

// The note's fiscal rows, ready for the note save.
NotaFiscal MontaNotaServico(const NotaXML& nota, const VarianteImportacao& v,
                            const EscolhasComplemento& e, const CodigosNota& codigos, int empresa);

// Its journal entry.
DadosLancamento MontaLancamentoServico(const NotaXML& nota, const VarianteImportacao& v,
                                       const EscolhasComplemento& e, const CodigosNota& codigos,
                                       int empresa, const QString& codFilial);

// The checks after the complement, then the write. `ctx.escolhas` holds the note's choices.
ResultadoImportacao ImportaServico(const ContextoImportacao& ctx, CadastrosLote& cadastros,
                                   const NotaXML& nota, const QString& arquivo);
