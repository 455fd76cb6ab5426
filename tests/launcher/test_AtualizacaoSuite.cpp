/*
 * Runs the launcher's downloads against a local HTTP server: the signed updater, the signed
 * database script, the daily check, the change log, the module list and the start sound. A test
 * chooses its scenario by pointing the global EnderecoSite at a subfolder of that server, so one
 * call meets good, wrongly signed or absent files depending on the address. What a call leaves in
 * the data folder and the database is part of the result, and several tests call twice to see that
 * the second run repeats nothing. Files are published and the installed version written before the
 * call under test, because that call reads both.
 */
#include "core/atualizacao/frmAtualizacao.h"
#include "core/banco/ExecutaSQL.h"
#include "core/config/ConfiguracoesServicos.h"
#include "core/config/Ini.h"
#include "core/config/Pastas.h"
#include "core/programa/EstadoPrograma.h"
#include "launcher/AtualizacaoSuite.h"
#include "launcher/ScriptsBanco.h"
#include "launcher/SomAbertura.h"
#include "launcher/frmAtualizacaoLog.h"
#include "tests/apoio/ArquivosTeste.h"
#include "tests/apoio/ChavesTeste.h"
#include "tests/apoio/FormularioTeste.h"
#include "tests/core/ServidorPastaHTTP.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

using namespace launcher;

// Versions compare number by number: 2.1.10 is newer than 2.1.9, although as text it would sort
// before it. Equal versions are not newer. An empty installed version loses to 2.1.9, while an
// empty published one is not newer even than 0.0.0.
TEST(VersaoPublicadaMaisNova, NumeroAPorNumero)
{
    struct Caso {
        const char* publicada;
        const char* instalada;
        bool esperado;
    };
    const Caso casos[] = {
        {"2.1.10", "2.1.9", true}, {"2.1.9", "2.1.10", false}, {"2.1.9", "2.1.9", false},
        {"3.0.0", "2.9.99", true}, {"2.1.9", "", true},        {"", "0.0.0", false},
        {"0.0.1", "0.0.0", true},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(VersaoPublicadaMaisNova(QString::fromLatin1(c.publicada),
                                          QString::fromLatin1(c.instalada)),
                  c.esperado)
            << c.publicada << " contra " << c.instalada;
}

// A shell script plays the updater. When run it creates an empty file named after its own path
// plus ".iniciado", which lets a test see from outside that the process really started.
const QByteArray Atualizador = "#!/bin/sh\ntouch \"$0.iniciado\"\n";

// The update server on 127.0.0.1, one folder per case, and the update key of the settings.
class AtualizacaoLancador : public FormularioTeste {
protected:
    // One server for the suite: starting python takes a while on a busy machine.
    static void SetUpTestSuite() { servidor_ = std::make_unique<ServidorPastaHTTP>(); }
    // Ends the server together with the suite; left to the static pointer, it would live until the
    // static objects of the process are destroyed.
    static void TearDownTestSuite() { servidor_.reset(); }

    // Publishes three scenarios that all announce version 2.1.10. "boa" has an updater with a
    // matching signature, "assinaturaerrada" has the same updater signed by another key, and
    // "semarquivo" has the version file alone.
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so a server that did not start is
        // reported with its own error text and not as a row of failed downloads.
        ASSERT_GT(servidor_->porta(), 0) << servidor_->erro().toStdString();
        ASSERT_TRUE(GravaServicoAtualizacao(ProgramaAtual(), {servidor_->url(), true}));
        // The key pair is new for each test, so its public half has to be stored again each time.
        // From here on a file signed with chave_ verifies, and one signed with another key does
        // not.
        ASSERT_TRUE(GravaChavePublicaAtualizacao(ChavePublica(chave_.get())));
        TipoConexaoInternet = QStringLiteral("direta");
        // A second pair that never reaches the settings: its signatures are well formed and fit
        // the file, and fail only because the key is not the stored one.
        const Chave outra = GeraChave("ED25519");
        const QByteArray versao = "[VERSAO]\r\nexecutavel=2.1.10\r\n";
        for (const char* caso : {"boa", "assinaturaerrada", "semarquivo"})
            servidor_->grava(QString::fromLatin1(caso) + QStringLiteral("/versaoatualiza.asp"),
                             versao);
        servidor_->grava(QStringLiteral("boa/atualizavarnel.exe"), Atualizador);
        // The .sig file holds the signature in base64, made over the exact bytes of the published
        // file; changing one without the other would turn this into a refused download.
        servidor_->grava(QStringLiteral("boa/atualizavarnel.exe.sig"),
                         Assina(chave_.get(), Atualizador).toBase64());
        servidor_->grava(QStringLiteral("assinaturaerrada/atualizavarnel.exe"), Atualizador);
        servidor_->grava(QStringLiteral("assinaturaerrada/atualizavarnel.exe.sig"),
                         Assina(outra.get(), Atualizador).toBase64());
    }
    void TearDown() override
    {
        // Both are globals that outlive the fixture, so an address or text left here would carry
        // over into the next test of the process.
        EnderecoSite.clear();
        TextoBaixado.clear();
    }

    // Sets the version that counts as installed. The value is written with blanks around the
    // equals sign, and LeIni is expected to give it back without them.
    void Instalada(const QByteArray& versao)
    {
        Escreve(CaminhoDados(QStringLiteral("NVersao.ini")),
                "[VERSAO]\r\nNVersao = " + versao + "\r\n");
    }

    // Static because SetUpTestSuite() runs before any fixture object exists; the tests of the
    // suite share this one server.
    static inline std::unique_ptr<ServidorPastaHTTP> servidor_;
    // Made when the fixture object is constructed, thus before SetUp() signs the files with it.
    Chave chave_ = GeraChave("ED25519");
};

