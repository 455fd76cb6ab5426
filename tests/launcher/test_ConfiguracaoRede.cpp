/*
 * Checks the launcher's first start in an empty data folder, the network wizard, and the move of a
 * local database to a PostgreSQL server. The server tests create a database of their own, call
 * ConfiguraRede directly or through the wizard, and then compare the companies on the server and
 * the text of ConfigRede.ini. Either the server receives this PC's database and the file turns to
 * LAN, or both stay as they were. Those tests are skipped unless QUILLON_TEST_PG is set.
 * Environment variables and globals are shared by the whole process, so they are restored when a
 * test ends.
 */
#include "company/assistente/GravaNovaEmpresa.h"
#include "core/backup/JanelaArquivoBackup.h"
#include "core/banco/ExecutaSQL.h"
#include "core/config/Configuracoes.h"
#include "core/config/Ini.h"
#include "core/config/Pastas.h"
#include "core/empresa/ControleEmpresaRede.h"
#include "core/programa/EstadoPrograma.h"
#include "launcher/ConfiguracaoRede.h"
#include "launcher/EncerramentoLancador.h"
#include "launcher/frmConfigRede.h"
#include "tests/apoio/ArquivosTeste.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/apoio/EmpresaPerdida.h"
#include "tests/apoio/FormularioTeste.h"
#include "tests/company/EmpresasTeste.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <barrier>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace launcher;

// A fresh data folder with nothing in it, named by QUILLON_DIR.
class PastaVazia {
public:
    // The old value is taken in the initializer list, before the body overwrites the variable.
    PastaVazia() : anterior_(qgetenv("QUILLON_DIR"))
    {
        qputenv("QUILLON_DIR", pasta_.path().toUtf8());
    }
    // The destructor body runs before the members are destroyed, so the variable stops naming the
    // temporary folder before that folder is deleted.
    ~PastaVazia() { qputenv("QUILLON_DIR", anterior_); }
    QString arquivo(const QString& nome) const { return pasta_.filePath(nome); }

private:
    // Deletes the folder and its contents when the object ends, so the files written by a test
    // need no clean-up.
    QTemporaryDir pasta_;
    QByteArray anterior_;
};

// Reading the settings creates quillon.ini with its defaults, and the network check then creates
// ConfigRede.ini in LOCAL mode, without a message or a wizard page.
TEST(PrimeiraPartida, QuillonIniPadraoEConfigRedeLocalSemPaginas)
{
    const PastaVazia pasta;
    RoteiroMensagens mensagens;
    LeConfiguracoes();
    // The whole file is compared, including the CRLF line ends and the uneven blanks around the
    // equals signs: NomeEmpresa has none, CodEmpresa has them.
    EXPECT_EQ(Conteudo(pasta.arquivo(QStringLiteral("quillon.ini"))),
              QByteArray("[EMPRESA]\r\nCodEmpresa = 30\r\nNomeEmpresa=EMPRESA MODELO LTDA\r\n\r\n"
                         "[LOGIN]\r\nCodUsuario = 1\r\nNomeUsuario = ADMIN\r\nLogado = 1\r\n\r\n"
                         "[CONEXAO]\r\nTipo = direta\r\nProxy_URL = \r\nProxy_Porta = 0\r\n"
                         "Proxy_Usuario = \r\nProxy_Senha = \r\n\r\n"));

    EXPECT_TRUE(VerificaConfiguracaoRede(nullptr));
    // The PC name and the data folder differ from run to run, so the expected text is built from
    // the functions that supply them.
    const QByteArray esperado =
        "[CONFIG]\r\nMode = LOCAL\r\nServer = " + NomeComputador().toUtf8() +
        "\r\nPath = " + PastaDados().toUtf8() + "\r\n\r\n";
    EXPECT_EQ(Conteudo(ArquivoConfigRede()), esperado);
    EXPECT_TRUE(mensagens.textos().isEmpty());
    // The results are dropped on purpose: the calls come before the listing below so that whatever
    // they create in the data folder is covered by it.
    PastaBackupTexto();
    PastaCopiasDiarias();
    EXPECT_EQ(AbertosAOutros(PastaDados()), QStringList());

    // With the file present nothing is shown and nothing changes.
    Escreve(ArquivoConfigRede(), "[CONFIG]\r\nMode = LAN\r\n");
    // Presence alone is enough: the file has neither Server nor Path, and it is not completed.
    EXPECT_TRUE(VerificaConfiguracaoRede(nullptr));
    EXPECT_EQ(Conteudo(ArquivoConfigRede()), QByteArray("[CONFIG]\r\nMode = LAN\r\n"));
}

