/*
 * Checks how LeConfiguracoes turns quillon.ini and ConfigRede.ini into program-wide variables, and
 * how GravaIniPadrao writes the default file. A test prepares the files in the data folder, calls
 * LeConfiguracoes and compares the globals, which the fixture has filled with markers beforehand.
 * StringConexao is not compared as text: InterpretaStringConexao takes it apart and the fields are
 * checked. Two parameterized suites reuse the fixture, one for codes read as numbers, one for the
 * choice between the local database and the server.
 */
#include "core/banco/Conexao.h"
#include "core/config/Configuracoes.h"
#include "core/config/Ini.h"
#include "core/config/SenhaProtegida.h"
#include "core/programa/EstadoPrograma.h"
#include "tests/apoio/ArquivosTeste.h"
#include "tests/core/VariavelAmbiente.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Compared byte for byte, so the uneven blanks around the equals signs, the CRLF line ends and the
// blank line at the end all count.
const QByteArray IniPadrao = "[EMPRESA]\r\n"
                             "CodEmpresa = 30\r\n"
                             "NomeEmpresa=EMPRESA MODELO LTDA\r\n"
                             "\r\n"
                             "[LOGIN]\r\n"
                             "CodUsuario = 1\r\n"
                             "NomeUsuario = ADMIN\r\n"
                             "Logado = 1\r\n"
                             "\r\n"
                             "[CONEXAO]\r\n"
                             "Tipo = direta\r\n"
                             "Proxy_URL = \r\n"
                             "Proxy_Porta = 0\r\n"
                             "Proxy_Usuario = \r\n"
                             "Proxy_Senha = \r\n"
                             "\r\n";

// A fresh data folder and user configuration folder, and program-wide state that shows
// whether LeConfiguracoes wrote each value.
class Configuracoes : public ::testing::Test {
protected:
    Configuracoes()
    {
        // A missing key legitimately gives an empty text or 0, so the markers have to be something
        // else. Neither "?" nor -99 occurs in a file these tests write.
        StringConexao = ProxyPorta = ProxyUsuario = ProxySenha = TipoConexaoInternet = ProxyURL =
            NomeUsuarioAtual = NomeEmpresaAtual = QStringLiteral("?");
        CodUsuarioAtual = CodEmpresaAtual = -99;
    }
    QString dados(const QString& nome) const { return dadosTeste_.caminho(nome); }

private:
    PastaTemporariaEm dadosTeste_{"QUILLON_DIR"};
    PastaTemporariaEm configuracaoTeste_{"XDG_CONFIG_HOME"};
};

TEST_F(Configuracoes, SemArquivoGravaOsPadroesELeOs)
{
    // No quillon.ini exists yet, so this one call has to create the file and also load the values
    // checked below.
    LeConfiguracoes();
    EXPECT_EQ(Conteudo(dados("quillon.ini")), IniPadrao);
    EXPECT_EQ(CodEmpresaAtual, 30);
    EXPECT_EQ(NomeEmpresaAtual, QStringLiteral("EMPRESA MODELO LTDA"));
    EXPECT_EQ(CodUsuarioAtual, 1);
    EXPECT_EQ(NomeUsuarioAtual, QStringLiteral("ADMIN"));
    EXPECT_EQ(TipoConexaoInternet, QStringLiteral("direta"));
    // Qt treats a null and an empty QString as equal, so either one passes here.
    EXPECT_EQ(ProxyURL, QString());
    EXPECT_EQ(ProxyPorta, QStringLiteral("0"));
    EXPECT_EQ(ProxyUsuario, QString());
    EXPECT_EQ(ProxySenha, QString());
    const ParametrosConexao p = InterpretaStringConexao(StringConexao);
    EXPECT_EQ(p.motor, Motor::SQLite);
    EXPECT_EQ(p.arquivo, dados("quillon.db"));
}

TEST_F(Configuracoes, GravaIniPadraoSubstituiOArquivo)
{
    // The old file has a different company code and a section the defaults lack. Merging instead
    // of replacing would leave [OUTRA] behind and fail the comparison.
    Escreve(dados("quillon.ini"), "[EMPRESA]\r\nCodEmpresa=12\r\n[OUTRA]\r\nX=1\r\n");
    GravaIniPadrao();
    EXPECT_EQ(Conteudo(dados("quillon.ini")), IniPadrao);
}

TEST_F(Configuracoes, ArquivoExistenteNaoEReescritoEChavesAusentesDaoZeroEVazio)
{
    // Lower-case names show that sections and keys match in any case. The absent keys must still
    // overwrite the markers, -99 becoming 0 and "?" becoming empty.
    const QByteArray ini = "[empresa]\r\ncodempresa=12\r\n";
    Escreve(dados("quillon.ini"), ini);
    LeConfiguracoes();
    EXPECT_EQ(CodEmpresaAtual, 12);
    EXPECT_EQ(NomeEmpresaAtual, QString());
    EXPECT_EQ(CodUsuarioAtual, 0);
    EXPECT_EQ(NomeUsuarioAtual, QString());
    EXPECT_EQ(TipoConexaoInternet, QString());
    EXPECT_EQ(Conteudo(dados("quillon.ini")), ini);
}

struct CasoCodigo {
    const char* texto;
    int esperado;
};