// With 2.1.9 installed, "boa" offers 2.1.10, the signature verifies, the updater stays on disk,
// starts, and the new number is recorded. With 2.1.10 installed there is nothing newer, so no file
// and no message. A wrong signature or a missing updater gives one message, no file, and the old
// number.
TEST_F(AtualizacaoLancador, SoOAtualizadorAssinadoFicaEComeca)
{
    struct Caso {
        const char* pasta;
        const char* instalada;
        bool instala;
        int mensagens;
    };
    const Caso casos[] = {
        {"boa", "2.1.9", true, 0},
        {"boa", "2.1.10", false, 0},
        {"assinaturaerrada", "2.1.9", false, 1},
        {"semarquivo", "2.1.9", false, 1},
    };
    for (const Caso& c : casos) {
        // Created inside the loop so that the count checked below holds the messages of this case
        // only.
        RoteiroMensagens roteiro;
        EnderecoSite = servidor_->url(QStringLiteral("/") + QString::fromLatin1(c.pasta));
        Instalada(c.instalada);
        const QString arquivo = CaminhoDados(QStringLiteral("atualizavarnel.exe"));
        // The first case leaves its updater on disk; without this removal the second, which
        // expects no file, would find that one.
        QFile::remove(arquivo);
        frmAtualizacao janela;
        EXPECT_EQ(InstalaAtualizacaoSuite(janela), c.instala) << c.pasta << " " << c.instalada;
        EXPECT_EQ(roteiro.textos().size(), c.mensagens) << c.pasta;
        EXPECT_EQ(QFile::exists(arquivo), c.instala) << c.pasta;
        // The recorded number moves to 2.1.10 only with an installed updater. If a refused
        // download changed it too, the next check would compare 2.1.10 with 2.1.10 and never offer
        // the update again.
        EXPECT_EQ(LeIni(QStringLiteral("VERSAO"), QStringLiteral("NVersao"),
                        CaminhoDados(QStringLiteral("NVersao.ini"))),
                  c.instala ? QStringLiteral("2.1.10") : QString::fromLatin1(c.instalada))
            << c.pasta;
        if (c.instala) {
            // The updater is a process of its own and may write its mark after the call has
            // returned, so the test looks every 10 ms for up to 10 seconds.
            const QDeadlineTimer limite(10000);
            while (!QFile::exists(arquivo + QStringLiteral(".iniciado")) && !limite.hasExpired())
                QThread::msleep(10);
            // The loop also ends when the time runs out, so the mark is looked for once more.
            EXPECT_TRUE(QFile::exists(arquivo + QStringLiteral(".iniciado")));
        }
    }
}

