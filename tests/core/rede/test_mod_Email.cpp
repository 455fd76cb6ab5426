#include "core/banco/ExecutaSQL.h"
#include "core/config/ConfiguracoesServicos.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"
#include "core/rede/mod_Email.h"
#include "tests/apoio/ArquivosTeste.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/apoio/ServidorTeste.h"
#include "tests/core/VariavelAmbiente.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString Caixa = QStringLiteral("relatorios@escritorio.com.br");
const QString SenhaCaixa = QStringLiteral("cx-s3nha");
const QString TextoFalha =
    QStringLiteral("Ocorreu um problema no envio, verifique sua conexão com a "
                   "internet ou se o e-mail da empresa está correto!");
const QByteArray Png = QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlE"
                                              "QVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==");

QByteArray Sha256(const QByteArray& dados)
{
    return QCryptographicHash::hash(dados, QCryptographicHash::Sha256).toHex();
}

class EmailRelatorio : public ::testing::TestWithParam<Motor> {
protected:
    static void SetUpTestSuite()
    {
        gravadas_ = std::make_unique<QTemporaryDir>();
        smtp_ = std::make_unique<ServidorTeste>(
            QStringLiteral("servidor_smtp.py"),
            QStringList{QStringLiteral("--pasta"), gravadas_->path(), QStringLiteral("--usuario"),
                        Caixa, QStringLiteral("--senha"), SenhaCaixa});
    }
    static void TearDownTestSuite()
    {
        smtp_.reset();
        gravadas_.reset();
    }

    void SetUp() override
    {
        ASSERT_GT(smtp_->porta(), 0) << smtp_->erro().toStdString();
        Prepara();
    }

    // Working settings, an accountant, a company with an address and a plain page.
    void Prepara()
    {
        ASSERT_TRUE(GravaServicoSMTP(Servico()));
        // The accountant's table belongs to the company registers; a minimal one when absent.
        ExecutaSQL(ConexaoBanco, QStringLiteral("CREATE TABLE IF NOT EXISTS contabilista "
                                                "(codigo INTEGER, nome TEXT)"));
        ExecutaSQL(ConexaoBanco, QStringLiteral("DELETE FROM contabilista"));
        DefineContabilista(QStringLiteral("ESCRITORIO SILVA"));
        DefineEmpresa(QStringLiteral("CONTATO@CLIENTE.COM.BR"));
        html_ = banco_.arquivo(QStringLiteral("temporario/20240131101500.html"));
        ASSERT_TRUE(QDir().mkpath(banco_.arquivo(QStringLiteral("temporario"))));
        Escreve(html_, "<html><body><p>Balancete</p></body></html>");
        mensagensAntes_ = Gravadas();
    }
    void TearDown() override
    {
        DefineEditorEnderecoEmpresa({});
        CodEmpresaAtual = 0;
    }

    static ServicoSMTP Servico()
    {
        ServicoSMTP s;
        s.servidor = QStringLiteral("127.0.0.1");
        s.porta = smtp_->porta();
        s.caixa = Caixa;
        s.senha = SenhaCaixa;
        s.permiteSemTLS = true;
        return s;
    }

    static void DefineContabilista(const QString& nome)
    {
        ExecutaSQL(ConexaoBanco, QStringLiteral("DELETE FROM contabilista"));
        ExecutaSQL(ConexaoBanco,
                   QStringLiteral("INSERT INTO contabilista (codigo, nome) VALUES (1, ?)"), {nome});
    }

    static void DefineEmpresa(const QString& email)
    {
        ExecutaSQL(ConexaoBanco, QStringLiteral("DELETE FROM empresas WHERE codigo_empresa = 901"));
        ExecutaSQL(ConexaoBanco,
                   QStringLiteral("INSERT INTO empresas (codigo_empresa, nome_empresa, email) "
                                  "VALUES (901, 'CLIENTE LTDA', ?)"),
                   {email});
        CodEmpresaAtual = 901;
    }

    static int Gravadas()
    {
        return int(QDir(gravadas_->path())
                       .entryList({QStringLiteral("mensagem-*.json")}, QDir::Files)
                       .size());
    }

    // The summary the server wrote of the last message, and its raw text.
    static QJsonObject Ultima(QByteArray* bruta = nullptr)
    {
        const QString base = gravadas_->filePath(QStringLiteral("mensagem-%1").arg(Gravadas()));
        QFile json(base + QStringLiteral(".json"));
        EXPECT_TRUE(json.open(QIODevice::ReadOnly));
        if (bruta) {
            QFile eml(base + QStringLiteral(".eml"));
            EXPECT_TRUE(eml.open(QIODevice::ReadOnly));
            *bruta = eml.readAll();
        }
        return QJsonDocument::fromJson(json.readAll()).object();
    }

    // Sends and answers the texts of the boxes shown.
    QStringList Envia(const QString& assunto = QStringLiteral("Balancete - 01/2024"))
    {
        RoteiroMensagens roteiro;
        EnviaRelatorioEmail(assunto, html_);
        return roteiro.textos();
    }

