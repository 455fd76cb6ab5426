/*
 * Builds the field descriptions of the SPED register tables from Latin-1 names, on top of the
 * shared field functions.
 */
#include "CamposTabelaSped.h"

namespace CamposTabelaSped {

Campo C(const char* nome, F forma, int tamanho, int casas)
{
    return CampoSped(QString::fromLatin1(nome), forma, tamanho, casas);
}

Campo Codigo(const char* nome, int tamanho)
{
    return CampoTexto(QString::fromLatin1(nome), tamanho, CorteCampo::Falha);
}

Campo Digitos(const char* nome, int tamanho, bool obrigatorio)
{
    Campo c = CampoDigitos(QString::fromLatin1(nome), tamanho);
    c.obrigatorio = obrigatorio;
    return c;
}

Campo DataOpcional(const char* nome)
{
    // Only the obligation changes; the rest stays as C sets it for the date form.
    Campo c = C(nome, F::D);
    c.obrigatorio = false;
    return c;
}

} // namespace CamposTabelaSped
