#pragma once

// The request of a fiscal-book benchmark: the whole year of the generated invoices, of their
// company and establishment, for the book's model.

#include "AnoNotasBench.h"
#include "fiscalbooks/leitura/ParametrosLivro.h"

namespace bench {

inline ParametrosLivro AnoDoLivro(const QString& modelo)
{
    ParametrosLivro p;
    p.modelo = modelo;
    p.empresa = EmpresaNotas;
    p.estabelecimento = EstabelecimentoNotas;
    p.dataInicial = QStringLiteral("01/01/%1").arg(AnoDasNotas);
    p.dataFinal = QStringLiteral("31/12/%1").arg(AnoDasNotas);
    return p;
}

} // namespace bench