// GoogleTest finds this overload by the argument's type and prints the text in failures instead of
// the raw bytes of the struct.
void PrintTo(const CasoCodigo& c, std::ostream* os)
{
    *os << '"' << c.texto << '"';
}

class CodigosComoNumero : public Configuracoes, public ::testing::WithParamInterface<CasoCodigo> {};

TEST_P(CodigosComoNumero, NumeroNoInicioDoTextoArredondado)
{
    GravaIniPadrao();
    const CasoCodigo& c = GetParam();
    ASSERT_TRUE(GravaIni("LOGIN", "CodUsuario", c.texto, dados("quillon.ini")));
    ASSERT_TRUE(GravaIni("EMPRESA", "CodEmpresa", c.texto, dados("quillon.ini")));
    LeConfiguracoes();
    EXPECT_EQ(CodUsuarioAtual, c.esperado);
    EXPECT_EQ(CodEmpresaAtual, c.esperado);
}

// The number at the start is read and then rounded: "12.7abc" gives 12.7 and so 13, ".6" gives 1,
// and "1e2" is taken as an exponent, 100. Text that starts with no number gives 0. So does
// 99999999999, which exceeds the int maximum of 2147483647 and must neither wrap nor stop at the
// limit.
INSTANTIATE_TEST_SUITE_P(Casos, CodigosComoNumero,
                         ::testing::Values(CasoCodigo{"12", 12}, CasoCodigo{"ADMIN", 0},
                                           CasoCodigo{"", 0}, CasoCodigo{"12.7abc", 13},
                                           CasoCodigo{"12.4", 12}, CasoCodigo{"7 dias", 7},
                                           CasoCodigo{"-3", -3}, CasoCodigo{".6", 1},
                                           CasoCodigo{"1e2", 100}, CasoCodigo{"x12", 0},
                                           CasoCodigo{"99999999999", 0}));

struct CasoModo {
    const char* configRede; // nullptr: no ConfigRede.ini
    Motor esperado;
};

void PrintTo(const CasoModo& c, std::ostream* os)
{
    *os << (c.configRede ? c.configRede : "(sem arquivo)");
}

class ModoDaRede : public Configuracoes, public ::testing::WithParamInterface<CasoModo> {};

TEST_P(ModoDaRede, SoLanExatoEscolheOServidor)
{
    const CasoModo& c = GetParam();
    if (c.configRede)
        Escreve(dados("ConfigRede.ini"), c.configRede);
    LeConfiguracoes();
    const ParametrosConexao p = InterpretaStringConexao(StringConexao);
    EXPECT_EQ(p.motor, c.esperado);
    // The local cases that have a file also name a server in it, so this shows that Server is
    // ignored unless the mode is LAN.
    if (c.esperado == Motor::SQLite) {
        EXPECT_EQ(p.arquivo, dados("quillon.db"));
    } else {
        EXPECT_EQ(p.servidor, QStringLiteral("srv"));
    }
}

// Names match in any case and quotes around the value are dropped, but the value itself must be
// exactly LAN. "lan", "Lan", an empty value, a missing key and a missing file all lead to SQLite.
INSTANTIATE_TEST_SUITE_P(
    Casos, ModoDaRede,
    ::testing::Values(CasoModo{"[CONFIG]\r\nMode = LAN\r\nServer = srv\r\n", Motor::PostgreSQL},
                      CasoModo{"[config]\r\nmode=\"LAN\"\r\nServer=srv\r\n", Motor::PostgreSQL},
                      CasoModo{"[CONFIG]\r\nMode=lan\r\nServer=srv\r\n", Motor::SQLite},
                      CasoModo{"[CONFIG]\r\nMode=Lan\r\nServer=srv\r\n", Motor::SQLite},
                      CasoModo{"[CONFIG]\r\nMode=LOCAL\r\nServer=srv\r\n", Motor::SQLite},
                      CasoModo{"[CONFIG]\r\nMode=\r\nServer=srv\r\n", Motor::SQLite},
                      CasoModo{"[CONFIG]\r\nServer=srv\r\n", Motor::SQLite},
                      CasoModo{nullptr, Motor::SQLite}));

TEST_F(Configuracoes, SenhaDoProxySimplesUsadaComoEsta)
{
    GravaIniPadrao();
    // A password without the "enc:" form is taken literally, inner blank included.
    ASSERT_TRUE(GravaIni("CONEXAO", "Proxy_Senha", "s3nha antiga", dados("quillon.ini")));
    LeConfiguracoes();
    EXPECT_EQ(ProxySenha, QStringLiteral("s3nha antiga"));
}

TEST_F(Configuracoes, SenhaDoProxyProtegidaVoltaASenhaENaoFicaNoArquivo)
{
    GravaIniPadrao();
    const QString senha = QStringLiteral("Segredo-Do-Proxy#2024");
    ASSERT_TRUE(GravaIni("CONEXAO", "Proxy_Senha", ProtegeSenha(senha), dados("quillon.ini")));
    LeConfiguracoes();
    EXPECT_EQ(ProxySenha, senha);
    // Searches for a fragment, so that even part of the password in clear text fails the test.
    EXPECT_FALSE(Conteudo(dados("quillon.ini")).contains("Segredo"));
}

} // namespace