    PastaTemporariaEm configuracao_{"XDG_CONFIG_HOME"};
    BancoTeste banco_{GetParam()};
    QString html_;
    int mensagensAntes_ = 0;
    static inline std::unique_ptr<QTemporaryDir> gravadas_;
    static inline std::unique_ptr<ServidorTeste> smtp_;
};

TEST_P(EmailRelatorio, PaginaComFigurasEEstilosVaiNumaMensagem)
{
    const QString pasta = banco_.arquivo(QStringLiteral("temporario"));
    const QByteArray css = "body { background: url('fundo.png'); }\n";
    const QByteArray fundo = Png + "fundo";
    Escreve(pasta + QStringLiteral("/logo.png"), Png);
    Escreve(pasta + QStringLiteral("/fundo.png"), fundo);
    Escreve(pasta + QStringLiteral("/estilo.css"), css);
    Escreve(html_, "<html><head><meta charset=\"utf-8\">"
                   "<link rel=\"stylesheet\" href=\"estilo.css\"></head>"
                   "<body><img src=\"logo.png\"><img src='logo.png' alt=\"de novo\">"
                   "<a href=\"outra.html\">Relatório</a>"
                   "<img src=\"https://exemplo.com.br/remota.png\"></body></html>");
    DefineEmpresa(QStringLiteral("CONTATO@CLIENTE.COM.BR; fiscal@cliente.com.br"));

    EXPECT_EQ(Envia(QStringLiteral("Livro Diário - 2024")),
              QStringList{QStringLiteral("E-mail enviado com sucesso")});
    ASSERT_EQ(Gravadas(), mensagensAntes_ + 1);
    QByteArray bruta;
    const QJsonObject m = Ultima(&bruta);

    EXPECT_EQ(m[QStringLiteral("remetente")].toString(), Caixa);
    EXPECT_EQ(m[QStringLiteral("login")].toString(), Caixa);
    EXPECT_EQ(m[QStringLiteral("destinatarios")].toArray(),
              QJsonArray({QStringLiteral("CONTATO@CLIENTE.COM.BR"),
                          QStringLiteral("fiscal@cliente.com.br")}));
    bruta.prepend("\r\n");
    EXPECT_TRUE(bruta.contains("\r\nFrom: ESCRITORIO SILVA - Varnel <" + Caixa.toUtf8() + ">\r\n"));
    EXPECT_TRUE(
        bruta.contains("\r\nSender: ESCRITORIO SILVA - Varnel<" + Caixa.toUtf8() + ">\r\n"));
    const QJsonObject cab = m[QStringLiteral("cabecalhos")].toObject();
    EXPECT_EQ(cab[QStringLiteral("To")].toString(),
              QStringLiteral("CONTATO@CLIENTE.COM.BR, fiscal@cliente.com.br"));
    EXPECT_EQ(cab[QStringLiteral("Subject")].toString(), QStringLiteral("Livro Diário - 2024"));
    EXPECT_EQ(m[QStringLiteral("tipo")].toString(), QStringLiteral("multipart/related"));

    const QJsonArray partes = m[QStringLiteral("partes")].toArray();
    ASSERT_EQ(partes.size(), 4) << "the page, the logo once, the style sheet and its picture";
    QHash<QString, QJsonObject> porLocal;
    for (const auto& p : partes)
        porLocal.insert(p.toObject()[QStringLiteral("local")].toString(), p.toObject());
    const QJsonObject pagina = partes[0].toObject();
    const QJsonObject logo = porLocal.value(QStringLiteral("logo.png"));
    const QJsonObject estilo = porLocal.value(QStringLiteral("estilo.css"));
    const QJsonObject figuraFundo = porLocal.value(QStringLiteral("fundo.png"));
    EXPECT_EQ(pagina[QStringLiteral("tipo")].toString(), QStringLiteral("text/html"));
    EXPECT_EQ(logo[QStringLiteral("tipo")].toString(), QStringLiteral("image/png"));
    EXPECT_EQ(logo[QStringLiteral("sha256")].toString().toLatin1(), Sha256(Png));
    EXPECT_EQ(figuraFundo[QStringLiteral("sha256")].toString().toLatin1(), Sha256(fundo));
    EXPECT_EQ(estilo[QStringLiteral("tipo")].toString(), QStringLiteral("text/css"));

    const auto cid = [](const QJsonObject& parte) {
        return QStringLiteral("cid:") + parte[QStringLiteral("id")].toString().mid(1).chopped(1);
    };
    const QString textoPagina = pagina[QStringLiteral("texto")].toString();
    EXPECT_EQ(textoPagina.count(QStringLiteral("src=\"") + cid(logo) + u'"'), 2)
        << textoPagina.toStdString();
    EXPECT_TRUE(textoPagina.contains(QStringLiteral("href=\"") + cid(estilo) + u'"'));
    EXPECT_TRUE(textoPagina.contains(QStringLiteral("href=\"outra.html\"")));
    EXPECT_TRUE(textoPagina.contains(QStringLiteral("https://exemplo.com.br/remota.png")));
    EXPECT_TRUE(textoPagina.contains(QStringLiteral("Relatório")));
    EXPECT_TRUE(estilo[QStringLiteral("texto")].toString().contains(QStringLiteral("url(") +
                                                                    cid(figuraFundo) + u')'));
}

