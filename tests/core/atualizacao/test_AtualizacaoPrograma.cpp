/*
 * Tests the self-update of the program and the yearly data updates (CNAE table, UPF row) against a
 * real HTTP server on the local machine. The first tests call the pure parts directly: version
 * comparison, signature check, key setting and the parser of the CNAE file. The two fixtures then
 * run the whole path: a test picks a case by pointing the global EnderecoSite at one folder of the
 * server, calls AtualizaEXE or AtualizaCNAE, and looks at what is left on disk or in the database.
 * Server and signing key are shared by a whole suite, while folders, settings and database are
 * prepared for each test. The address and connection globals outlive a test, so TearDown has to
 * clear them.
 */
#include "core/atualizacao/AtualizacaoPrograma.h"
#include "core/banco/ExecutaSQL.h"
#include "core/config/ConfiguracoesServicos.h"
#include "core/config/Pastas.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "tests/apoio/ArquivosTeste.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/apoio/ChavesTeste.h"
#include "tests/core/ServidorPastaHTTP.h"
#include "tests/core/VariavelAmbiente.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <stdexcept>

namespace {

// ---- Versions and signatures ----------------------------------------------------------------

TEST(VersaoMaisNova, TextoMaiorERevisaoMaior)
{
    struct Caso {
        const char* servidor;
        const char* atual;
        bool esperado;
    };
    // Both conditions must hold: the whole text compares greater, and so does the last part read
    // as a number. For 2.0.101 against 1.0.100 the text is greater and 101 > 100, so it is newer.
    // An equal version and an empty answer from the server are not updates.
    const Caso casos[] = {
        {"1.0.200", "1.0.100", true},
        {"2.0.101", "1.0.100", true},
        {"1.0.100", "1.0.100", false},
        {"1.0.050", "1.0.100", false},
        // Greater as text, but the revision 50 is not greater than 100.
        {"1.1.050", "1.0.100", false},
        // Greater as text, and ".99" reads as less than 100.
        {"1.0.99", "1.0.100", false},
        {"", "1.0.100", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(VersaoMaisNova(QString::fromLatin1(c.servidor), QString::fromLatin1(c.atual)),
                  c.esperado)
            << c.servidor << " contra " << c.atual;
}

TEST(AssinaturaValida, SoAAssinaturaDoArquivoComAChaveCerta)
{
    PastaTemporariaEm pasta("QUILLON_DIR");
    // The variable must already point at the temporary folder here, because CaminhoDados gives
    // paths in the data folder.
    const QString arquivo = CaminhoDados(QStringLiteral("pacote"));
    const QByteArray dados = "conteúdo do programa novo";
    Escreve(arquivo, dados);
    const Chave ed = GeraChave("ED25519");
    const Chave outra = GeraChave("ED25519");
    const Chave rsa = GeraChave("RSA");
    // ChavePublica gives the bare base64 text, so the armour lines are added by hand to test that
    // both forms of one key are accepted.
    const QString pem = QStringLiteral("-----BEGIN PUBLIC KEY-----\n") + ChavePublica(ed.get()) +
                        QStringLiteral("\n-----END PUBLIC KEY-----\n");
    struct Caso {
        const char* nome;
        QByteArray assinatura;
        QString chave;
        bool esperado;
    };
    // The three accepted rows cover both key types and both key forms. Each refused row differs
    // from the first one in a single field, either the signature or the key, so a failure points
    // at one check.
    const Caso casos[] = {
        {"Ed25519", Assina(ed.get(), dados), ChavePublica(ed.get()), true},
        {"chave com armadura PEM", Assina(ed.get(), dados), pem, true},
        {"RSA sobre SHA-256", Assina(rsa.get(), dados), ChavePublica(rsa.get()), true},
        {"assinatura de outros bytes", Assina(ed.get(), dados + "x"), ChavePublica(ed.get()),
         false},
        {"outra chave", Assina(outra.get(), dados), ChavePublica(ed.get()), false},
        {"assinatura vazia", QByteArray(), ChavePublica(ed.get()), false},
        {"sem chave", Assina(ed.get(), dados), QString(), false},
        {"chave ilegível", Assina(ed.get(), dados), QStringLiteral("não é base64"), false},
        {"chave com bytes a mais", Assina(ed.get(), dados),
         ChavePublica(ed.get()) + QStringLiteral("AAAA"), false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(AssinaturaValida(arquivo, c.assinatura, c.chave), c.esperado) << c.nome;
    // Key and signature belong together here, so only the absent file can cause the refusal. The
    // answer must be false, not an exception.
    EXPECT_FALSE(AssinaturaValida(CaminhoDados(QStringLiteral("ausente")), Assina(ed.get(), dados),
                                  ChavePublica(ed.get())));
}

// An RSA key does not fit a setting: the setting names its file, in the data folder or by its
// full path.
TEST(ChavePublicaAtualizacao, ChaveLongaNumArquivo)
{
    PastaTemporariaEm pasta("QUILLON_DIR");
    const QString pacote = CaminhoDados(QStringLiteral("pacote"));
    const QByteArray dados = "programa novo";
    Escreve(pacote, dados);
    const Chave rsa = GeraChave("RSA");
    const QString pem = QStringLiteral("-----BEGIN PUBLIC KEY-----\n") + ChavePublica(rsa.get()) +
                        QStringLiteral("\n-----END PUBLIC KEY-----\n");
    // Checked first so that the refusal on the next line is known to be tested with a long text.
    ASSERT_GT(pem.size(), 126);
    EXPECT_FALSE(GravaChavePublicaAtualizacao(pem));
    Escreve(CaminhoDados(QStringLiteral("atualizacao.pem")), pem.toLatin1());
    // The relative name is looked up in the data folder, the second one is a full path. Either way
    // the reader must return the contents of the file, not the name that was stored.
    for (const QString& nome :
         {QStringLiteral("atualizacao.pem"), CaminhoDados(QStringLiteral("atualizacao.pem"))}) {
        ASSERT_TRUE(GravaChavePublicaAtualizacao(nome));
        EXPECT_EQ(LeChavePublicaAtualizacao(), pem);
        EXPECT_TRUE(
            AssinaturaValida(pacote, Assina(rsa.get(), dados), LeChavePublicaAtualizacao()));
    }
    // A short key still goes straight into the setting, and replaces the file name stored by the
    // loop.
    const Chave ed = GeraChave("ED25519");
    ASSERT_TRUE(GravaChavePublicaAtualizacao(ChavePublica(ed.get())));
    EXPECT_EQ(LeChavePublicaAtualizacao(), ChavePublica(ed.get()));
}

// ---- Self-update ------------------------------------------------------------------------------

// The update server's folders: bom (newer version, signed), falsa (signature of other bytes),
// semassinatura, antiga (no newer version), and the answer the 1.0.100 release passes over.
class AtualizacaoPrograma : public ::testing::Test {
protected:
    // Runs once for the suite, since starting the interpreter is slow. The tests only read what is
    // written here, so they can share it in any order.
    static void SetUpTestSuite()
    {
        servidor_ = std::make_unique<ServidorPastaHTTP>();
        chave_ = GeraChave("ED25519");
        // The answer is INI text with CRLF ends, served as a static file under the page name that
        // the update asks for. 1.0.200 is newer than the 1.0.100 the tests pass in.
        const QByteArray versao = "[VERSAO]\r\nexecutavel=1.0.200\r\n";
        for (const char* pasta : {"bom", "falsa", "semassinatura"}) {
            servidor_->grava(QStringLiteral("%1/versao.asp").arg(pasta), versao);
            servidor_->grava(QStringLiteral("%1/quillon.exe").arg(pasta), Programa);
        }
        // The signature file holds base64 text, while AssinaturaValida takes the raw bytes.
        servidor_->grava(QStringLiteral("bom/quillon.exe.sig"),
                         Assina(chave_.get(), Programa).toBase64());
        // Signed with the right key but over one byte more than the file served, so the key alone
        // cannot make it pass.
        servidor_->grava(QStringLiteral("falsa/quillon.exe.sig"),
                         Assina(chave_.get(), Programa + "!").toBase64());
        // 1.1.050 is greater than 1.0.100 as text, but its revision 50 is below 100.
        servidor_->grava(QStringLiteral("antiga/versao.asp"), "[VERSAO]\r\nexecutavel=1.1.050\r\n");
        servidor_->grava(QStringLiteral("antiga/quillon.exe"), Programa);
        servidor_->grava(QStringLiteral("primeira/versao.asp"),
                         "[VERSAO]\r\nexecutavel=1.0.991\r\n");
        servidor_->grava(QStringLiteral("primeira/quillon.exe"), Programa);
        // This folder is complete and correctly signed, so only the version answer can stop the
        // update.
        servidor_->grava(QStringLiteral("primeira/quillon.exe.sig"),
                         Assina(chave_.get(), Programa).toBase64());
    }
    // Ends the server process and frees the key while the program still runs, instead of during
    // static destruction.
    static void TearDownTestSuite()
    {
        servidor_.reset();
        chave_.reset();
    }
    void SetUp() override
    {
        // The port is 0 when the server did not start. Stopping here shows its own error text
        // instead of a failed download later.
        ASSERT_GT(servidor_->porta(), 0) << servidor_->erro().toStdString();
        ASSERT_TRUE(GravaServicoAtualizacao(ProgramaAtual(), {servidor_->url(), true}));
        ASSERT_TRUE(GravaChavePublicaAtualizacao(ChavePublica(chave_.get())));
        TipoConexaoInternet = QStringLiteral("direta");
        // The stand-in updater writes its arguments beside itself.
        Escreve(programas_.caminho(QStringLiteral("update")),
                "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n");
        // The script is run as a program, so it needs the execute bit, and the shell that
        // interprets it needs to read it.
        QFile::setPermissions(programas_.caminho(QStringLiteral("update")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // These are globals of the program, not members of the fixture, so their values would leak
    // into the next test.
    void TearDown() override
    {
        EnderecoSite.clear();
        TipoConexaoInternet.clear();
        TextoBaixado.clear();
    }

    // The script appends .args to its own path, which gives this name. The file is moved into
    // place when complete, so its existence is enough to know that it can be read.
    QString argumentosAtualizador() const
    {
        return programas_.caminho(QStringLiteral("update.args"));
    }
    static QString pacote() { return CaminhoDados(QStringLiteral("quillon_update.upd")); }

    // The length 16 is given because the text has a zero byte after its 13 letters and would
    // otherwise end there. Repeated 100 times it makes 1600 bytes, and shows that the download
    // keeps binary data whole.
    static inline const QByteArray Programa =
        QByteArray("programa novo\0\x01\x02", 16).repeated(100);
    static inline std::unique_ptr<ServidorPastaHTTP> servidor_;
    // Empty until SetUpTestSuite assigns the real key, but the deleter has to be named already.
    static inline Chave chave_{nullptr, EVP_PKEY_free};
    // Members are built before SetUp and destroyed after TearDown, so both variables point at
    // fresh folders for the whole of each test.
    PastaTemporariaEm dados_{"QUILLON_DIR"};
    PastaTemporariaEm programas_{"QUILLON_PROGRAMAS"};
};

TEST_F(AtualizacaoPrograma, PacoteAssinadoIniciaOAtualizador)
{
    EnderecoSite = servidor_->url(QStringLiteral("/bom"));
    ASSERT_TRUE(AtualizaEXE(QStringLiteral("1.0.100")));
    // The updater is a separate process that may still be running when AtualizaEXE returns, so its
    // output is polled for at most ten seconds.
    const QDeadlineTimer prazo(10000);
    while (!QFile::exists(argumentosAtualizador()) && !prazo.hasExpired())
        QTest::qWait(20);
    // The script prints one argument per line, so this also proves that the package path is the
    // only argument.
    EXPECT_EQ(Conteudo(argumentosAtualizador()), pacote().toUtf8() + "\n");
    EXPECT_EQ(Conteudo(pacote()), Programa);
}

// Whatever the reason for the refusal, the call returns false, no updater output appears and no
// package stays in the data folder.
TEST_F(AtualizacaoPrograma, SemAssinaturaValidaNadaSeInicia)
{
    struct Caso {
        const char* nome;
        const char* pasta;
        QString chave;
    };
    const QString chave = ChavePublica(chave_.get());
    const Caso casos[] = {
        {"assinatura de outros bytes", "/falsa", chave},
        {"assinatura ausente", "/semassinatura", chave},
        {"chave ausente das configurações", "/bom", QString()},
        {"versão do servidor não é mais nova", "/antiga", chave},
        {"resposta que a versão 1.0.100 não toma", "/primeira", chave},
        {"página de versão ausente", "/ausente", chave},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one SetUp, so the key is stored again for each; otherwise the empty key
        // of the third case would remain for those after it.
        ASSERT_TRUE(GravaChavePublicaAtualizacao(c.chave));
        EnderecoSite = servidor_->url(QString::fromLatin1(c.pasta));
        EXPECT_FALSE(AtualizaEXE(QStringLiteral("1.0.100")));
        EXPECT_FALSE(QFile::exists(argumentosAtualizador()));
        EXPECT_FALSE(QFile::exists(pacote()));
    }
    // The same answer is an update for another release.
    EnderecoSite = servidor_->url(QStringLiteral("/primeira"));
    // Relies on the last case of the loop having stored the real key again.
    EXPECT_TRUE(AtualizaEXE(QStringLiteral("1.0.101")));
}

// ---- CNAE file --------------------------------------------------------------------------------

TEST(LeArquivoCNAE, LinhasDeInsercaoComoDados)
{
    // Comments, blank lines and statements for other tables are passed over, not run. The table
    // name matches in either case, and a final semicolon is allowed.
    const QString texto = QStringLiteral(
        "-- tabela CNAE 2.0\r\n"
        "insert into CNAE(codigo,subclasse1,exclusiva, raziviv) values(7,'a''b; c',1, FALSE);\r\n"
        "\r\n"
        "DELETE FROM empresas\r\n"
        "INSERT INTO empresas (nome_empresa) VALUES ('X')\r\n"
        "INSERT INTO cnae (secao, divisao, denominacao) VALUES ('A', 01, NULL)\r\n");
    const QList<RegistroCNAE> r = LeArquivoCNAE(texto);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].colunas, (QStringList{QStringLiteral("codigo"), QStringLiteral("subclasse1"),
                                         QStringLiteral("exclusiva"), QStringLiteral("raziviv")}));
    // The column decides the type: the plain 1 becomes true in exclusiva, while 7 stays a number
    // in codigo. The doubled quote becomes one, and the semicolon inside the quotes does not end
    // the statement.
    EXPECT_EQ(r[0].valores, (QVariantList{7, QStringLiteral("a'b; c"), true, false}));
    // An unquoted number in a text column keeps its digits, so 01 does not become 1.
    EXPECT_EQ(r[1].valores[1], QVariant(QStringLiteral("01")));
    EXPECT_TRUE(r[1].valores[2].isNull());
}

TEST(LeArquivoCNAE, ArquivoDanificadoERecusado)
{
    // One bad line refuses the whole file, since its rows are meant to replace a table. A file
    // without a single row for the table is refused too, which covers an error page served in its
    // place.
    const std::pair<const char*, const char*> casos[] = {
        {"linha cortada", "INSERT INTO cnae (codigo, subclasse) VALUES (3, '4711-3"},
        {"coluna que a tabela não tem", "INSERT INTO cnae (senha) VALUES ('x')"},
        {"mais valores que colunas", "INSERT INTO cnae (secao) VALUES ('A', 'B')"},
        {"menos valores que colunas", "INSERT INTO cnae (secao, classe) VALUES ('A')"},
        {"código em texto", "INSERT INTO cnae (codigo) VALUES ('7')"},
        {"código nulo", "INSERT INTO cnae (codigo) VALUES (NULL)"},
        {"lógico em coluna de texto", "INSERT INTO cnae (secao) VALUES (TRUE)"},
        {"expressão no lugar de valor", "INSERT INTO cnae (secao) VALUES (lower('A'))"},
        {"comando depois do valor", "INSERT INTO cnae (secao) VALUES ('A'); DROP TABLE empresas"},
        {"inserção de outra forma", "INSERT INTO cnae SELECT * FROM cnae"},
        {"linhas só com LF",
         "INSERT INTO cnae (secao) VALUES ('A')\nINSERT INTO cnae (secao) VALUES ('B')"},
        {"nenhuma linha da tabela", "-- vazio\r\nDELETE FROM cnae\r\n"},
        {"página HTML", "<html><body>404</body></html>"},
    };
    for (const auto& [nome, texto] : casos) {
        SCOPED_TRACE(nome);
        EXPECT_THROW(LeArquivoCNAE(QString::fromUtf8(texto)), std::runtime_error);
    }
}

// Column subclasse1 lists the older codes that a row replaces, separated by semicolons. 5211-6/99
// appears in rows 2 and 3 on purpose, to test which one wins, and raziviv takes FALSE, TRUE and
// NULL in turn.
const QByteArray ArquivoCNAE =
    "INSERT INTO cnae (codigo, secao, subclasse, denominacao, subclasse1, raziviv) VALUES "
    "(1, 'A', '0111-3/01', 'Cultivo de arroz', '0111-3/01', FALSE)\r\n"
    "INSERT INTO cnae (codigo, secao, subclasse, denominacao, subclasse1, raziviv) VALUES "
    "(2, 'G', '4711-3/02', 'Comércio d''alimentos', '5212-4/00; 5211-6/99', TRUE)\r\n"
    "INSERT INTO cnae (codigo, secao, subclasse, denominacao, subclasse1, raziviv) VALUES "
    "(3, 'G', '4711-3/01', 'Hipermercados', '5211-6/99', NULL)\r\n";

// Each test runs once per database engine, given by GetParam, while one server serves them all.
class AtualizacaoCNAE : public ::testing::TestWithParam<Motor> {
protected:
    static void SetUpTestSuite()
    {
        servidor_ = std::make_unique<ServidorPastaHTTP>();
        servidor_->grava(QStringLiteral("bom/cnae.sql"), ArquivoCNAE);
        // Dropping the last 30 bytes cuts the third row inside its quoted name, after 'Hiperm. The
        // first two rows stay whole, so a loader that wrote rows as it read them would be caught.
        servidor_->grava(QStringLiteral("danificado/cnae.sql"),
                         ArquivoCNAE.left(ArquivoCNAE.size() - 30));
    }
    static void TearDownTestSuite() { servidor_.reset(); }
    void SetUp() override
    {
        ASSERT_GT(servidor_->porta(), 0) << servidor_->erro().toStdString();
        ASSERT_TRUE(GravaServicoAtualizacao(ProgramaAtual(), {servidor_->url(), true}));
        TipoConexaoInternet = QStringLiteral("direta");
        // One company has a code that the file translates, one a code that the file does not know,
        // and one no code.
        for (const auto& [nome, codigo] :
             {std::pair{"LOJA A", "5211-6/99"}, {"FAZENDA B", "9999-9/99"}, {"SEM CODIGO", ""}})
            ExecutaSQL(
                banco.db(),
                QStringLiteral("INSERT INTO empresas (nome_empresa, codigo_cnae) VALUES (?, ?)"),
                {QString::fromUtf8(nome), QString::fromUtf8(codigo)});
    }
    void TearDown() override
    {
        EnderecoSite.clear();
        TipoConexaoInternet.clear();
    }

    // Gives the companies and their codes as one text, in order of creation, so that a single
    // comparison covers changed, added and lost rows.
    QString codigos() const
    {
        QSqlQuery q = ExecutaSQL(banco.db(), QStringLiteral("SELECT nome_empresa, codigo_cnae FROM "
                                                            "empresas ORDER BY codigo_empresa"));
        QStringList linhas;
        while (q.next())
            linhas << q.value(0).toString() + u'=' + q.value(1).toString();
        return linhas.join(QStringLiteral(", "));
    }
    // A table of an older release, with fewer rows than ship now.
    void tabelaAntiga()
    {
        // Needed before a test that expects the file to be used: with all its rows in place the
        // table is not replaced, as TabelaCompletaSoMarcaAsDuasSubclasses shows.
        ExecutaSQL(banco.db(), QStringLiteral("DELETE FROM cnae WHERE codigo > 2366"));
    }
    int linhasCNAE() const
    {
        return ValorSQL(banco.db(), QStringLiteral("SELECT COUNT(*) FROM cnae")).toInt();
    }

    static inline std::unique_ptr<ServidorPastaHTTP> servidor_;
    BancoTeste banco{GetParam()};
};

TEST_P(AtualizacaoCNAE, ArquivoBomSubstituiAsLinhasETraduzAsEmpresas)
{
    tabelaAntiga();
    EnderecoSite = servidor_->url(QStringLiteral("/bom"));
    AtualizaCNAE(banco.db());
    QSqlQuery q = ExecutaSQL(
        banco.db(), QStringLiteral("SELECT codigo, subclasse, denominacao, raziviv FROM cnae "
                                   "ORDER BY codigo"));
    // A null raziviv is written as -1, so that it differs from false; the three rows end in 0, 1
    // and -1.
    QStringList linhas;
    while (q.next())
        linhas << QStringLiteral("%1 %2 %3 %4")
                      .arg(q.value(0).toInt())
                      .arg(q.value(1).toString(), q.value(2).toString())
                      .arg(q.value(3).isNull() ? -1 : int(q.value(3).toBool()));
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("1 0111-3/01 Cultivo de arroz 0"),
                                   QStringLiteral("2 4711-3/02 Comércio d'alimentos 1"),
                                   QStringLiteral("3 4711-3/01 Hipermercados -1")}));
    // The first row by code wins; other codes, and no code, stay.
    EXPECT_EQ(codigos(), QStringLiteral("EMPRESA MODELO LTDA=4789-0/99, LOJA A=4711-3/02, "
                                        "FAZENDA B=9999-9/99, SEM CODIGO="));
    // New rows still get codes of their own after the codes the file wrote.
    ExecutaSQL(banco.db(), QStringLiteral("INSERT INTO cnae (subclasse) VALUES ('nova')"));
    // Rows inserted with explicit codes do not move the code generator on in some engines, so a
    // repeated code would show up here.
    EXPECT_GT(
        ValorSQL(banco.db(), QStringLiteral("SELECT codigo FROM cnae WHERE subclasse = 'nova'"))
            .toInt(),
        3);
}

// The damaged file throws and must leave both tables as they were, including the rows that were
// readable. A file the server does not have is no error: the call returns quietly and the rows
// stay.
TEST_P(AtualizacaoCNAE, ArquivoDanificadoNaoMudaNada)
{
    tabelaAntiga();
    const int antes = linhasCNAE();
    const QString empresas = codigos();
    EnderecoSite = servidor_->url(QStringLiteral("/danificado"));
    EXPECT_THROW(AtualizaCNAE(banco.db()), std::runtime_error);
    EXPECT_EQ(linhasCNAE(), antes);
    EXPECT_EQ(codigos(), empresas);

    EnderecoSite = servidor_->url(QStringLiteral("/ausente"));
    EXPECT_NO_THROW(AtualizaCNAE(banco.db()));
    EXPECT_EQ(linhasCNAE(), antes);
}

TEST_P(AtualizacaoCNAE, TabelaCompletaSoMarcaAsDuasSubclasses)
{
    // The table as it ships with a new database.
    ASSERT_EQ(linhasCNAE(), 2397);
    // The count that the program states must agree with the rows of a new database. If the shipped
    // table changes, the numbers in this test have to follow.
    ASSERT_EQ(LinhasCNAEEmbarcadas(), 2397);
    EnderecoSite = servidor_->url(QStringLiteral("/bom"));
    AtualizaCNAE(banco.db());
    // The good file holds only three rows, so an unchanged count proves that it did not replace
    // the table.
    EXPECT_EQ(linhasCNAE(), 2397);
    EXPECT_EQ(
        ValorSQL(banco.db(), QStringLiteral("SELECT COUNT(*) FROM cnae WHERE raziviv = TRUE AND "
                                            "subclasse IN ('2222-6/00', '6311-9/00')"))
            .toInt(),
        2);
    EXPECT_FALSE(QFile::exists(CaminhoDados(QStringLiteral("cnae.sql"))));
}

// The second call must find the row of the first and add nothing.
TEST_P(AtualizacaoCNAE, LinhaDeUPFSoUmaVez)
{
    AtualizaUPF(banco.db());
    AtualizaUPF(banco.db());
    EXPECT_EQ(ValorSQL(banco.db(), QStringLiteral("SELECT COUNT(*) FROM upf")).toInt(), 1);
    EXPECT_DOUBLE_EQ(
        ValorSQL(banco.db(), QStringLiteral("SELECT valor FROM upf WHERE ano = 2007")).toDouble(),
        9.9901);
    // A value changed since then must survive another call, so an existing row is neither inserted
    // again nor reset to 9.9901.
    ExecutaSQL(banco.db(), QStringLiteral("UPDATE upf SET valor = 10"));
    AtualizaUPF(banco.db());
    EXPECT_DOUBLE_EQ(ValorSQL(banco.db(), QStringLiteral("SELECT valor FROM upf")).toDouble(), 10);
}

// The engine name becomes the suffix of each test name, so it has to be unique and made of
// characters that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Motores, AtualizacaoCNAE, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
