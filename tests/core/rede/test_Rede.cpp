/*
 * Exercises the HTTP, FTP and SMTP transfers against test servers on the local machine and checks
 * how each outcome is classified in ResultadoRede. The HTTP tests share servers started once for
 * the suite, the FTP tests get a new server each, and the SMTP test starts its own. Beyond the
 * kind of failure, the tests look at what is left behind: the caller's buffer, the target file,
 * the remote folder or the delivered message. Several of them also require that the error text
 * does not contain the password used.
 */
#include "core/rede/Rede.h"
#include "tests/apoio/ArquivosTeste.h"
#include "tests/apoio/ServidorFTPTeste.h"
#include "tests/apoio/ServidoresHTTP.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

class Rede : public ServidoresHTTP {
protected:
    static void SetUpTestSuite()
    {
        // The login given to the proxy here must match the one in the proxy test below. The
        // servers serve all tests of the suite, while pasta_ is new for each test.
        SobeServidores(QStringLiteral("proxyuser"), QStringLiteral("pr0xy-s3nha"));
    }

    static PedidoHTTP Pedido(const QString& caminho)
    {
        PedidoHTTP p;
        p.url = http_->url() + caminho;
        // The test server speaks plain HTTP, which is refused unless the request allows it.
        p.permiteSemTLS = true;
        return p;
    }

    QStringList Arquivos() const { return QDir(pasta_.path()).entryList(QDir::Files); }

    QTemporaryDir pasta_;
};

TEST_F(Rede, StatusDaRespostaDecideOResultado)
{
    struct Caso {
        const char* caminho;
        FalhaRede falha;
        long codigo;
        QByteArray corpo;
    };
    // A body cut short is a transfer failure even though the status 200 had already arrived; an
    // answer with no announced size is still a success.
    const Caso casos[] = {
        {"/ok-300/a", FalhaRede::Nenhuma, 200, Dados(300)},
        {"/redireciona/ok-10/a", FalhaRede::Nenhuma, 200, Dados(10)},
        {"/semtamanho-40/a", FalhaRede::Nenhuma, 200, Dados(40)},
        {"/status-404/a", FalhaRede::Resposta, 404, {}},
        {"/status-500/a", FalhaRede::Resposta, 500, {}},
        {"/corta-2500-1000/a", FalhaRede::Transferencia, 200, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caminho);
        // The buffer starts with leftovers, so a failing call passes only if it empties it.
        QByteArray corpo = "resto de outra chamada";
        const ResultadoRede r = ObtemHTTP(Pedido(QString::fromLatin1(c.caminho)), corpo);
        EXPECT_EQ(r.falha, c.falha) << r.erro.toStdString();
        EXPECT_EQ(r.codigo, c.codigo);
        EXPECT_EQ(corpo, c.corpo);
        if (c.falha == FalhaRede::Resposta) {
            EXPECT_TRUE(r.erro.contains(QString::number(c.codigo))) << r.erro.toStdString();
        }
    }
}

TEST_F(Rede, RespostaInformaTamanhoTipoEInicio)
{
    QByteArray corpo;
    ResultadoRede r = ObtemHTTP(Pedido(QStringLiteral("/ok-2000/a")), corpo);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.tamanhoAnunciado, 2000);
    EXPECT_EQ(r.bytes, 2000);
    // Only the first 512 of the 2000 bytes are kept in the result.
    EXPECT_EQ(r.inicioCorpo, Dados(512));
    EXPECT_EQ(r.tipoConteudo, QStringLiteral("application/octet-stream"));

    r = ObtemHTTP(Pedido(QStringLiteral("/semtamanho-5/a")), corpo);
    ASSERT_TRUE(r.ok());
    // An unknown size is -1, which keeps it apart from an announced size of 0.
    EXPECT_EQ(r.tamanhoAnunciado, -1);
}

