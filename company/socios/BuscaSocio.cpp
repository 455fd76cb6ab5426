/*
 * Runs the general register search on the partners table, binding CodEmpresaAtual to the filter
 * and sorting names by the portugues collation.
 */
#include "BuscaSocio.h"

#include "company/cadastros/BuscaCadastro.h"
#include "core/programa/EstadoPrograma.h"

QString BuscaSocio()
{
    return BuscaCadastro(QStringLiteral("codigo_socio, nome"), QStringLiteral("codigo_empresa = ?"),
                         {CodEmpresaAtual}, QStringLiteral("nome COLLATE portugues"),
                         QStringLiteral("socios"), QStringLiteral("Sócios"), 17);
}