// With no mode chosen the wizard allows neither OK nor going on, so the user has to decide;
// closing asks first and writes nothing.
TEST(AssistenteRede, ModoLimpoEsperaEFecharAbandona)
{
    const PastaVazia pasta;
    // The answers are used in order: the first click on cmdFechar gets No, the second gets Yes.
    RoteiroMensagens mensagens({RespostaMensagem::Nao, RespostaMensagem::Sim});
    frmConfigRede assistente;
    assistente.limpaModo();
    assistente.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(assistente.isVisible());
    EXPECT_FALSE(assistente.optUsarRedeSim->isChecked());
    EXPECT_FALSE(assistente.optUsarRedeNao->isChecked());
    EXPECT_FALSE(assistente.cmdOK->isEnabled());
    EXPECT_FALSE(assistente.cmdProsseguir2->isEnabled());

    // Network, another PC as server: the data page waits for both boxes.
    assistente.optUsarRedeSim->click();
    assistente.cmdProsseguir2->click();
    assistente.optServerNao->click();
    assistente.cmdProsseguir3->click();
    assistente.cmdProsseguir4->click();
    EXPECT_EQ(assistente.paginas->currentWidget(), assistente.picPasso5);
    EXPECT_FALSE(assistente.cmdProsseguir5->isEnabled());
    // setText() produces no key events, so the key release that ends real typing is sent by hand
    // after each text.
    assistente.txtNomeServer->setText(QStringLiteral("SRV01"));
    QKeyEvent solta(QEvent::KeyRelease, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    QCoreApplication::sendEvent(assistente.txtNomeServer, &solta);
    // Only the server name is filled in, so the button must stay disabled until the path has its
    // text too.
    EXPECT_FALSE(assistente.cmdProsseguir5->isEnabled());
    assistente.txtPath->setText(QStringLiteral("/dados"));
    QCoreApplication::sendEvent(assistente.txtPath, &solta);
    EXPECT_TRUE(assistente.cmdProsseguir5->isEnabled());

    // "Fechar": No keeps the wizard, Yes abandons it with nothing written.
    assistente.cmdFechar->click();
    EXPECT_TRUE(assistente.isVisible());
    assistente.cmdFechar->click();
    // Abandoning is reported by the wizard itself, and the missing file shows that none of the
    // values entered above was stored.
    EXPECT_TRUE(assistente.abandonado());
    EXPECT_FALSE(QFile::exists(ArquivoConfigRede()));
}

// ---- LAN set-up on the test PostgreSQL server -----------------------------------------------

// The local file with a company of its own, an empty server database, and ConfigRede.ini in
// LOCAL mode naming the server's port, database and user; this PC is the server "127.0.0.1".
class RedePostgreSQL : public ::testing::Test {
protected:
    // Prepares both sides of the move: a local SQLite database with company 31 beside the model
    // company, and a server database with nothing in it.
    void SetUp() override
    {
        // The skip leaves SetUp() at this point and the test body does not run, but TearDown()
        // still does, with banco_ empty.
        if (qEnvironmentVariableIsEmpty("QUILLON_TEST_PG"))
            GTEST_SKIP() << "QUILLON_TEST_PG não definido";
        local_ = std::make_unique<BancoTeste>(Motor::SQLite);
        ExecutaSQL(local_->db(), QStringLiteral("INSERT INTO empresas (codigo_empresa, "
                                                "nome_empresa) VALUES (31, 'EMPRESA LOCAL')"));
        // Qt expects no handle to a connection to remain when it is removed, so the global one is
        // emptied before the connection is closed.
        ConexaoBanco = QSqlDatabase();
        FechaConexao(NomeConexaoBanco);
        // The process number in the name keeps test programs running side by side from dropping
        // each other's database.
        banco_ = QStringLiteral("quillon_rede_%1").arg(QCoreApplication::applicationPid());
        // Removes what a run that ended before its TearDown() may have left under the same name.
        AdministraServidorPG(QStringLiteral("DROP DATABASE IF EXISTS ") + banco_);
        AdministraServidorPG(QStringLiteral("CREATE DATABASE ") + banco_);
        // Gives this PC the name of the server address, which makes it the server in the calls
        // that follow.
        qputenv("QUILLON_NOME_PC", "127.0.0.1");
        const ServidorPGTeste s = ServidorPGDeTeste();
        // The port replaces %1 first, then the database and the user go into %2 and %3 together.
        // There is no Server key here; the wizard test adds one itself.
        Escreve(ArquivoConfigRede(), QStringLiteral("[CONFIG]\r\nMode = LOCAL\r\nPort = %1\r\n"
                                                    "Database = %2\r\nUser = %3\r\n")
                                         .arg(s.porta)
                                         .arg(banco_, s.usuario)
                                         .toUtf8());
    }
    void TearDown() override
    {
        qunsetenv("QUILLON_NOME_PC");
        // After a skip no database was created and no server is configured, so there is nothing to
        // drop.
        if (banco_.isEmpty())
            return;
        ConexaoBanco = QSqlDatabase();
        // PostgreSQL refuses to drop a database that still has sessions, so the open connections
        // are closed first; modelo_teste is the one left alone.
        for (const QString& nome : QSqlDatabase::connectionNames())
            if (nome != QLatin1String("modelo_teste"))
                FechaConexao(nome);
        AdministraServidorPG(QStringLiteral("DROP DATABASE IF EXISTS ") + banco_);
    }

    // Reads the server through a connection of its own, apart from those of the code under test.
    // The order by code puts the model company, 30, before the local one, 31.
    QStringList EmpresasDoServidor()
    {
        QStringList nomes;
        {
            // The handle and the query live in an inner block so that both are gone when the
            // connection is closed after it.
            const QSqlDatabase db =
                AbreConexao(MontaStringConexao(ParametrosRede(ServidorPGDeTeste().host)),
                            QStringLiteral("confere_rede"));
            QSqlQuery q = ExecutaSQL(
                db, QStringLiteral("SELECT nome_empresa FROM empresas ORDER BY codigo_empresa"));
            while (q.next())
                nomes << q.value(0).toString();
        }
        FechaConexao(QStringLiteral("confere_rede"));
        return nomes;
    }

    std::unique_ptr<BancoTeste> local_;
    // Stays empty until set-up has passed the skip, which is how TearDown() knows whether a
    // database was made.
    QString banco_;
};

// The direct route: an empty server receives both companies of the local database, and only the
// mode in ConfigRede.ini has to turn to LAN while the database name stays.
TEST_F(RedePostgreSQL, ServidorVazioRecebeOBancoLocalEArquivoGravado)
{
    RoteiroMensagens mensagens;
    // A fatal check, since the later ones mean nothing without the move; the recorded messages
    // explain a failure.
    ASSERT_TRUE(ConfiguraRede(QStringLiteral("127.0.0.1"), PastaDados(), true))
        << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(LeIni(QStringLiteral("CONFIG"), QStringLiteral("Mode"), ArquivoConfigRede()),
              QStringLiteral("LAN"));
    EXPECT_EQ(LeIni(QStringLiteral("CONFIG"), QStringLiteral("Database"), ArquivoConfigRede()),
              banco_);
    EXPECT_EQ(EmpresasDoServidor(), QStringList({QStringLiteral("EMPRESA MODELO LTDA"),
                                                 QStringLiteral("EMPRESA LOCAL")}));
}

// A launcher started with the installation's first password in its environment (as a program
// started so leaves it to the launcher it opens): the empty server is not given that password
// before the check, so it receives this PC's database.
TEST_F(RedePostgreSQL, ServidorVazioRecebeOBancoComASenhaDaInstalacaoNoAmbiente)
{
    qputenv("QUILLON_SENHA_ADMIN", "Adm12345");
    // A failed ASSERT returns from the test at once, so a guard removes the variable on that path
    // too; otherwise later tests would inherit the password.
    const auto tira = qScopeGuard([] { qunsetenv("QUILLON_SENHA_ADMIN"); });
    RoteiroMensagens mensagens;
    ASSERT_TRUE(ConfiguraRede(QStringLiteral("127.0.0.1"), PastaDados(), true))
        << mensagens.textos().join(u'|').toStdString();
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(EmpresasDoServidor(), QStringList({QStringLiteral("EMPRESA MODELO LTDA"),
                                                 QStringLiteral("EMPRESA LOCAL")}));
}

// Through the wizard on the server PC, whose name reaches no server: the Server that
// ConfigRede.ini gives (127.0.0.1) is the one proposed, prepared, tested and written back.
TEST_F(RedePostgreSQL, AssistenteDoServidorUsaOServerDoConfigRede)
{
    // With this name the set-up cannot succeed by using the PC's own name as the server, so
    // success proves that the Server in the file was used.
    qputenv("QUILLON_NOME_PC", "PC-SEM-SERVIDOR");
    const QString antes = QString::fromUtf8(Conteudo(ArquivoConfigRede()));
    // The line is added at the end of the file and so falls into [CONFIG], its only section.
    Escreve(ArquivoConfigRede(), (antes + QStringLiteral("Server = 127.0.0.1\r\n")).toUtf8());
    RoteiroMensagens mensagens;
    frmConfigRede assistente;
    assistente.show();
    QCoreApplication::processEvents();
    assistente.optUsarRedeSim->click();
    assistente.cmdProsseguir2->click();
    assistente.optServerSim->click();
    // Nothing was typed: the address comes from the file, and OK is available straight away.
    EXPECT_EQ(assistente.txtNomeServer->text(), QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(assistente.cmdOK->isEnabled());
    // The click runs the whole set-up before it returns, so the results can be checked on the next
    // lines without waiting.
    assistente.cmdOK->click();
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(LeIni(QStringLiteral("CONFIG"), QStringLiteral("Mode"), ArquivoConfigRede()),
              QStringLiteral("LAN"));
    EXPECT_EQ(LeIni(QStringLiteral("CONFIG"), QStringLiteral("Server"), ArquivoConfigRede()),
              QStringLiteral("127.0.0.1"));
    EXPECT_EQ(EmpresasDoServidor(), QStringList({QStringLiteral("EMPRESA MODELO LTDA"),
                                                 QStringLiteral("EMPRESA LOCAL")}));
}

// The PC is called "localhost" and the server "LOCALHOST". The two must count as the same machine,
// or this PC would not be taken for the server and its database would not be sent.
TEST_F(RedePostgreSQL, ServidorComONomeDestePCEmOutraCaixaRecebeOBanco)
{
    qputenv("QUILLON_NOME_PC", "localhost");
    RoteiroMensagens mensagens;
    ASSERT_TRUE(ConfiguraRede(QStringLiteral("LOCALHOST"), PastaDados(), true))
        << mensagens.textos().join(u'|').toStdString();
    EXPECT_EQ(EmpresasDoServidor(), QStringList({QStringLiteral("EMPRESA MODELO LTDA"),
                                                 QStringLiteral("EMPRESA LOCAL")}));
}

// The load leaves every company free: with this launcher still open on the server (its
// connections alive), a second PC, at the same moment, chooses the model company (the way into
// the wizard), stores a new company and takes it.
TEST_F(RedePostgreSQL, SegundoPCCriaEmpresaComOLancadorDoServidorAberto)
{
    CodEmpresaAtual = 30; // the company of a new installation's quillon.ini
    // The company in use is a global, so it goes back to 0 even when an ASSERT ends the test
    // early.
    const auto volta = qScopeGuard([] { CodEmpresaAtual = 0; });
    RoteiroMensagens mensagens;
    ASSERT_TRUE(ConfiguraRede(QStringLiteral("127.0.0.1"), PastaDados(), true))
        << mensagens.textos().join(u'|').toStdString();
    const QString stringRede = MontaStringConexao(ParametrosRede(ServidorPGDeTeste().host));
    // Stands for the launcher still open on the server: this connection stays alive while the
    // other PC works.
    QSqlDatabase lancador = AbreConexao(stringRede, QStringLiteral("lancador_servidor"));

    // The two threads meet twice: once when both are connected, so that the work overlaps, and
    // again when the second PC has finished.
    std::barrier juntos(2);
    // The starting values are ones the checks at the end reject, so a step that was never reached
    // cannot pass for a good result.
    QString donoDoModelo = QStringLiteral("(não lido)");
    int codigo = 0;
    OcupacaoEmpresa ocupacao = OcupacaoEmpresa::DeOutroPC;
    QString falha;
    // The thread writes these variables and the test reads them only after join(), so they need no
    // lock.
    std::thread segundoPC([&] {
        const QString nome = QStringLiteral("segundo_pc");
        try {
            // A Qt database connection may only be used in the thread that opened it, hence a
            // separate connection with its own name. The handle ends with the try block, before
            // FechaConexao().
            const QSqlDatabase db = AbreConexao(stringRede, nome);
            juntos.arrive_and_wait();
            donoDoModelo = OutroPCComEmpresa(db, 30, QStringLiteral("PC-B"));
            codigo = GravaNovaEmpresa(db,
                                      RascunhoEmpresaTeste(QStringLiteral("EMPRESA DO PC B"),
                                                           QStringLiteral("11222333000181"),
                                                           QStringLiteral("4711-3/02")),
                                      Programa::Brevant);
            ocupacao = OcupaEmpresaRede(db, codigo, QStringLiteral("PC-B"), QStringLiteral("LP"));
            juntos.arrive_and_wait();
        } catch (const std::exception& e) {
            // An exception that left the thread function would end the whole program, so its text
            // is carried out and checked after the join.
            falha = QString::fromUtf8(e.what());
            // Counts as this thread's arrival and takes it out of later rounds. If the connection
            // fails before the first meeting, the main thread passes that one and then the second
            // alone, instead of waiting forever.
            juntos.arrive_and_drop();
        }
        FechaConexao(nome);
    });
    // From here the query below and the other PC's work run at the same time.
    juntos.arrive_and_wait();
    // The launcher's own rows on the server while the other PC works: none.
    const int doLancador =
        ValorSQL(lancador,
                 QStringLiteral("SELECT COUNT(*) FROM ControleEmpresaRede WHERE UPPER(NomePC) = "
                                "UPPER(?)"),
                 {NomeComputador()})
            .toInt();
    juntos.arrive_and_wait();
    segundoPC.join();
    // Checked first, because after an exception the other values may still be the starting ones.
    ASSERT_TRUE(falha.isEmpty()) << falha.toStdString();
    EXPECT_EQ(doLancador, 0);
    EXPECT_EQ(donoDoModelo, QString()) << "the model company is free for the wizard";
    // The new company gets a code above the model company's 30, so it does not take that one's
    // place.
    EXPECT_GT(codigo, 30);
    EXPECT_EQ(ocupacao, OcupacaoEmpresa::Tomada);
    // No advisory lock of a company is left to the launcher either.
    EXPECT_EQ(
        ValorSQL(lancador, QStringLiteral("SELECT COUNT(*) ") + TravasDaEmpresaNoBanco, {30}).toInt(),
        0);
    // Emptied before the connection is closed, so that no handle to it remains.
    lancador = QSqlDatabase();
    FechaConexao(QStringLiteral("lancador_servidor"));
}

// A server that holds anything a new database does not ship is refused, named, and left as it
// was; ConfigRede.ini stays.
TEST_F(RedePostgreSQL, ServidorComDadosRecusadoEFicaComoEstava)
{
    // A seed that puts something of the server's own in place, the name and count the refusal must
    // give for it, and a query that shows the seeded data.
    struct Caso {
        const char* semente;
        const char* nomeado;
        const char* conferido; // a query whose answer must not change
    };
    const Caso casos[] = {
        {"INSERT INTO empresas (codigo_empresa, nome_empresa) VALUES (40, 'EMPRESA DO SERVIDOR')",
         "empresas (1)", "SELECT nome_empresa FROM empresas ORDER BY codigo_empresa"},
        {"UPDATE operadores SET senha = 'hash-do-servidor' WHERE codigo = 1",
         "operadores com senha (1)", "SELECT senha FROM operadores"},
        {"INSERT INTO historico (identificacao, descricao) VALUES ('ALUG', 'ALUGUEL PAGO')",
         "historico (1)", "SELECT descricao FROM historico"},
        // A shipped row changed: the count is a new database's, the rows are not.
        {"UPDATE cfop SET descricao = 'ALTERADA NO SERVIDOR' WHERE codigo = (SELECT MIN(codigo) "
         "FROM cfop)",
         "cfop (alterada)", "SELECT descricao FROM cfop ORDER BY codigo"},
    };
    // Read once before the loop: no case may change it, so the same text serves for all of them.
    const QByteArray arquivo = Conteudo(ArquivoConfigRede());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nomeado);
        // A new database for each case; otherwise the seeds of earlier cases would remain and be
        // named in the message as well.
        AdministraServidorPG(QStringLiteral("DROP DATABASE IF EXISTS ") + banco_);
        AdministraServidorPG(QStringLiteral("CREATE DATABASE ") + banco_);
        // Runs one statement on a short-lived connection, closed again before ConfiguraRede opens
        // its own. The new database has no tables, yet the seed finds them, so they are set up
        // when the connection opens.
        const auto consulta = [](const char* sql) {
            QStringList linhas;
            {
                const QSqlDatabase db =
                    AbreConexao(MontaStringConexao(ParametrosRede(ServidorPGDeTeste().host)),
                                QStringLiteral("semeia"));
                QSqlQuery q = ExecutaSQL(db, QString::fromUtf8(sql));
                // The seeds are INSERT and UPDATE statements without rows to read; only a SELECT
                // goes through the loop.
                while (q.isSelect() && q.next())
                    linhas << q.value(0).toString();
            }
            FechaConexao(QStringLiteral("semeia"));
            return linhas;
        };
        consulta(c.semente);
        const QStringList antes = consulta(c.conferido);
        RoteiroMensagens mensagens;
        EXPECT_FALSE(ConfiguraRede(QStringLiteral("127.0.0.1"), PastaDados(), true));
        // Fatal because the next line takes the first message, which an empty list does not have.
        ASSERT_EQ(mensagens.textos().size(), 1);
        EXPECT_TRUE(mensagens.textos().first().contains(
            QStringLiteral("O banco de dados do servidor já contém dados: %1.")
                .arg(QString::fromUtf8(c.nomeado))))
            << mensagens.textos().first().toStdString();
        // The same query before and after the refusal: for the first seed it must still list
        // EMPRESA DO SERVIDOR and not the companies of this PC.
        EXPECT_EQ(consulta(c.conferido), antes);
        EXPECT_EQ(Conteudo(ArquivoConfigRede()), arquivo);
    }
}

