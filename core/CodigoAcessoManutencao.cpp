#include "CodigoAcessoManutencao.h"

#include "Configuracoes.h"
#include "Ini.h"
#include "Pastas.h"
#include "SenhaOperador.h"

namespace {

const QString SecaoCodigo = QStringLiteral("MANUTENCAO");
const QString ChaveCodigo = QStringLiteral("CodigoAcesso");
const QString SecaoInstalacao = QStringLiteral("INSTALACAO");
const QString ChaveInstalacao = QStringLiteral("CodigoManutencao");

QString ArquivoInstalacao()
{
    return CaminhoDados(QStringLiteral("instalacao.ini"));
}

// The operators' hash ignores letter case; the code's UTF-8 bytes in hexadecimal keep it.
QString SemCaixa(const QString& codigo)
{
    return QString::fromLatin1(codigo.toUtf8().toHex());
}

// A code the installation left in instalacao.ini replaces the stored hash.
void AplicaCodigoDaInstalacao()
{
    const QString codigo = LeIni(SecaoInstalacao, ChaveInstalacao, ArquivoInstalacao());
    if (!codigo.isEmpty() && GravaCodigoAcessoManutencao(codigo))
        GravaIni(SecaoInstalacao, ChaveInstalacao, QString(), ArquivoInstalacao());
}

} // namespace

bool ConfereCodigoAcessoManutencao(const QString& digitado)
{
    AplicaCodigoDaInstalacao();
    const QString guardado = LeIni(SecaoCodigo, ChaveCodigo, ArquivoQuillonIni());
    return !SenhaEmClaro(guardado) && ConfereSenha(SemCaixa(digitado), guardado);
}

bool GravaCodigoAcessoManutencao(const QString& codigo)
{
    return GravaIni(SecaoCodigo, ChaveCodigo, GeraHashSenha(SemCaixa(codigo)), ArquivoQuillonIni());
}
