/*
 * Locates quillon.ini through CaminhoDados and fills the shared StringConexao from the network
 * parameters.
 */
#include "Configuracoes.h"

#include "Conexao.h"
#include "EstadoPrograma.h"
#include "Pastas.h"

QString ArquivoQuillonIni()
{
    return CaminhoDados(QStringLiteral("quillon.ini"));
}

void GravaIniPadrao()
{
}

void LeConfiguracoes()
{
    StringConexao = MontaStringConexao(ParametrosConfigRede());
}
