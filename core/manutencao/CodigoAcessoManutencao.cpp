#include "CodigoAcessoManutencao.h"

#include "core/config/Configuracoes.h"
#include "core/config/Ini.h"
#include "core/config/Pastas.h"
#include "core/operadores/SenhaOperador.h"

namespace {

// Where a code's hash is kept in quillon.ini, and the key of instalacao.ini that sets it.
struct CodigoAcesso {
    QString secao;
    QString chave;
    QString chaveInstalacao;
};

const CodigoAcesso Manutencao{QStringLiteral("MANUTENCAO"), QStringLiteral("CodigoAcesso"),
                              QStringLiteral("CodigoManutencao")};
const CodigoAcesso FerramentasEspeciais{QStringLiteral("SERVICOS"),
                                        QStringLiteral("CodigoFerramentasEspeciais"),
                                        QStringLiteral("CodigoFerramentasEspeciais")};
const QString SecaoInstalacao = QStringLiteral("INSTALACAO");

QString ArquivoInstalacao()
{
    return CaminhoDados(QStringLiteral("instalacao.ini"));
}

// The operators' hash ignores letter case; the code's UTF-8 bytes in hexadecimal keep it.
QString SemCaixa(const QString& codigo)
{
    return QString::fromLatin1(codigo.toUtf8().toHex());
}

bool GravaCodigo(const CodigoAcesso& c, const QString& codigo)
{
    return GravaIni(c.secao, c.chave, GeraHashSenha(SemCaixa(codigo)), ArquivoQuillonIni());
}

// A code the installation left in instalacao.ini replaces the stored hash.
void AplicaCodigoDaInstalacao(const CodigoAcesso& c)
{
    const QString codigo = LeIni(SecaoInstalacao, c.chaveInstalacao, ArquivoInstalacao());
    if (!codigo.isEmpty() && GravaCodigo(c, codigo))
        GravaIni(SecaoInstalacao, c.chaveInstalacao, QString(), ArquivoInstalacao());
}

bool ConfereCodigo(const CodigoAcesso& c, const QString& digitado)
{
    AplicaCodigoDaInstalacao(c);
    const QString guardado = LeIni(c.secao, c.chave, ArquivoQuillonIni());
    return !SenhaEmClaro(guardado) && ConfereSenha(SemCaixa(digitado), guardado);
}

} // namespace

bool ConfereCodigoAcessoManutencao(const QString& digitado)
{
    return ConfereCodigo(Manutencao, digitado);
}

bool GravaCodigoAcessoManutencao(const QString& codigo)
{
    return GravaCodigo(Manutencao, codigo);
}

bool ConfereCodigoFerramentasEspeciais(const QString& valor)
{
    return valor.size() == 10 && ConfereCodigo(FerramentasEspeciais, valor);
}
