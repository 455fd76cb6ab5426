/*
 * Drives the backup and restore windows the way a user would: it clicks their buttons, queues
 * answers for the file dialogs and message boxes, then checks the texts shown, the files written
 * and the rows left in the lancamentos table. Answers have to be queued before the click that
 * needs them, because dialogs and messages come up while the click or a later timer is running.
 * The restore tests make the database differ from the copy by a known number of rows, so a plain
 * count tells a refused restore from a finished one.
 */
#include "core/backup/BackupBanco.h"
#include "core/backup/CopiasDiarias.h"
#include "core/backup/frmBackupGera.h"
#include "core/backup/frmBackupRest.h"
#include "core/backup/frmGerarBackupMdb.h"
#include "core/backup/frmRestaurarBackupMdb.h"
#include "core/banco/ExecutaSQL.h"
#include "core/config/ArquivosDoUsuario.h"
#include "core/config/Configuracoes.h"
#include "core/config/Ini.h"
#include "core/config/Pastas.h"
#include "core/janelas/frmAviso.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "tests/apoio/FormularioTeste.h"
#include "tests/apoio/LinhasDaCopia.h"
#include "tests/apoio/ServidorFTPTeste.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

// Reads and closes each timed notice as soon as it is shown.
class LeAvisos {
public:
    // Polling by timer lets a notice be read while the code that opened it is still inside its own
    // event loop, where the test cannot run a statement. An object of this class must therefore
    // exist before the click that leads to a notice.
    LeAvisos()
    {
        QObject::connect(&relogio_, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* aviso = qobject_cast<frmAviso*>(w); aviso && aviso->isVisible()) {
                    // The text is taken before the click, since the click dismisses the notice.
                    // Texts pile up in order of appearance, so the tests index them by position.
                    textos << aviso->lblMsg->text();
                    aviso->cmdOK->click();
                }
        });
        relogio_.start(10);
    }

    QStringList textos;

private:
    // Declared after textos and so destroyed before it, which ends the connection while the list
    // it fills still exists.
    QTimer relogio_;
};

class FormulariosBackup : public FormularioTeste {
protected:
    static void Ativa(QWidget* janela)
    {
        // Showing and activating take effect through events, so they are processed here before a
        // test touches the window.
        janela->show();
        janela->activateWindow();
        ProcessaEventos();
    }

    // Runs the event loop until the condition holds or the time in milliseconds is up. It is
    // needed for work that a timer starts after the click has returned.
    static bool EsperaAte(const std::function<bool()>& condicao, int ms = 5000)
    {
        const QDeadlineTimer prazo(ms);
        while (!condicao() && !prazo.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        // Asked once more after the loop, so a condition that came true in the last round still
        // counts when the time has just run out.
        return condicao();
    }

    static int Lancamentos()
    {
        return ValorSQL(ConexaoBanco, QStringLiteral("SELECT COUNT(*) FROM lancamentos")).toInt();
    }

    // Adds one row, which raises Lancamentos() by one. The tests use it to make the database
    // differ from a copy taken earlier.
    static void Lanca(int codigo)
    {
        ExecutaSQL(ConexaoBanco,
                   QStringLiteral("INSERT INTO lancamentos (codigo, codempresa) VALUES (?, 30)"),
                   {codigo});
    }

    static bool ProgressoAberto()
    {
        // The window is looked up by object name among the top-level widgets, and a hidden one
        // does not count as open.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmBackupProgresso") && w->isVisible())
                return true;
        return false;
    }
};

TEST_F(FormulariosBackup, GeraEProcuraODumpDeTexto)
{
    frmBackupGera form;
    Ativa(&form);
    auto* txtCaminho = Filho<QLineEdit>(&form, QStringLiteral("txtCaminho"));
    const QString pasta = CaminhoDados(QStringLiteral("Backup"));
    // Opening the window is enough for the folder to be there; no button has been clicked yet.
    EXPECT_TRUE(QDir(pasta).exists());
    // The folder is escaped because a path may hold characters that mean something in a pattern,
    // such as a dot. The suggested name carries eight and then four digits, as in
    // Backup_20260305_0930.txt.
    EXPECT_TRUE(QRegularExpression(QRegularExpression::escape(pasta) +
                                   QStringLiteral("/Backup_\\d{8}_\\d{4}\\.txt"))
                    .match(txtCaminho->text())
                    .hasMatch())
        << txtCaminho->text().toStdString();

    const QString escolhido = banco.arquivo(QStringLiteral("meu dump.txt"));
    // The answer replaces the suggested path in the text box, and the dump must then go to this
    // file, whose name has a space in it.
    dialogos.responde(escolhido);
    Filho<QPushButton>(&form, QStringLiteral("cmdExibir"))->click();
    EXPECT_EQ(txtCaminho->text(), escolhido);
    ASSERT_EQ(dialogos.pedidos().size(), 1);
    EXPECT_EQ(dialogos.pedidos()[0].tipo, TipoDialogoArquivo::Salvar);

    LeAvisos avisos;
    Filho<QPushButton>(&form, QStringLiteral("cmdGerar"))->click();
    // QFileInfo gives size 0 for a file that does not exist, so this one check covers both a
    // missing and an empty dump.
    EXPECT_GT(QFileInfo(escolhido).size(), 0);
    EXPECT_TRUE(mensagens.textos().isEmpty());
    // The list is already filled when the click returns, with no wait in between: the notice
    // opened and closed during the click.
    ASSERT_EQ(avisos.textos.size(), 1);
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^Hora Inicial: \\d\\d:\\d\\d:\\d\\d    Hora Final: "
                                          "\\d\\d:\\d\\d:\\d\\d\r\nArquivo Gerado com "
                                          "sucesso.\r\n\\d+ Registros salvos.$"))
            .match(avisos.textos[0])
            .hasMatch())
        << avisos.textos[0].toStdString();
    // After a finished dump the window must accept input again and the progress window must be
    // gone.
    EXPECT_TRUE(form.isEnabled());
    EXPECT_FALSE(ProgressoAberto());
}