// While alive, the lines the program writes to its log.
class LogDoPrograma {
public:
    // Lines kept from an earlier object are cleared, so the text holds only what was logged during
    // this one's life.
    LogDoPrograma() : anterior_(qInstallMessageHandler(Anota)) { Linhas().clear(); }
    ~LogDoPrograma() { qInstallMessageHandler(anterior_); }
    QString texto() const { return Linhas().join(u'\n'); }

private:
    // Static, as is the handler: qInstallMessageHandler() takes a plain function without an
    // object, so the lines cannot be kept in a member.
    static QStringList& Linhas()
    {
        static QStringList linhas;
        return linhas;
    }
    static void Anota(QtMsgType, const QMessageLogContext&, const QString& linha)
    {
        Linhas() << linha;
    }
    // The handler in place before, put back by the destructor; until then the lines are collected
    // here and not passed on to it.
    QtMessageHandler anterior_;
};

// The message is the program's, in Portuguese, naming what to check; the client library's own
// text goes to the log.
TEST_F(RedePostgreSQL, FalhaDeConexaoMantemOArquivoAntigo)
{
    // One key of ConfigRede.ini and the value that spoils it, the ending the user's message must
    // have, and the client library's words expected in the log.
    struct Caso {
        const char* nome;
        QString chave;
        QString valor;
        QString motivo;
        QString doMotor;
    };
    const Caso casos[] = {
        {"servidor parado", QStringLiteral("Port"), QStringLiteral("1"),
         QStringLiteral("Verifique se o servidor está ligado e acessível pela rede."),
         QStringLiteral("Connection refused")},
        {"usuário recusado", QStringLiteral("User"), QStringLiteral("usuario_inexistente"),
         QStringLiteral("O usuário usuario_inexistente não existe no servidor."),
         QStringLiteral("does not exist")},
    };
    const QByteArray original = Conteudo(ArquivoConfigRede());
    for (const Caso& c : casos) {
        // Undoes the key spoilt by the previous case; without this the second case would still
        // have port 1 and fail for the wrong reason.
        Escreve(ArquivoConfigRede(), original);
        ASSERT_TRUE(GravaIni(QStringLiteral("CONFIG"), c.chave, c.valor, ArquivoConfigRede()));
        // Taken after the key is spoilt: the failed set-up must leave the file as it found it,
        // wrong value included.
        const QByteArray antes = Conteudo(ArquivoConfigRede());
        RoteiroMensagens mensagens;
        // Installed just before the call, so the expected library text can only come from this
        // case.
        const LogDoPrograma log;
        EXPECT_FALSE(ConfiguraRede(QStringLiteral("127.0.0.1"), PastaDados(), true)) << c.nome;
        EXPECT_EQ(Conteudo(ArquivoConfigRede()), antes) << c.nome;
        ASSERT_EQ(mensagens.textos().size(), 1) << c.nome;
        const QString texto = mensagens.textos().first();
        EXPECT_TRUE(texto.startsWith(
            QStringLiteral("Não foi possível criar uma conexão com o banco de dados!")))
            << c.nome;
        // The reason comes last in the message. For a refused user it names the user from the
        // file, so the reader knows which value to look at.
        EXPECT_TRUE(texto.endsWith(c.motivo)) << texto.toStdString();
        // Pieces of the client library's English text, looked for in either case; finding one
        // would mean that it had reached the user's message.
        for (const char* ingles : {"connection", "refused", "does not", "failed", "is the server"})
            EXPECT_FALSE(texto.contains(QLatin1String(ingles), Qt::CaseInsensitive))
                << texto.toStdString();
        // The detail withheld from the user must not be lost: the library's own words have to be
        // in the log.
        EXPECT_TRUE(log.texto().contains(c.doMotor)) << log.texto().toStdString();
    }
}

} // namespace