// The stages build on each other and cannot be reordered: a refused script, an accepted one that
// is kept, a run from the kept copy, two refused replacements, and a last run showing that the
// kept copy still works.
TEST_F(AtualizacaoLancador, ScriptSoComAssinaturaValida)
{
    // An entry is a date of ten characters followed directly by its SQL. A bar separates entries,
    // as in the longer script further down.
    const QByteArray script = "01/03/2024INSERT INTO cfop (codigo, descricao) VALUES (9995, 'S')";
    const Chave outra = GeraChave("ED25519");
    servidor_->grava(QStringLiteral("boa/Script.txt"), script);
    servidor_->grava(QStringLiteral("boa/Script.txt.sig"), Assina(chave_.get(), script).toBase64());
    servidor_->grava(QStringLiteral("assinaturaerrada/Script.txt"), script);
    servidor_->grava(QStringLiteral("assinaturaerrada/Script.txt.sig"),
                     Assina(outra.get(), script).toBase64());

    // A script signed by the wrong key is refused before anything happens: a failure text is
    // returned, no copy is kept, and row 9995 is not inserted.
    EnderecoSite = servidor_->url(QStringLiteral("/assinaturaerrada"));
    ResultadoScript r = AtualizaScriptBanco(banco.db(), ScriptSuite);
    EXPECT_FALSE(r.falha.isEmpty());
    EXPECT_FALSE(QFile::exists(CaminhoDados(ScriptSuite)));
    EXPECT_EQ(ValorSQL(banco.db(), QStringLiteral("SELECT COUNT(*) FROM cfop WHERE codigo = 9995"))
                  .toInt(),
              0);

    EnderecoSite = servidor_->url(QStringLiteral("/boa"));
    r = AtualizaScriptBanco(banco.db(), ScriptSuite);
    EXPECT_EQ(r.falha, QString());
    EXPECT_EQ(r.aplicadas, 1);
    // Without the server the kept, signed copy runs again by the same date rule.
    EnderecoSite = servidor_->url(QStringLiteral("/semarquivo"));
    // The entry of 01/03/2024 has been applied already, so running the kept copy applies nothing
    // and is not a failure.
    r = AtualizaScriptBanco(banco.db(), ScriptSuite);
    EXPECT_EQ(r.falha, QString());
    EXPECT_EQ(r.aplicadas, 0);

    // A new script whose signature does not arrive, or does not verify, leaves the kept copy
    // and its signature in place.
    const QByteArray novo = script + "|02/03/2024DELETE FROM cfop WHERE codigo = 9995";
    // The added entry has a later date and deletes row 9995. Were this script accepted, the row
    // would vanish and the count of 1 at the end of the test would fail.
    servidor_->grava(QStringLiteral("semassinatura/Script.txt"), novo);
    servidor_->grava(QStringLiteral("outraassinatura/Script.txt"), novo);
    servidor_->grava(QStringLiteral("outraassinatura/Script.txt.sig"),
                     Assina(outra.get(), novo).toBase64());
    // Read before the refused downloads, to compare the stored signature byte for byte afterwards.
    const QByteArray assinatura = Conteudo(CaminhoDados(ScriptSuite) + QStringLiteral(".sig"));
    for (const char* pasta : {"/semassinatura", "/outraassinatura"}) {
        SCOPED_TRACE(pasta);
        EnderecoSite = servidor_->url(QString::fromLatin1(pasta));
        r = AtualizaScriptBanco(banco.db(), ScriptSuite);
        EXPECT_EQ(r.aplicadas, 0);
        EXPECT_EQ(Conteudo(CaminhoDados(ScriptSuite)), script);
        EXPECT_EQ(Conteudo(CaminhoDados(ScriptSuite) + QStringLiteral(".sig")), assinatura);
        // A refused download must not leave its .novo file beside the kept script.
        EXPECT_FALSE(QFile::exists(CaminhoDados(ScriptSuite) + QStringLiteral(".novo")));
    }
    // Offline again, the run depends on the kept script and signature still matching. Had just one
    // of the two been replaced, the check would fail and falha would hold a text.
    EnderecoSite = servidor_->url(QStringLiteral("/semarquivo"));
    r = AtualizaScriptBanco(banco.db(), ScriptSuite);
    EXPECT_EQ(r.falha, QString());
    EXPECT_EQ(ValorSQL(banco.db(), QStringLiteral("SELECT COUNT(*) FROM cfop WHERE codigo = 9995"))
                  .toInt(),
              1);
    EXPECT_EQ(AbertosAOutros(PastaDados()), QStringList());
}