TEST_F(Rede, DownloadSubstituiOArquivoSoQuandoCompletoEAceito)
{
    const QString destino = pasta_.filePath(QStringLiteral("cnae.sql"));
    const QByteArray antigo = "conteúdo antigo";
    struct Caso {
        const char* caminho;
        bool recusa;
        FalhaRede falha;
    };
    const Caso falhas[] = {
        {"/status-404/cnae.sql", false, FalhaRede::Resposta},
        {"/status-500/cnae.sql", false, FalhaRede::Resposta},
        {"/corta-2500-1000/cnae.sql", false, FalhaRede::Transferencia},
        {"/ok-100/cnae.sql", true, FalhaRede::Resposta},
    };
    for (const Caso& c : falhas) {
        SCOPED_TRACE(c.caminho);
        // Put back for each case, so that one case overwriting the file cannot affect the next.
        Escreve(destino, antigo);
        // The caller's check returns an empty text to accept the download and a reason to refuse
        // it. In the last case the server answers normally, yet the refusal must keep the old file
        // and is reported as FalhaRede::Resposta.
        const auto confere = [&](const ResultadoRede&) {
            return c.recusa ? QStringLiteral("recusado pelo chamador") : QString();
        };
        const ResultadoRede r =
            ObtemHTTPArquivo(Pedido(QString::fromLatin1(c.caminho)), destino, confere);
        EXPECT_EQ(r.falha, c.falha) << r.erro.toStdString();
        EXPECT_EQ(Conteudo(destino), antigo);
        EXPECT_EQ(Arquivos(), QStringList{QStringLiteral("cnae.sql")}) << "no temporary left";
    }

    // Without a check, a complete download replaces the old content.
    const ResultadoRede r = ObtemHTTPArquivo(Pedido(QStringLiteral("/ok-70000/cnae.sql")), destino);
    ASSERT_TRUE(r.ok()) << r.erro.toStdString();
    EXPECT_EQ(Conteudo(destino), Dados(70000));
    EXPECT_EQ(Arquivos(), QStringList{QStringLiteral("cnae.sql")});
}

TEST_F(Rede, DownloadParaPastaInexistenteFalhaNoArquivoLocal)
{
    // The download does not create folders that are absent from the target path, and the failure
    // is put down to the local file, not to the network.
    const ResultadoRede r = ObtemHTTPArquivo(Pedido(QStringLiteral("/ok-10/a")),
                                             pasta_.filePath(QStringLiteral("nao/existe/a")));
    EXPECT_EQ(r.falha, FalhaRede::ArquivoLocal);
}

TEST_F(Rede, ServidorLentoEsgotaOTempoEOProgressoSegueChamado)
{
    OpcoesTransferencia opcoes;
    // One second is less than this answer takes, so the limit must end the call; the progress
    // function has to be called during the wait, not just when bytes arrive.
    opcoes.segundosLimite = 1;
    int chamadas = 0;
    opcoes.progresso = [&](qint64, qint64) { ++chamadas; };
    QByteArray corpo;
    const ResultadoRede r = ObtemHTTP(Pedido(QStringLiteral("/lento-4/a")), corpo, opcoes);
    EXPECT_EQ(r.falha, FalhaRede::TempoEsgotado) << r.erro.toStdString();
    EXPECT_GE(chamadas, 3) << "the caller's windows must keep painting while it waits";
}

TEST_F(Rede, ProgressoTerminaNoTotal)
{
    OpcoesTransferencia opcoes;
    // Starting at -1 makes the test fail if the progress function is never called.
    qint64 feito = -1;
    qint64 total = -1;
    opcoes.progresso = [&](qint64 f, qint64 t) {
        feito = f;
        total = t;
    };
    QByteArray corpo;
    ASSERT_TRUE(ObtemHTTP(Pedido(QStringLiteral("/ok-5000/a")), corpo, opcoes).ok());
    EXPECT_EQ(feito, 5000);
    EXPECT_EQ(total, 5000);
}