TEST_F(FormulariosBackup, RestauraODumpDeTexto)
{
    frmBackupRest form;
    Ativa(&form);
    // No file has been chosen yet, so the click must end in a message and go no further.
    Filho<QPushButton>(&form, QStringLiteral("cmdRestaurar"))->click();
    ASSERT_EQ(mensagens.mostradas().size(), 1);
    EXPECT_EQ(mensagens.mostradas()[0].texto,
              QStringLiteral("Você deve selecionar o arquivo que deseja restaurar!"));
    EXPECT_EQ(mensagens.mostradas()[0].titulo, NomePrograma(ProgramaAtual()));

    LeAvisos avisos;
    // The dump holds this single row and the table is emptied afterwards, so a count of 0 means
    // nothing was restored and 1 means the dump came back.
    Lanca(800);
    frmBackupGera gera;
    Ativa(&gera);
    Filho<QPushButton>(&gera, QStringLiteral("cmdGerar"))->click();
    const QString dump = Filho<QLineEdit>(&gera, QStringLiteral("txtCaminho"))->text();
    gera.close();
    ExecutaSQL(ConexaoBanco, QStringLiteral("DELETE FROM lancamentos"));

    dialogos.responde(dump);
    Filho<QPushButton>(&form, QStringLiteral("cmdExibir"))->click();
    // value(0) yields an empty request when no dialog was opened, so the check fails instead of
    // reading past the end of the list.
    EXPECT_EQ(dialogos.pedidos().value(0).pastaInicial, CaminhoDados(QStringLiteral("Backup")));
    // The confirmation shows the rows of the dump; "Não" changes nothing.
    mensagens.responde(RespostaMensagem::Nao);
    Filho<QPushButton>(&form, QStringLiteral("cmdRestaurar"))->click();
    EXPECT_EQ(Lancamentos(), 0);
    ASSERT_EQ(mensagens.mostradas().size(), 2);
    EXPECT_EQ(mensagens.mostradas()[1].icone, IconeMensagem::Pergunta);
    EXPECT_TRUE(mensagens.mostradas()[1].texto.contains(QStringLiteral("    lancamentos: 1\r\n")))
        << mensagens.mostradas()[1].texto.toStdString();
    // The one notice comes from generating the dump; the declined restore must add none.
    EXPECT_EQ(avisos.textos.size(), 1);

    // The window still holds the path chosen earlier, so no dialog answer is needed. This time the
    // restore is expected to go through.
    Filho<QPushButton>(&form, QStringLiteral("cmdRestaurar"))->click();
    EXPECT_EQ(Lancamentos(), 1);
    ASSERT_EQ(avisos.textos.size(), 2);
    EXPECT_TRUE(avisos.textos[1].startsWith(QStringLiteral("Hora Inicial: ")));
    EXPECT_TRUE(avisos.textos[1].endsWith(QStringLiteral(" Registros salvos.")));
    EXPECT_TRUE(form.isEnabled());
    EXPECT_FALSE(ProgressoAberto());

    // Extra bytes at the end make the dump invalid while its beginning stays intact, so the damage
    // has to be noticed before any row is touched.
    QFile danificado(dump);
    ASSERT_TRUE(danificado.open(QIODevice::Append));
    danificado.write("|lixo");
    // Closing flushes the appended bytes to disk, where the restore will read them.
    danificado.close();
    Lanca(801);
    Filho<QPushButton>(&form, QStringLiteral("cmdRestaurar"))->click();
    EXPECT_TRUE(mensagens.textos().last().startsWith(
        QStringLiteral("Não foi possível restaurar o backup. Nenhum dado foi alterado.\r\nO "
                       "arquivo de backup %1 está incompleto ou danificado")
            .arg(dump)))
        << mensagens.textos().last().toStdString();
    // Rows 800 and 801 are both still there. A restore that emptied the table before noticing the
    // damage would leave fewer.
    EXPECT_EQ(Lancamentos(), 2);
}

