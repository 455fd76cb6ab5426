#include "core/config/ConfiguracoesServicos.h"
#include "core/config/Pastas.h"
#include "core/programa/EstadoPrograma.h"
#include "core/rede/mod_Genericas.h"
#include "tests/apoio/ArquivosTeste.h"
#include "tests/apoio/ServidoresHTTP.h"
#include "tests/core/VariavelAmbiente.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

// ---- LeValorIniTexto --------------------------------------------------------------------

TEST(LeValorIniTexto, RegrasDeLeitura)
{
    const QString versao = QStringLiteral("[VERSAO]\r\nexecutavel=1.0.991\r\n");
    const QString duasSecoes =
        QStringLiteral("[A]\r\nchave=da A\r\n\r\n  [B]  \r\n  chave=da B  \r\nchave=segunda\r\n");
    struct Caso {
        const char* nome;
        QString texto;
        const char* secao;
        const char* chave;
        QString esperado;
    };
    const Caso casos[] = {
        {"seção e chave em qualquer caixa", versao, "versao", "EXECUTAVEL",
         QStringLiteral("1.0.991")},
        {"linhas terminadas só em LF formam uma linha", QStringLiteral("[VERSAO]\nexecutavel=1"),
         "VERSAO", "executavel", QString()},
        {"a segunda seção responde pela sua chave", duasSecoes, "B", "chave",
         QStringLiteral("da B")},
        {"a primeira linha que casa vence", duasSecoes, "A", "chave", QStringLiteral("da A")},
        {"seção ausente", duasSecoes, "C", "chave", QString()},
        {"brancos em volta do = ficam na chave e no valor", QStringLiteral("[S]\r\na = 1\r\n"), "S",
         "a", QString()},
        {"a chave com o branco encontra o valor com o branco", QStringLiteral("[S]\r\na = 1\r\n"),
         "S", "a ", QStringLiteral(" 1")},
        {"o valor vai até o fim da linha, com outros =", QStringLiteral("[S]\r\nurl=a=b\r\n"), "S",
         "url", QStringLiteral("a=b")},
        {"linha sem = é chave e valor", QStringLiteral("[S]\r\nsozinha\r\n"), "S", "SOZINHA",
         QStringLiteral("sozinha")},
        {"brancos dentro dos colchetes fazem parte do nome", QStringLiteral("[ S ]\r\nk=v\r\n"),
         "S", "k", QString()},
        {"texto após ] é ignorado", QStringLiteral("[S] comentário\r\nk=v\r\n"), "S", "k",
         QStringLiteral("v")},
        {"chave antes de qualquer seção", QStringLiteral("k=v\r\n[S]\r\n"), "", "k",
         QStringLiteral("v")},
        {"texto só de brancos", QStringLiteral("   "), "", "", QString()},
        {"tabulação não é branco", QStringLiteral("[S]\r\n\tk=v\r\n"), "S", "k", QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(LeValorIniTexto(c.texto, QString::fromUtf8(c.secao), QString::fromUtf8(c.chave)),
                  c.esperado);
    }
}

TEST(LeValorIniTexto, SecaoSemFechamentoEErroDoChamador)
{
    EXPECT_THROW(LeValorIniTexto(QStringLiteral("[VERSAO\r\nexecutavel=1\r\n"),
                                 QStringLiteral("VERSAO"), QStringLiteral("executavel")),
                 std::invalid_argument);
}

TEST(FormataMilhares, QuatroDigitosAgrupadosPeloIdioma)
{
    const QLocale anterior;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    for (const auto& [valor, texto] : {std::pair{0, "0.000"},
                                       {2, "0.002"},
                                       {12, "0.012"},
                                       {1234, "1.234"},
                                       {1234567, "1.234.567"}})
        EXPECT_EQ(FormataMilhares(valor), QString::fromLatin1(texto));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(FormataMilhares(4096), QStringLiteral("4,096"));
    QLocale::setDefault(anterior);
}

// ---- Requests to the update server ------------------------------------------------------

class Downloads : public ServidoresHTTP {
protected:
    static void SetUpTestSuite()
    {
        SobeServidores(QStringLiteral("px"), QStringLiteral("px-s3nha"));
    }
    void SetUp() override
    {
        ServidoresHTTP::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(GravaServicoAtualizacao(ProgramaAtual(), {http_->url(), true}));
        EnderecoSite = http_->url();
        TipoConexaoInternet = QStringLiteral("direta");
        ProxyURL = QStringLiteral("127.0.0.1");
        ProxyPorta = QString::number(proxy_->porta());
        ProxyUsuario = QStringLiteral("px");
        ProxySenha = QStringLiteral("px-s3nha");
        TextoBaixado = QStringLiteral("anterior");
    }
    void TearDown() override
    {
        EnderecoSite.clear();
        TipoConexaoInternet.clear();
        ProxyURL.clear();
        ProxyPorta.clear();
        ProxyUsuario.clear();
        ProxySenha.clear();
        TextoBaixado.clear();
    }

    static QString Url(const QString& caminho) { return http_->url() + caminho; }
    static QString Corpo(const QByteArray& texto)
    {
        return Url(QStringLiteral("/corpo/") + QString::fromLatin1(QUrl::toPercentEncoding(texto)));
    }
    QStringList Arquivos() const
    {
        return QDir(PastaDados()).entryList(QDir::Files).filter(QStringLiteral(".sql"));
    }

    PastaTemporariaEm dados_{"QUILLON_DIR"};
};

TEST_F(Downloads, TextoUsavelSoSemHTMLNemBranco)
{
    struct Caso {
        const char* nome;
        QString url;
        bool resultado;
        QString texto;
    };
    const QByteArray ini = "[SELIC]\r\ndatai=01/2009\r\n";
    const QByteArray pagina = "<html><body>Proxy error</body></html>";
    const Caso casos[] = {
        {"texto INI", Corpo(ini), true, QString::fromLatin1(ini)},
        {"texto em UTF-8", Corpo("taxa=1,5 ção"), true, QStringLiteral("taxa=1,5 ção")},
        {"resposta em branco", Corpo("  \r\n  "), false, QStringLiteral("  \r\n  ")},
        {"página HTML fica em TextoBaixado", Corpo(pagina), false, QString::fromLatin1(pagina)},
        {"HTML em qualquer caixa", Corpo("x <HtMl> y"), false, QStringLiteral("x <HtMl> y")},
        {"status 404", Url(QStringLiteral("/status-404/atualiza.ini")), false, QString()},
        {"status 500", Url(QStringLiteral("/status-500/atualiza.ini")), false, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TextoBaixado = QStringLiteral("anterior");
        EXPECT_EQ(BaixaTextoURL(c.url), c.resultado);
        EXPECT_EQ(TextoBaixado, c.texto);
    }
}

TEST_F(Downloads, EnderecoSemTLSSoComAPermissaoDoServico)
{
    ASSERT_TRUE(GravaServicoAtualizacao(ProgramaAtual(), {http_->url(), false}));
    EXPECT_FALSE(BaixaTextoURL(Corpo("[A]\r\nb=1\r\n")));
    EXPECT_EQ(TextoBaixado, QString());
    EXPECT_FALSE(BaixaArquivo(QStringLiteral("ok-10"), 10));
}

TEST_F(Downloads, ProxySoComTipoPROXYExato)
{
    const QString via = Url(QStringLiteral("/via"));
    TipoConexaoInternet = QStringLiteral("PROXY");
    EXPECT_TRUE(BaixaTextoURL(via));
    EXPECT_EQ(TextoBaixado, QStringLiteral("1.1 proxy-teste"));

    TipoConexaoInternet = QStringLiteral("proxy");
    EXPECT_FALSE(BaixaTextoURL(via)) << "a direct request: the server sees no Via";
    EXPECT_EQ(TextoBaixado, QString());

    TipoConexaoInternet = QStringLiteral("PROXY");
    ProxySenha = QStringLiteral("errada");
    EXPECT_FALSE(BaixaTextoURL(via));
    EXPECT_EQ(TextoBaixado, QString());

    ProxySenha = QStringLiteral("px-s3nha");
    EnderecoSite = http_->url() + QStringLiteral("/ok-3000");
    EXPECT_TRUE(BaixaArquivo(QStringLiteral("cnae.sql"), 3000));
    EXPECT_EQ(Conteudo(CaminhoDados(QStringLiteral("cnae.sql"))), Dados(3000));
}

TEST_F(Downloads, ProgressoDoDownloadNaJanela)
{
    const QLocale anterior;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QLabel lblProgresso;
    QLabel lblProgresso1;
    QProgressBar prbProgresso;
    prbProgresso.setVisible(false);
    const ControlesProgresso controles{&lblProgresso, &lblProgresso1, &prbProgresso};

    EnderecoSite = http_->url() + QStringLiteral("/ok-2500");
    EXPECT_TRUE(BaixaArquivo(QStringLiteral("Backup.chm"), 73728, controles));
    EXPECT_EQ(Conteudo(CaminhoDados(QStringLiteral("Backup.chm"))), Dados(2500));
    EXPECT_EQ(prbProgresso.maximum(), 100);
    EXPECT_EQ(prbProgresso.value(), 100);
    EXPECT_FALSE(prbProgresso.isHidden());
    EXPECT_EQ(lblProgresso.text(), QStringLiteral("Executando download do arquivo"));
    EXPECT_EQ(lblProgresso1.text(), QStringLiteral("0.002 de 0.002 Kbytes"));

    EnderecoSite = http_->url() + QStringLiteral("/status-404");
    EXPECT_FALSE(BaixaArquivo(QStringLiteral("cnae.sql"), 583680, controles));
    EXPECT_EQ(lblProgresso.text(), QStringLiteral("Transferindo arquivo cnae.sql..."));
    EXPECT_EQ(prbProgresso.maximum(), 1);
    EXPECT_EQ(prbProgresso.value(), 0);

    EnderecoSite = http_->url() + QStringLiteral("/status-404");
    EXPECT_FALSE(BaixaAtualizacao(QStringLiteral("quillon.exe"), 4194304, controles));
    EXPECT_EQ(lblProgresso.text(), QStringLiteral("Transferindo arquivos..."));
    QLocale::setDefault(anterior);
}

TEST_F(Downloads, FalhaGuardaOArquivoAnterior)
{
    const QString destino = CaminhoDados(QStringLiteral("cnae.sql"));
    const QByteArray antigo = "INSERT INTO cnae VALUES (1);\r\n";
    const auto site = [](const char* prefixo) {
        return http_->url() + QString::fromLatin1(prefixo);
    };
    struct Caso {
        const char* nome;
        QString enderecoSite;
        qint32 tamanho;
        bool resultado;
        QByteArray final;
    };
    const Caso casos[] = {
        {"status 404", site("/status-404"), 583680, false, antigo},
        {"status 500", site("/status-500"), 583680, false, antigo},
        {"página HTML com status 200", site("/html200"), 583680, false, antigo},
        {"sem Content-Length e tamanho diferente", site("/semtamanho-1500"), 583680, false, antigo},
        {"resposta cortada", site("/corta-2500-1000"), 2500, false, antigo},
        {"servidor fora do ar", QStringLiteral("http://127.0.0.1:1"), 583680, false, antigo},
        {"sem Content-Length com o tamanho esperado", site("/semtamanho-1500"), 1500, true,
         Dados(1500)},
        {"outro tamanho, com Content-Length", site("/ok-1500"), 583680, true, Dados(1500)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Escreve(destino, antigo);
        EnderecoSite = c.enderecoSite;
        EXPECT_EQ(BaixaArquivo(QStringLiteral("cnae.sql"), c.tamanho), c.resultado);
        EXPECT_EQ(Conteudo(destino), c.final);
        EXPECT_EQ(Arquivos(), QStringList{QStringLiteral("cnae.sql")}) << "no temporary left";
    }
}

TEST_F(Downloads, AtualizacaoVaiParaOPacoteDaPastaDeDados)
{
    EnderecoSite = http_->url() + QStringLiteral("/ok-4096");
    EXPECT_TRUE(BaixaAtualizacao(QStringLiteral("quillon.exe"), 4096));
    EXPECT_EQ(Conteudo(CaminhoDados(QStringLiteral("quillon_update.upd"))), Dados(4096));
    EXPECT_FALSE(QFile::exists(CaminhoDados(QStringLiteral("quillon.exe"))));
}

TEST_F(Downloads, SemEnderecoDoServidorNadaEBaixado)
{
    EnderecoSite.clear();
    EXPECT_FALSE(BaixaTextoURL(EnderecoSite + QStringLiteral("/atualiza.ini")));
    EXPECT_FALSE(BaixaArquivo(QStringLiteral("cnae.sql"), 583680));
    EXPECT_FALSE(QFile::exists(CaminhoDados(QStringLiteral("cnae.sql"))));
}

} // namespace
