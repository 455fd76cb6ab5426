/*
 * Loads the program-wide state from two sources: the connection string is built from
 * ParametrosConfigRede, the rest comes from quillon.ini. LeConfiguracoes drives it, writing the
 * default file through GravaIniPadrao when none exists and then reading key by key with LeIni. A
 * missing key reads as an empty text, which CodigoDoTexto turns into code 0.
 */
#include "Configuracoes.h"

#include "Ini.h"
#include "Pastas.h"
#include "SenhaProtegida.h"
#include "core/banco/Conexao.h"
#include "core/programa/EstadoPrograma.h"

#include <QFile>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace {

// The number at the start of a text ("12.7abc" -> 13), rounded to the nearest whole number;
// 0 when the text does not begin with a number or the number does not fit a code.
int CodigoDoTexto(const QString& texto)
{
    static const QRegularExpression numero(
        QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)"));
    const QRegularExpressionMatch m = numero.match(texto);
    if (!m.hasMatch())
        return 0;
    // Halves round away from zero: "2.5" gives 3 and "-2.5" gives -3.
    const double valor = std::round(m.captured(0).trimmed().toDouble());
    // An exponent can pass any range: "1e999" becomes infinity, fails this test and gives 0. The
    // check must precede the cast, since converting an out-of-range double to int is undefined.
    if (!(std::abs(valor) <= std::numeric_limits<int>::max()))
        return 0;
    return int(valor);
}

} // namespace

QString ArquivoQuillonIni()
{
    return CaminhoDados(QStringLiteral("quillon.ini"));
}

void GravaIniPadrao()
{
    static const char* const linhas[] = {
        "[EMPRESA]",
        "CodEmpresa = 30",
        "NomeEmpresa=EMPRESA MODELO LTDA",
        "",
        "[LOGIN]",
        "CodUsuario = 1",
        "NomeUsuario = ADMIN",
        "Logado = 1",
        "",
        "[CONEXAO]",
        "Tipo = direta",
        "Proxy_URL = ",
        "Proxy_Porta = 0",
        "Proxy_Usuario = ",
        "Proxy_Senha = ",
        "",
    };
    QByteArray conteudo;
    for (const char* linha : linhas)
        conteudo += QByteArray(linha) + "\r\n";
    // The callback ignores the file's old bytes, so the defaults replace everything, still under
    // the lock SubstituiIni takes.
    SubstituiIni(ArquivoQuillonIni(), [&](const QByteArray&) { return conteudo; });
}

void LeConfiguracoes()
{
    StringConexao = MontaStringConexao(ParametrosConfigRede());

    const QString arquivo = ArquivoQuillonIni();
    if (!QFile::exists(arquivo))
        GravaIniPadrao();

    const QString conexao = QStringLiteral("CONEXAO");
    // LeIni ignores letter case, so these lower-case names find "Proxy_Porta" and the others. The
    // port stays a text here.
    ProxyPorta = LeIni(conexao, QStringLiteral("proxy_porta"), arquivo);
    ProxyUsuario = LeIni(conexao, QStringLiteral("proxy_usuario"), arquivo);
    ProxySenha = RecuperaSenha(LeIni(conexao, QStringLiteral("proxy_senha"), arquivo));
    TipoConexaoInternet = LeIni(conexao, QStringLiteral("tipo"), arquivo);
    ProxyURL = LeIni(conexao, QStringLiteral("proxy_url"), arquivo);

    CodUsuarioAtual =
        CodigoDoTexto(LeIni(QStringLiteral("LOGIN"), QStringLiteral("CodUsuario"), arquivo));
    NomeUsuarioAtual = LeIni(QStringLiteral("LOGIN"), QStringLiteral("NomeUsuario"), arquivo);
    NomeEmpresaAtual = LeIni(QStringLiteral("EMPRESA"), QStringLiteral("NomeEmpresa"), arquivo);
    CodEmpresaAtual =
        CodigoDoTexto(LeIni(QStringLiteral("EMPRESA"), QStringLiteral("CodEmpresa"), arquivo));
    // The default file has no CADASTROS section, so this is empty until one is written; " spx"
    // would give "SP".
    UFPadrao = LeIni(QStringLiteral("CADASTROS"), QStringLiteral("UFPadrao"), arquivo)
                   .trimmed()
                   .left(2)
                   .toUpper();
}
