#include "razao/RazaoConta.h"

#include "plano/RegimePlano.h"
#include "programa/EstadoPrograma.h"

FiltroContas FiltroContasAtual()
{
    const CondicaoPlano c =
        CondicaoPlanoEmpresa(RegimeAtual(), VarianteAtual(), CodEmpresaAtual, QStringLiteral("p."));
    return {c.sql, c.valores};
}