// The day is passed in, so the result does not depend on the clock. On 18/12/2026 a stored
// 17/12/2026 leads to a check and 18/12/2026 does not. A later date such as 05/01/2027 also holds
// the check back, while a missing file or an unreadable date lets it run.
TEST_F(AtualizacaoLancador, VerificacaoUmaVezPorDia)
{
    const QDate hoje(2026, 12, 18);
    struct Caso {
        const char* nome;
        QByteArray conteudo; // of Update.ini; empty: no file
        bool verifica;
    };
    const Caso casos[] = {
        {"sem arquivo", {}, true},
        {"ontem", "[UPDATE]\r\nDate = 17/12/2026\r\n", true},
        {"hoje", "[UPDATE]\r\nDate = 18/12/2026\r\n", false},
        {"futuro", "[UPDATE]\r\nDate = 05/01/2027\r\n", false},
        {"não é data", "[UPDATE]\r\nDate = amanha\r\n", true},
    };
    // This folder announces 2.1.10 and the loop installs that same version, so a check that runs
    // finds nothing to download and its visible effect is the stored date.
    EnderecoSite = servidor_->url(QStringLiteral("/semarquivo"));
    for (const Caso& c : casos) {
        const QString arquivo = CaminhoDados(QStringLiteral("Update.ini"));
        QFile::remove(arquivo);
        // Empty content stands for no file at all; the removal above has already produced that
        // state.
        if (!c.conteudo.isEmpty())
            Escreve(arquivo, c.conteudo);
        Instalada("2.1.10");
        frmAtualizacao janela;
        TrabalhoAtualizacaoLancador(janela, hoje);
        const QString data = LeIni(QStringLiteral("UPDATE"), QStringLiteral("Date"), arquivo);
        // After a check the new date is read as a value. Without one the whole file is compared,
        // so even a rewrite that kept the date but changed the layout would show.
        if (c.verifica)
            EXPECT_EQ(data, QStringLiteral("18/12/2026")) << c.nome;
        else
            EXPECT_EQ(Conteudo(arquivo), c.conteudo) << c.nome;
    }
}

// An entry of log.spt: a blank, the version in 14 characters, the date, the text.
QString EntradaLogServidor(const char* versao, const char* data, const char* texto)
{
    // Padding gives the date a fixed position: one blank plus 14 characters puts it at index 15
    // and the text at index 26. "2.1.10" receives eight blanks. A version longer than 14
    // characters is not cut and would shift the rest.
    return QStringLiteral(" ") + QString::fromLatin1(versao).leftJustified(14) +
           QString::fromLatin1(data) + QStringLiteral(" ") + QString::fromUtf8(texto);
}

// The log runs from newest to oldest, and reading stops at the first entry not later than the
// given date. With 10/01/2026 only 2.1.10 remains, since an equal date is not newer; a null date
// returns all three.
TEST(EntradasLogNovas, AteAPrimeiraQueNaoEMaisNova)
{
    const QString log = EntradaLogServidor("2.1.10", "05/03/2026", "Novo livro") + u'|' +
                        EntradaLogServidor("2.1.9", "10/01/2026", "Correções") + u'|' +
                        EntradaLogServidor("2.1.8", "02/11/2025", "Outras") + u'|';
    struct Caso {
        QDate ultima;
        QStringList versoes;
    };
    const Caso casos[] = {
        {QDate(), {QStringLiteral("2.1.10"), QStringLiteral("2.1.9"), QStringLiteral("2.1.8")}},
        {QDate(2025, 12, 31), {QStringLiteral("2.1.10"), QStringLiteral("2.1.9")}},
        {QDate(2026, 1, 10), {QStringLiteral("2.1.10")}},
        {QDate(2026, 3, 5), {}},
    };
    for (const Caso& c : casos) {
        QStringList versoes;
        for (const EntradaLog& e : EntradasLogNovas(log, c.ultima))
            versoes << e.versao;
        EXPECT_EQ(versoes, c.versoes) << c.ultima.toString().toStdString();
    }
    // 05/03/2026 must read as 5 March, day first; read month first it would be a valid date too,
    // and wrong.
    const QVector<EntradaLog> novas = EntradasLogNovas(log, QDate());
    EXPECT_EQ(novas[0].data, QDate(2026, 3, 5));
    // An entry whose date does not read ends the list.
    EXPECT_TRUE(EntradasLogNovas(QStringLiteral(" 2.1.10 sem data|") + log, QDate()).isEmpty());
}