TEST_F(FormulariosBackup, CopiaLocalNaPastaEscolhida)
{
    QTemporaryDir destino;
    // Created with new because WA_DeleteOnClose deletes the window when it closes, which must not
    // happen to an object on the stack. The QPointer turns null at that moment and so shows that
    // the window closed itself.
    auto* form = new frmGerarBackupMdb;
    form->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<frmGerarBackupMdb> vivo(form);
    Ativa(form);
    auto* Timer1 = form->findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_TRUE(Timer1);

    // A cancelled dialog must leave the path empty and the timer stopped, so that no copy starts.
    dialogos.cancela();
    Filho<QToolButton>(form, QStringLiteral("cmdBuscaCaminho"))->click();
    EXPECT_FALSE(Timer1->isActive());
    EXPECT_TRUE(Filho<QLineEdit>(form, QStringLiteral("txtCaminho"))->text().isEmpty());
    // A copy asked for with no path copies nothing and says what is missing.
    QMetaObject::invokeMethod(Timer1, "timeout", Qt::DirectConnection);
    // The direct connection runs the timer's slots inside the call above, so the message is
    // already recorded here.
    EXPECT_EQ(mensagens.textos(),
              QStringList{QStringLiteral("Escolha um caminho para salvar o Backup.")});
    EXPECT_TRUE(QDir(destino.path()).isEmpty());

    dialogos.responde(destino.path());
    Filho<QToolButton>(form, QStringLiteral("cmdBuscaCaminho"))->click();
    const QDate hoje = QDate::currentDate();
    // The chosen folder is only the base: the copy goes into a subfolder named after the day, and
    // the text box shows the full path of the file.
    const QString copia =
        destino.filePath(NomePastaDiaBackup(hoje) + u'/' + NomeCopiaBanco(hoje, Motor::SQLite));
    EXPECT_EQ(Filho<QLineEdit>(form, QStringLiteral("txtCaminho"))->text(), copia);
    EXPECT_TRUE(Filho<QLabel>(form, QStringLiteral("lblAvisoTempo"))->isVisibleTo(form));
    // The click just arms the timer. The copy runs when it fires, which is why the result has to
    // be waited for.
    EXPECT_TRUE(Timer1->isActive());

    // The count is 2 because the message about the missing path is still in the list.
    ASSERT_TRUE(EsperaAte([&] { return mensagens.textos().size() == 2; }));
    EXPECT_EQ(mensagens.textos().last(), QStringLiteral("Backup gerado com sucesso"));
    EXPECT_EQ(mensagens.mostradas().last().titulo, QStringLiteral("Aviso"));
    EXPECT_GT(QFileInfo(copia).size(), 0);
    EXPECT_TRUE(EsperaAte([&] { return vivo.isNull(); }));
}