TEST_F(Rede, EnderecoSemTLSSoQuandoPermitido)
{
    PedidoHTTP p = Pedido(QStringLiteral("/ok-10/a"));
    // The refusal must come as a configuration failure, with nothing received.
    p.permiteSemTLS = false;
    QByteArray corpo;
    ResultadoRede r = ObtemHTTP(p, corpo);
    EXPECT_EQ(r.falha, FalhaRede::Configuracao);
    EXPECT_TRUE(corpo.isEmpty());

    // Permission to go without TLS covers plain HTTP only: another scheme or an empty address is
    // refused all the same.
    p.url = QStringLiteral("ftp://127.0.0.1/a");
    p.permiteSemTLS = true;
    EXPECT_EQ(ObtemHTTP(p, corpo).falha, FalhaRede::Configuracao);

    p.url.clear();
    EXPECT_EQ(ObtemHTTP(p, corpo).falha, FalhaRede::Configuracao);
}

TEST_F(Rede, HTTPSContraServidorSemTLSFalhaNaConexao)
{
    PedidoHTTP p;
    // The port belongs to the plain HTTP server, so the TLS handshake cannot succeed, and this
    // must not fall back to an unencrypted request.
    p.url = http_->url(QStringLiteral("https")) + QStringLiteral("/ok-10/a");
    QByteArray corpo;
    const ResultadoRede r = ObtemHTTP(p, corpo);
    EXPECT_EQ(r.falha, FalhaRede::Conexao) << r.erro.toStdString();
}

TEST_F(Rede, CertificadoNaoConfiavelERecusado)
{
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty())
        GTEST_SKIP() << "openssl is needed to make the test certificate";
    const QString cert = pasta_.filePath(QStringLiteral("cert.pem"));
    const QString chave = pasta_.filePath(QStringLiteral("chave.pem"));
    QProcess gera;
    gera.start(openssl, {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                         QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                         QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                         QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                         QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                         QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"),
                         chave, QStringLiteral("-out"), cert});
    ASSERT_TRUE(gera.waitForFinished(10000));
    ASSERT_EQ(gera.exitCode(), 0) << gera.readAllStandardError().toStdString();
    // The server gets the certificate and key just made, so this step has to follow the check of
    // the exit code.
    ServidorTeste https(QStringLiteral("servidor_http.py"), {QStringLiteral("--tls"), cert, chave});
    ASSERT_GT(https.porta(), 0) << https.erro().toStdString();

    PedidoHTTP p;
    p.url = https.url(QStringLiteral("https")) + QStringLiteral("/ok-10/a");
    QByteArray corpo;
    const ResultadoRede r = ObtemHTTP(p, corpo);
    EXPECT_EQ(r.falha, FalhaRede::Conexao) << r.erro.toStdString();
    EXPECT_TRUE(corpo.isEmpty());
}

TEST_F(Rede, ProxyComLoginEConexaoDiretaIgnoraOAmbiente)
{
    const QByteArray anterior = qgetenv("http_proxy");
    // libcurl and many other clients take their proxy from this variable; a request without a
    // proxy of its own must ignore it.
    qputenv("http_proxy", QStringLiteral("http://127.0.0.1:%1").arg(proxy_->porta()).toUtf8());
    PedidoHTTP p = Pedido(QStringLiteral("/via"));
    QByteArray corpo;
    ResultadoRede r = ObtemHTTP(p, corpo);
    // Restored before the first assertion, since a failing ASSERT_TRUE leaves the test at once and
    // would pass the proxy on to later tests.
    qputenv("http_proxy", anterior);
    ASSERT_TRUE(r.ok()) << r.erro.toStdString();
    EXPECT_EQ(corpo, QByteArray()) << "a direct connection uses no proxy";

    p.proxy = ProxyHTTP{QStringLiteral("127.0.0.1"), QString::number(proxy_->porta()),
                        QStringLiteral("proxyuser"), QStringLiteral("pr0xy-s3nha")};
    r = ObtemHTTP(p, corpo);
    ASSERT_TRUE(r.ok()) << r.erro.toStdString();
    // The body shows which proxy the request came through, and was empty for the direct connection
    // above.
    EXPECT_EQ(corpo, QByteArray("1.1 proxy-teste"));

    p.proxy->senha = QStringLiteral("senha-errada");
    r = ObtemHTTP(p, corpo);
    EXPECT_EQ(r.falha, FalhaRede::Resposta);
    // 407 is HTTP's status for a proxy that wants valid credentials; it is reported as a refused
    // answer, not as FalhaRede::Autenticacao.
    EXPECT_EQ(r.codigo, 407);
    EXPECT_FALSE(r.erro.contains(QStringLiteral("senha-errada")));

    // A proxy without a host is a configuration failure and does not turn into a direct
    // connection.
    p.proxy->host.clear();
    EXPECT_EQ(ObtemHTTP(p, corpo).falha, FalhaRede::Configuracao);
}

