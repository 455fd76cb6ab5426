/*
 * Turns the current regime, variant and company into the chart condition that ContasDoRazao
 * appends.
 */
#include "RazaoConta.h"

#include "chart/plano/RegimePlano.h"
#include "core/programa/EstadoPrograma.h"

FiltroContas FiltroContasAtual()
{
    const CondicaoPlano c =
        CondicaoPlanoEmpresa(RegimeAtual(), VarianteAtual(), CodEmpresaAtual, QStringLiteral("p."));
    return {c.sql, c.valores};
}
