#pragma once

#include "Apuracao.h"
#include "ContribuicoesDocumentos.h"

// The sums of the month's PIS and COFINS, in cents, as the EFD Contribuições declares them: from
// the month's documents, the base of their items taxed at the rate and the revenue of their
// items without each contribution (CST 04 to 09); from the books, the revenue booked without a
// document (F100: each account of group 3.1 its credits less its debits of entries no note
// names, LeReceitasSemDocumento). Financial and other income
// (group 3.3) is outside the cumulative base; the IRPJ and the CSLL take it whole.
struct SomasPisCofins {
    ContribuicoesDocumentos documentos;

    qint64 semDocumento() const { return documentos.semDocumento; }
    qint64 basePis() const { return documentos.basePis + documentos.semDocumento; }
    qint64 baseCofins() const { return documentos.baseCofins + documentos.semDocumento; }
};

// The month's sums; month 0 (none chosen) covers no month.
SomasPisCofins SomasPisCofinsDe(int mes, const ContribuicoesDocumentos& documentos);

// The amounts withheld at source, in cents, taken off the two taxes.
struct RetencoesPisCofins {
    qint64 pis = 0;
    qint64 cofins = 0;
};

// The rows of the window: each base (the documents' and the revenue without a document), the
// revenue without each contribution, then the PIS payable (row 7) and the COFINS payable (row 9),
// each its base times the rate rounded once to the cent, less what was withheld.
TabelaApuracao CalculaPisCofins(const SomasPisCofins& somas,
                                const RetencoesPisCofins& retencoes = {});

inline constexpr int LinhaPisAPagar = 7;
inline constexpr int LinhaCofinsAPagar = 9;