TEST_P(EmailRelatorio, NomeComAcentosOuPontuacaoChegaInteiro)
{
    for (const QString& nome :
         {QStringLiteral("ESCRITÓRIO CONTÁBIL ÇÃO"), QStringLiteral("SILVA & CIA. \"CONTÁBEIS\""),
          QStringLiteral("SOUZA, PEREIRA")}) {
        SCOPED_TRACE(nome.toStdString());
        DefineContabilista(nome);
        ASSERT_EQ(Envia(), QStringList{QStringLiteral("E-mail enviado com sucesso")});
        const QJsonObject m = Ultima();
        for (const QString& campo : {QStringLiteral("From"), QStringLiteral("Sender")}) {
            EXPECT_EQ(m[QStringLiteral("nomes")].toObject()[campo].toString(),
                      nome + QStringLiteral(" - Varnel"));
            EXPECT_EQ(m[QStringLiteral("enderecos")].toObject()[campo].toString(), Caixa);
        }
    }
}

TEST_P(EmailRelatorio, QuebraDeLinhaNoNomeNaoCriaCabecalho)
{
    DefineContabilista(QStringLiteral("SILVA\r\nBcc: intruso@fora.com"));
    ASSERT_EQ(Envia(), QStringList{QStringLiteral("E-mail enviado com sucesso")});
    QByteArray bruta;
    const QJsonObject m = Ultima(&bruta);
    EXPECT_FALSE(bruta.contains("\r\nBcc:"));
    EXPECT_EQ(m[QStringLiteral("destinatarios")].toArray(),
              QJsonArray({QStringLiteral("CONTATO@CLIENTE.COM.BR")}));
}

TEST_P(EmailRelatorio, EmpresaSemEmailAbreOEditorENaoConecta)
{
    DefineEmpresa(QString());
    int editorAberto = 0;
    DefineEditorEnderecoEmpresa([&] { ++editorAberto; });
    RoteiroMensagens roteiro;
    EnviaRelatorioEmail(QStringLiteral("Balancete - "), html_);
    ASSERT_EQ(roteiro.mostradas().size(), 1);
    const MensagemMostrada& m = roteiro.mostradas().first();
    EXPECT_EQ(m.texto, QStringLiteral("Informe corretamente o e-mail da empresa!"));
    EXPECT_EQ(m.titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(m.icone, IconeMensagem::Informacao);
    EXPECT_EQ(editorAberto, 1);
    EXPECT_EQ(Gravadas(), mensagensAntes_);
}

TEST_P(EmailRelatorio, FalhasMostramAMensagemDeProblemaNoEnvio)
{
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
    };
    const Caso casos[] = {
        {"servidor recusa o login",
         [] {
             ServicoSMTP s = Servico();
             s.senha = QStringLiteral("outra");
             GravaServicoSMTP(s);
         }},
        {"servidor sem STARTTLS e TLS exigido",
         [] {
             ServicoSMTP s = Servico();
             s.permiteSemTLS = false;
             GravaServicoSMTP(s);
         }},
        {"servidor fora do ar",
         [] {
             ServicoSMTP s = Servico();
             s.porta = 1;
             GravaServicoSMTP(s);
         }},
        {"servidor não configurado", [] { GravaServicoSMTP(ServicoSMTP{}); }},
        {"sem contabilista",
         [] { ExecutaSQL(ConexaoBanco, QStringLiteral("DELETE FROM contabilista")); }},
        {"empresa inexistente", [] { CodEmpresaAtual = 902; }},
        {"endereço inválido", [] { DefineEmpresa(QStringLiteral("CONTATO EM CLIENTE.COM.BR")); }},
        {"figura ausente",
         [this] { Escreve(html_, "<html><body><img src=\"sumiu.png\"></body></html>"); }},
        {"página ausente", [this] { QFile::remove(html_); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.prepara();
        RoteiroMensagens roteiro;
        EnviaRelatorioEmail(QStringLiteral("Balancete - "), html_);
        ASSERT_EQ(roteiro.mostradas().size(), 1);
        EXPECT_EQ(roteiro.mostradas().first().texto, TextoFalha);
        EXPECT_EQ(roteiro.mostradas().first().icone, IconeMensagem::Critico);
        EXPECT_EQ(roteiro.mostradas().first().titulo, QStringLiteral("Aviso"));
        EXPECT_EQ(Gravadas(), mensagensAntes_);
        Prepara();
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, EmailRelatorio, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