// The first window shows both entries and records them in logAtualizacoes. The second compares the
// log with the latest recorded date, 5 March 2026, and has nothing to show.
TEST_F(AtualizacaoLancador, LogMostraERegistraSoAsEntradasNovas)
{
    servidor_->grava(QStringLiteral("log/Script.spt"), "ok");
    servidor_->grava(QStringLiteral("log/log.spt"),
                     (EntradaLogServidor("2.1.10", "05/03/2026", "Novo livro") + u'|' +
                      EntradaLogServidor("2.1.9", "10/01/2026", "Correções") + u'|')
                         .toUtf8());
    EnderecoSite = servidor_->url(QStringLiteral("/log"));
    // Each call opens a new window and reads its text only after the pending events have run; the
    // text is returned as a copy, since the window ends with the call.
    const auto mostra = [] {
        frmAtualizacaoLog janela;
        janela.show();
        janela.activateWindow();
        ProcessaEventos();
        return janela.txtLog->toPlainText();
    };
    const QString primeira = mostra();
    EXPECT_TRUE(primeira.contains(QStringLiteral("Novo livro"))) << primeira.toStdString();
    EXPECT_TRUE(primeira.contains(QStringLiteral("Correções")));
    EXPECT_EQ(ValorSQL(banco.db(), QStringLiteral("SELECT COUNT(*) FROM logAtualizacoes WHERE "
                                                  "flgExibido AND versao IN ('2.1.10', '2.1.9')"))
                  .toInt(),
              2);
    EXPECT_EQ(UltimaEntradaRegistrada(banco.db()), QDate(2026, 3, 5));
    EXPECT_EQ(mostra(), QString()) << "nothing new the second time";
    // Still two rows: the second showing did not record the entries again.
    EXPECT_EQ(ValorSQL(banco.db(), QStringLiteral("SELECT COUNT(*) FROM logAtualizacoes")).toInt(),
              2);
}

// Two modules have a version file here. The one at 1.2.10 is offered in the label, and the one at
// 0.0.0 is left out.
TEST_F(AtualizacaoLancador, ListaDeModulosDoVersionIni)
{
    servidor_->grava(QStringLiteral("modulos/versaotervano.asp"),
                     "[VERSAO]\r\nexecutavel=1.2.10\r\n");
    servidor_->grava(QStringLiteral("modulos/versaobrevant.asp"),
                     "[VERSAO]\r\nexecutavel=0.0.0\r\n");
    EnderecoSite = servidor_->url(QStringLiteral("/modulos"));
    const QString arquivo = CaminhoDados(QStringLiteral("Version.ini"));
    QFile::remove(arquivo);
    frmAtualizacao janela;
    CarregaListaUpd(janela);
    // The stored number is 4 although the server has two version files, so it does not count the
    // modules found there.
    EXPECT_EQ(LeIni(QStringLiteral("MODS"), QStringLiteral("D"), arquivo), QStringLiteral("4"));
    EXPECT_EQ(LeIni(QStringLiteral("2"), QStringLiteral("link"), arquivo),
              QStringLiteral("tervano"));
    EXPECT_EQ(janela.lblAtualizacoes->text(), QStringLiteral("   Tervano v 1.2.10\n\n"));
    EXPECT_EQ(janela.Label1->text(), QStringLiteral("Atualizações Disponíveis"));
    // The window is never shown, so isVisible() would be false whatever the label's state;
    // isHidden() tells whether the label itself was hidden.
    EXPECT_FALSE(janela.Label1->isHidden());

    // Version.ini now already lists Tervano at 1.2.10, the number on the server, so no difference
    // is left: the list stays empty and its heading is hidden.
    Escreve(arquivo, "[MODS]\r\nD=1\r\n[1]\r\nname=Tervano\r\nlink=tervano\r\nversion=1.2.10\r\n");
    frmAtualizacao outra;
    CarregaListaUpd(outra);
    EXPECT_EQ(outra.lblAtualizacoes->text(), QString());
    EXPECT_TRUE(outra.Label1->isHidden());
}