TEST_F(FormulariosBackup, EnvioAoServidorEFalhas)
{
    frmGerarBackupMdb form;
    Ativa(&form);
    auto* cmdUploadNuvem = Filho<QToolButton>(&form, QStringLiteral("cmdUploadNuvem"));
    // Nothing about the server has been configured yet, so this click has to end in the connection
    // message.
    cmdUploadNuvem->click();
    ASSERT_EQ(mensagens.mostradas().size(), 1);
    EXPECT_EQ(mensagens.mostradas()[0].texto,
              QStringLiteral("Não foi possível conectar com o servidor"));
    EXPECT_EQ(mensagens.mostradas()[0].titulo, QStringLiteral("Varnel"));

    // The test server stores what it receives in this folder, so the upload can be inspected as an
    // ordinary file.
    QTemporaryDir raiz;
    ServidorFTPTeste servidor(raiz.path(), QStringLiteral("backup"), QStringLiteral("s3nha"));
    ASSERT_GT(servidor.porta(), 0) << servidor.erro().toStdString();
    // The window was opened before these settings are written, yet the next click must use them;
    // they cannot be read just once at opening.
    const auto grava = [](const char* chave, const QString& valor) {
        GravaIni(QStringLiteral("SERVICOS"), QLatin1String(chave), valor, ArquivoQuillonIni());
    };
    grava("FTP_Servidor", QStringLiteral("127.0.0.1"));
    grava("FTP_Porta", QString::number(servidor.porta()));
    grava("FTP_Usuario", QStringLiteral("backup"));
    grava("FTP_Senha", QStringLiteral("s3nha"));
    grava("FTP_Identificacao", QStringLiteral("INST01"));
    grava("FTP_SemTLS", QStringLiteral("1"));

    cmdUploadNuvem->click();
    ASSERT_EQ(mensagens.mostradas().size(), 2);
    EXPECT_EQ(mensagens.mostradas()[1].texto, QStringLiteral("Arquivo enviado com sucesso!"));
    EXPECT_EQ(mensagens.mostradas()[1].titulo, QStringLiteral("Backup"));
    // The remote name is the configured identification, a space and the day, as in "INST01
    // 05-03-2026", with no extension.
    const QString remoto = raiz.filePath(
        QStringLiteral("INST01 ") + QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
    const QString tamanho = QString::number(QFileInfo(remoto).size());
    // The two labels read together as sent/total. For a file of 20480 bytes they show "20480" and
    // "/20480", equal once the upload is complete.
    EXPECT_EQ(Filho<QLabel>(&form, QStringLiteral("Label7"))->text(), tamanho);
    EXPECT_EQ(Filho<QLabel>(&form, QStringLiteral("lblTamanhoArquivo"))->text(),
              QStringLiteral("/") + tamanho);
    EXPECT_TRUE(cmdUploadNuvem->isEnabled());

    // A refused login is reported with the same text as a server that cannot be reached.
    grava("FTP_Senha", QStringLiteral("errada"));
    cmdUploadNuvem->click();
    ASSERT_EQ(mensagens.mostradas().size(), 3);
    EXPECT_EQ(mensagens.mostradas()[2].texto,
              QStringLiteral("Não foi possível conectar com o servidor"));
}

TEST_F(FormulariosBackup, RestauraACopiaDepoisDeConfirmar)
{
    QTemporaryDir destino;
    // Row 900 is in the copy and row 901 is added after it. From here on a count of 2 means the
    // database is untouched and 1 means the copy was restored.
    Lanca(900);
    const QString copia =
        GeraBackupLocal(ConexaoBanco, destino.path(), QDate(2026, 3, 5), {}).arquivo;
    Lanca(901);

    frmRestaurarBackupMdb form;
    Ativa(&form);
    auto* restaurar = Filho<QPushButton>(&form, QStringLiteral("cmdRestaurarBackupMdb"));

    // The extension looks right but the content is not a database, so the refusal has to come from
    // reading the file. It comes before any question is asked, hence a single message.
    const QString texto = destino.filePath(QStringLiteral("texto.db"));
    QFile f(texto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("texto");
    f.close();
    dialogos.responde(texto);
    restaurar->click();
    ASSERT_EQ(mensagens.mostradas().size(), 1);
    EXPECT_TRUE(mensagens.textos()[0].startsWith(
        QStringLiteral("Não foi possível restaurar o backup.\r\nO arquivo ")));
    EXPECT_EQ(Lancamentos(), 2);

    dialogos.responde(copia);
    mensagens.responde(RespostaMensagem::Nao);
    restaurar->click();
    ASSERT_EQ(mensagens.mostradas().size(), 2);
    EXPECT_EQ(mensagens.mostradas()[1].botoes, BotoesMensagem::SimNao);
    EXPECT_EQ(Lancamentos(), 2);

    // The window asks for a file on each click, so the dialog answer is queued again although the
    // file is the same.
    dialogos.responde(copia);
    mensagens.responde(RespostaMensagem::Sim);
    restaurar->click();
    // Four messages in all: the refused file, the declined question, the accepted question and the
    // success.
    ASSERT_EQ(mensagens.mostradas().size(), 4);
    EXPECT_EQ(mensagens.textos()[3], QStringLiteral("Restauração gerada com sucesso"));
    EXPECT_EQ(Lancamentos(), 1);
    EXPECT_FALSE(form.isVisible());
}

// A same-day backup from the window with less data than the day's: the question names both
// counts; "Não" keeps the day's backup as it was and puts the new one apart, "Sim" replaces it.
TEST_F(FormulariosBackup, BackupDoDiaComMenosDadosPerguntaComAsDuasContagens)
{
    QTemporaryDir destino;
    PoeLinhasDoUsuario(ConexaoBanco, 300, 20);
    const QDate hoje = QDate::currentDate();
    const QString doDia = GeraBackupLocal(ConexaoBanco, destino.path(), hoje, {}).arquivo;
    const LinhasUsuario cheio = LinhasDaCopia(doDia);
    ASSERT_EQ(cheio.lancamentos, 300);
    // The checksum proves that the day's file stays the same byte for byte, which equal row counts
    // alone would not show.
    const QByteArray soma = Sha256(doDia);
    // Removes the 40 lowest codes, so the database goes from 300 rows to 260 while the day's
    // backup keeps 300.
    ExecutaSQL(ConexaoBanco, QStringLiteral("DELETE FROM lancamentos WHERE codigo IN (SELECT "
                                            "codigo FROM lancamentos ORDER BY codigo LIMIT 40)"));
    const LinhasUsuario menos = LinhasDoBanco(ConexaoBanco);
    // The question uses the singular for one company, and the expected text has to follow the
    // number found in the copy.
    const QString empresas = cheio.empresas == 1
                                 ? QStringLiteral("1 empresa")
                                 : QStringLiteral("%1 empresas").arg(cheio.empresas);
    const QString pergunta =
        QStringLiteral("O backup de hoje, %1, tem 300 lançamentos, 20 notas fiscais e %2; o banco "
                       "de dados atual tem 260 lançamentos, 20 notas fiscais e %2.\r\n\r\nDeseja "
                       "substituir o backup de hoje pelo atual? Se não, o backup atual será "
                       "gravado à parte, em ")
            .arg(QDir::toNativeSeparators(doDia), empresas);
    // Makes one backup through a new window with the given answer and returns the messages of that
    // run. It uses EXPECT because the ASSERT macros need a function that returns void; the callers
    // check the size before indexing.
    const auto gera = [&](RespostaMensagem resposta) {
        auto* form = new frmGerarBackupMdb;
        form->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<frmGerarBackupMdb> vivo(form);
        Ativa(form);
        // Taken before the click, so that the wait and the final mid() skip messages from an
        // earlier run. Each run adds two: the question and the result.
        const qsizetype antes = mensagens.mostradas().size();
        mensagens.responde(resposta);
        dialogos.responde(destino.path());
        Filho<QToolButton>(form, QStringLiteral("cmdBuscaCaminho"))->click();
        EXPECT_TRUE(EsperaAte([&] { return mensagens.mostradas().size() == antes + 2; }));
        EXPECT_TRUE(EsperaAte([&] { return vivo.isNull(); }));
        return mensagens.mostradas().mid(antes);
    };

    const QList<MensagemMostrada> nao = gera(RespostaMensagem::Nao);
    ASSERT_EQ(nao.size(), 2);
    EXPECT_EQ(nao[0].botoes, BotoesMensagem::SimNao);
    EXPECT_TRUE(nao[0].texto.startsWith(pergunta)) << nao[0].texto.toStdString();
    EXPECT_TRUE(nao[0].texto.endsWith(QStringLiteral(", e o de hoje ficará como está.")));
    EXPECT_EQ(Sha256(doDia), soma);
    EXPECT_EQ(LinhasDaCopia(doDia), cheio);
    // Sorted by name, the day's own folder comes first and the one for the separate backup second,
    // which is why pastas[1] is used below.
    const QStringList pastas =
        QDir(destino.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    ASSERT_EQ(pastas.size(), 2);
    const QString aParte = destino.filePath(pastas[1] + u'/' + NomeCopiaBanco(hoje, Motor::SQLite));
    EXPECT_TRUE(nao[0].texto.contains(QDir::toNativeSeparators(QFileInfo(aParte).path())));
    EXPECT_EQ(LinhasDaCopia(aParte), menos);
    EXPECT_EQ(nao[1].texto, QStringLiteral("Backup gerado com sucesso, à parte, em %1; o backup "
                                           "de hoje ficou como estava.")
                                .arg(QDir::toNativeSeparators(aParte)));
    // Kept so that the second run can show that replacing the day's backup leaves the separate one
    // alone.
    const QByteArray somaAParte = Sha256(aParte);

    // The day's backup still has its 300 rows after the first run, so the same question with the
    // same counts must come up again.
    const QList<MensagemMostrada> sim = gera(RespostaMensagem::Sim);
    ASSERT_EQ(sim.size(), 2);
    EXPECT_TRUE(sim[0].texto.startsWith(pergunta)) << sim[0].texto.toStdString();
    EXPECT_EQ(sim[1].texto, QStringLiteral("Backup gerado com sucesso"));
    EXPECT_EQ(LinhasDaCopia(doDia), menos);
    EXPECT_EQ(Sha256(aParte), somaAParte);
}

// The restore's file dialog lists the launcher's daily copies beside the local backups, and one
// is restored once its checksum matches.
TEST_F(FormulariosBackup, RestauraACopiaDiariaQueODialogoLista)
{
    // Row 910 goes into the daily copy and row 911 does not, so again 2 means untouched and 1
    // means restored.
    Lanca(910);
    const QString diaria =
        CaminhoDados(QStringLiteral("Backup/") + NomeCopiaDiaria(QDate::currentDate()));
    ASSERT_TRUE(CriaPastaDoUsuario(QFileInfo(diaria).path()));
    CopiaBanco(ConexaoBanco, diaria);
    const QString final = CaminhoDados(QStringLiteral("Backup/") +
                                       NomeCopiaDiaria(QDate::currentDate(), GeracaoCopia::Final));
    Lanca(911);

    frmRestaurarBackupMdb form;
    Ativa(&form);
    auto* restaurar = Filho<QPushButton>(&form, QStringLiteral("cmdRestaurarBackupMdb"));
    // A copy whose bytes changed is refused by its checksum.
    ASSERT_TRUE(QFile::copy(diaria, final));
    // The checksum file of the good copy goes along unchanged, so it no longer matches once the
    // copy is altered below.
    ASSERT_TRUE(QFile::copy(ArquivoSomaCopia(diaria), ArquivoSomaCopia(final)));
    {
        // The inner block closes the file, so the change is on disk before the restore reads it.
        // Overwriting the last byte keeps the size the same, which leaves the content as the
        // difference to detect.
        QFile f(final);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(f.size() - 1);
        f.write("\x01");
    }
    dialogos.responde(final);
    restaurar->click();
    ASSERT_EQ(mensagens.mostradas().size(), 1);
    EXPECT_TRUE(mensagens.textos()[0].contains(QStringLiteral("a soma de verificação (SHA-256) não "
                                                              "confere")))
        << mensagens.textos()[0].toStdString();
    EXPECT_EQ(Lancamentos(), 2);

    dialogos.responde(diaria);
    mensagens.responde(RespostaMensagem::Sim);
    restaurar->click();
    ASSERT_EQ(dialogos.pedidos().size(), 2);
    // Takes the first filter and strips it to its patterns: "Copies (a*.db b*.db);;Other (*)"
    // would give "a*.db b*.db", which is then split at the space. The daily, final and local
    // backup names must each match one of them.
    const QString filtro = dialogos.pedidos()[1].filtro.section(QStringLiteral(";;"), 0, 0);
    const QString padroes = filtro.section(u'(', 1).chopped(1);
    for (const QString& nome : {QFileInfo(diaria).fileName(), QFileInfo(final).fileName(),
                                NomeCopiaBanco(QDate::currentDate(), Motor::SQLite)})
        EXPECT_TRUE(QDir::match(padroes.split(u' '), nome)) << filtro.toStdString();
    // The refusal of the altered copy, then the question and the success for the good one.
    ASSERT_EQ(mensagens.mostradas().size(), 3);
    EXPECT_EQ(mensagens.textos()[2], QStringLiteral("Restauração gerada com sucesso"));
    EXPECT_EQ(Lancamentos(), 1);
}

} // namespace