TEST_F(Rede, ServidorForaDoArNomeiaAConexao)
{
    // The inner block starts a server just to learn a free port; its destructor runs at the
    // closing brace, so that port should have no listener when the request is made.
    int porta = 0;
    {
        ServidorTeste temporario(QStringLiteral("servidor_http.py"));
        porta = temporario.porta();
    }
    PedidoHTTP p;
    p.url = QStringLiteral("http://127.0.0.1:%1/ok-10/a").arg(porta);
    p.permiteSemTLS = true;
    QByteArray corpo;
    const ResultadoRede r = ObtemHTTP(p, corpo);
    EXPECT_EQ(r.falha, FalhaRede::Conexao) << r.erro.toStdString();
    // The message must name the port, so the user can tell which server did not answer.
    EXPECT_TRUE(r.erro.contains(QString::number(porta))) << r.erro.toStdString();
}

// ---- FTP --------------------------------------------------------------------------------

class RedeFTP : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The server's root must hold the folder before servico_ names it. An ASSERT that fails in
        // SetUp keeps the test body from running. What is set here is a working configuration,
        // which the failure test copies and spoils one field at a time.
        ASSERT_TRUE(QDir(raiz_.path()).mkdir(QStringLiteral("copias")));
        servidor_ = std::make_unique<ServidorFTPTeste>(raiz_.path(), QStringLiteral("backup"),
                                                       QStringLiteral("ftp-s3nha"));
        ASSERT_GT(servidor_->porta(), 0) << servidor_->erro().toStdString();
        servico_.servidor = QStringLiteral("127.0.0.1");
        servico_.porta = servidor_->porta();
        servico_.usuario = QStringLiteral("backup");
        servico_.senha = QStringLiteral("ftp-s3nha");
        servico_.pasta = QStringLiteral("copias");
        servico_.permiteSemTLS = true;
        local_ = locais_.filePath(QStringLiteral("quillon.db"));
    }

    QString Remoto(const QString& nome) const
    {
        return raiz_.filePath(QStringLiteral("copias/") + nome);
    }

    // Members are destroyed in reverse order, so the server goes before the folder it serves is
    // removed; keep raiz_ declared ahead of servidor_.
    QTemporaryDir raiz_;
    QTemporaryDir locais_;
    std::unique_ptr<ServidorFTPTeste> servidor_;
    ServicoFTP servico_;
    QString local_;
};

TEST_F(RedeFTP, EnvioChegaComOsMesmosBytesESubstituiODoDia)
{
    const QString nome = QStringLiteral("INST01 16-12-2026");
    // The same remote name is sent four times, and the order of sizes matters: 300 after 250 would
    // give 550 bytes if the upload appended, and 0 after 300 must leave an empty file. The empty
    // file must also report progress, because ultimo starts at -1 and has to reach 0.
    for (const int tamanho : {250, 300, 0, 99}) {
        SCOPED_TRACE(tamanho);
        Escreve(local_, Dados(tamanho));
        qint64 ultimo = -1;
        OpcoesTransferencia opcoes;
        opcoes.progresso = [&](qint64 feito, qint64 total) {
            EXPECT_EQ(total, tamanho);
            ultimo = feito;
        };
        const ResultadoRede r = EnviaArquivoFTP(servico_, local_, nome, opcoes);
        ASSERT_TRUE(r.ok()) << r.erro.toStdString();
        EXPECT_EQ(r.bytes, tamanho);
        EXPECT_EQ(ultimo, tamanho);
        EXPECT_EQ(Conteudo(Remoto(nome)), Dados(tamanho));
    }
}