// The start sound when it is missing: fetched from the update folder into the first folder that
// can be written (beside the executables, else the data folder); an answer that is not a WAV,
// a missing file or no server leave an empty file there; a sound present anywhere is kept.
TEST_F(AtualizacaoLancador, SomDeAberturaBaixadoQuandoFalta)
{
    QByteArray wav = "RIFF";
    // The length is given explicitly because these bytes include zeros, at the first of which a
    // plain string literal would end.
    wav += QByteArray("\x24\x00\x00\x00", 4) + "WAVEfmt " + QByteArray(20, '\x01') + "data" +
           QByteArray(4, '\0');
    servidor_->grava(QStringLiteral("som/Intro2.wav"), wav);
    servidor_->grava(QStringLiteral("pagina/Intro2.wav"),
                     "<html><body>Arquivo nao encontrado</body></html>");
    struct Caso {
        const char* nome;
        QString endereco;
        bool programaGravavel;
        bool presenteNosDados;
        bool baixa;
        QByteArray noPrograma; // "-" when no file is there
        QByteArray nosDados;
    };
    // A port of this machine where no server is expected, so that the connection fails without
    // leaving the computer.
    const QString semServidor = QStringLiteral("http://127.0.0.1:1");
    const Caso casos[] = {
        {"falta", servidor_->url(QStringLiteral("/som")), true, false, true, wav, "-"},
        {"presente", servidor_->url(QStringLiteral("/som")), true, true, false, "-", "antigo"},
        {"sem servidor", semServidor, true, false, false, "", "-"},
        {"não é WAV", servidor_->url(QStringLiteral("/pagina")), true, false, false, "", "-"},
        {"não existe", servidor_->url(QStringLiteral("/nada")), true, false, false, "", "-"},
        {"pasta fechada", servidor_->url(QStringLiteral("/som")), false, false, true, "-", wav},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir raiz;
        // The closed folder is simulated by one that is never created. Removing write permission
        // would not do for a test run as root, who can write anyway.
        const QString programa = c.programaGravavel ? raiz.filePath(QStringLiteral("programa"))
                                                    : raiz.filePath(QStringLiteral("ausente"));
        if (c.programaGravavel) {
            ASSERT_TRUE(QDir().mkpath(programa));
        }
        ASSERT_TRUE(QDir().mkpath(raiz.filePath(QStringLiteral("dados"))));
        // The order is the order of preference: beside the program first, then the data folder.
        // The expected contents below follow the same order.
        const QStringList lugares = {programa + QStringLiteral("/Intro2.wav"),
                                     raiz.filePath(QStringLiteral("dados/Intro2.wav"))};
        // The content is not a WAV, yet it must survive: a file that is present is not examined or
        // replaced.
        if (c.presenteNosDados)
            Escreve(lugares[1], "antigo");
        EnderecoSite = c.endereco;
        RoteiroMensagens roteiro;
        EXPECT_EQ(BaixaSomAbertura(lugares), c.baixa);
        // A missing sound is no reason to disturb the user, so failed downloads show no message
        // either.
        EXPECT_TRUE(roteiro.textos().isEmpty());
        const QByteArray* esperados[] = {&c.noPrograma, &c.nosDados};
        for (int i = 0; i < 2; ++i) {
            QFile f(lugares[i]);
            // "-" asks for no file, whereas an empty array asks for a file that exists with
            // nothing in it; the two must not be confused.
            if (*esperados[i] == "-") {
                EXPECT_FALSE(f.exists()) << lugares[i].toStdString();
                continue;
            }
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << lugares[i].toStdString();
            EXPECT_EQ(f.readAll(), *esperados[i]) << lugares[i].toStdString();
        }
        // The launcher plays the first sound it finds; an empty file is none.
        const QString tocado = ArquivoSomAbertura(lugares);
        // When the only file is the empty one, the answer is still the first place. Otherwise it
        // is the place that holds the sound: the first for "falta", the second for "presente" and
        // "pasta fechada".
        EXPECT_EQ(tocado, c.noPrograma.isEmpty() && c.nosDados == "-"
                              ? lugares[0]
                              : lugares[c.noPrograma == "-" ? 1 : 0]);
        // A second check finds the file (empty or not) and fetches nothing.
        EnderecoSite = servidor_->url(QStringLiteral("/som"));
        // The address now offers a good sound, so false can only come from the file already there
        // and not from another failed download.
        EXPECT_FALSE(BaixaSomAbertura(lugares));
    }
}

} // namespace
