#pragma once

#include "RascunhoNovaEmpresa.h"

// The requirements of the simplified regime as the summary page shows them for the company not
// stored yet, computed from the draft: its activity is not barred (cnae.tervano), its partners'
// holdings stay within the small-enterprise limit (the new company has no revenue of its own
// yet), its framing is ME or EPP, and its revenue months stay within the limit.
struct AvaliacaoNovaEmpresa {
    bool atividadePermitida = true;
    bool limiteSocios = true;
    QString porte; // "ME", "EPP" or "OUTRA"
    bool faturamento = true;
    bool apta() const
    {
        return atividadePermitida && limiteSocios && porte != QLatin1String("OUTRA") && faturamento;
    }
};

// Database errors are shown; a requirement that cannot be read counts as met.
AvaliacaoNovaEmpresa AvaliaRequisitos(const RascunhoNovaEmpresa& rascunho);
