#include "socios/BuscaSocio.h"

#include "cadastros/BuscaCadastro.h"
#include "programa/EstadoPrograma.h"

QString BuscaSocio()
{
    return BuscaCadastro(QStringLiteral("codigo_socio, nome"), QStringLiteral("codigo_empresa = ?"),
                         {CodEmpresaAtual}, QStringLiteral("nome"), QStringLiteral("socios"),
                         QStringLiteral("Sócios"), 17);
}