TEST_F(RedeFTP, FalhasNomeiamOQueFalhou)
{
    Escreve(local_, Dados(10));
    ServicoFTP senhaErrada = servico_;
    senhaErrada.senha = QStringLiteral("outra-senha");
    ServicoFTP exigeTLS = servico_;
    // The test server is reached without TLS in the other cases; once TLS is required, the upload
    // must stop as a connection failure instead of going on unencrypted.
    exigeTLS.permiteSemTLS = false;
    ServicoFTP pastaAusente = servico_;
    pastaAusente.pasta = QStringLiteral("nao-existe");
    ServicoFTP semServidor = servico_;
    semServidor.servidor.clear();
    struct Caso {
        const char* nome;
        ServicoFTP servico;
        QString local;
        FalhaRede falha;
    };
    const Caso casos[] = {
        {"senha errada", senhaErrada, local_, FalhaRede::Autenticacao},
        {"TLS exigido", exigeTLS, local_, FalhaRede::Conexao},
        {"pasta ausente", pastaAusente, local_, FalhaRede::Resposta},
        {"sem servidor", semServidor, local_, FalhaRede::Configuracao},
        {"arquivo local ausente", servico_, locais_.filePath(QStringLiteral("x.db")),
         FalhaRede::ArquivoLocal},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const ResultadoRede r = EnviaArquivoFTP(c.servico, c.local, QStringLiteral("copia"));
        EXPECT_EQ(r.falha, c.falha) << r.erro.toStdString();
        EXPECT_FALSE(r.erro.isEmpty());
        // The user sees this text, so the password of the service must not be part of it.
        EXPECT_FALSE(r.erro.contains(c.servico.senha)) << r.erro.toStdString();
        EXPECT_FALSE(QFile::exists(Remoto(QStringLiteral("copia"))));
    }
}

// ---- SMTP -------------------------------------------------------------------------------

TEST(RedeSMTP, LoginRecusadoETLSExigidoNaoEntregamNada)
{
    QTemporaryDir gravadas;
    // The three sends below share this server and its folder. The first two must store nothing,
    // which is why the third becomes mensagem-1.eml.
    ServidorTeste smtp(QStringLiteral("servidor_smtp.py"),
                       {QStringLiteral("--pasta"), gravadas.path(), QStringLiteral("--usuario"),
                        QStringLiteral("relatorios@escritorio.com.br"), QStringLiteral("--senha"),
                        QStringLiteral("certa")});
    ASSERT_GT(smtp.porta(), 0) << smtp.erro().toStdString();
    ServicoSMTP servico;
    servico.servidor = QStringLiteral("127.0.0.1");
    servico.porta = smtp.porta();
    servico.caixa = QStringLiteral("relatorios@escritorio.com.br");
    servico.senha = QStringLiteral("errada-123");
    servico.permiteSemTLS = true;
    const QByteArray mensagem = "Subject: x\r\n\r\ncorpo\r\n";
    const QStringList para{QStringLiteral("cliente@empresa.com.br")};

    ResultadoRede r = EnviaMensagemSMTP(servico, para, mensagem);
    EXPECT_EQ(r.falha, FalhaRede::Autenticacao) << r.erro.toStdString();
    EXPECT_FALSE(r.erro.contains(QStringLiteral("errada-123")));

    servico.senha = QStringLiteral("certa");
    // The password is right now, so the demand for TLS is the only thing left to stop the message.
    servico.permiteSemTLS = false;
    r = EnviaMensagemSMTP(servico, para, mensagem);
    EXPECT_EQ(r.falha, FalhaRede::Conexao) << r.erro.toStdString();
    // The folder is looked at after both failures, so it covers the refused login as well.
    EXPECT_TRUE(QDir(gravadas.path()).isEmpty());

    // Sending with both settings corrected shows that the failures above came from them and not
    // from the server. 250 is SMTP's reply for an accepted message, and the stored bytes must
    // equal those sent.
    servico.permiteSemTLS = true;
    r = EnviaMensagemSMTP(servico, para, mensagem);
    EXPECT_TRUE(r.ok()) << r.erro.toStdString();
    EXPECT_EQ(r.codigo, 250);
    EXPECT_EQ(Conteudo(gravadas.filePath(QStringLiteral("mensagem-1.eml"))), mensagem);
}

} // namespace
