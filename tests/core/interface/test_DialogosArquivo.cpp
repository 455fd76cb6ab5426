/*
 * Checks the file dialogs in two ways. With a RoteiroDialogos alive, the Pede functions take its
 * queued answers in order and open nothing, and it records what they asked. The starting folder is
 * then checked against the last choice, which outlives the RoteiroDialogos that gave it, so the
 * order of the steps in that test matters. The last test queues no answers: a real dialog opens
 * over a folder with a live SQLite database, and the locks listed in /proc/locks are counted
 * before, during and after.
 */
#include "core/interface/DialogosArquivo.h"
#include "tests/core/VariavelAmbiente.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(DialogosArquivo, RoteiroRespondeERegistraOsPedidos)
{
    RoteiroDialogos roteiro;
    roteiro.responde(QStringLiteral("/dados/nota.xml"));
    roteiro.respondeVarios({QStringLiteral("/dados/a.xml"), QStringLiteral("/dados/b.xml")});
    roteiro.cancela();
    roteiro.responde(QStringLiteral("/saida"));

    const QString xml = QStringLiteral("Arquivos XML (*.xml)");
    EXPECT_EQ(PedeArquivoParaAbrir(QStringLiteral("Abrir nota"), xml, QStringLiteral("/dados")),
              QStringLiteral("/dados/nota.xml"));
    EXPECT_EQ(PedeArquivosParaAbrir(QStringLiteral("Abrir notas"), xml),
              QStringList({"/dados/a.xml", "/dados/b.xml"}));
    // The third answer is the cancel, which a request for one path returns as an empty string.
    EXPECT_EQ(PedeArquivoParaSalvar(QStringLiteral("Salvar"), QStringLiteral("Texto (*.txt)"),
                                    QStringLiteral("/saida/livro.txt")),
              QString());
    EXPECT_EQ(PedePasta(QStringLiteral("Pasta"), QStringLiteral("/")), QStringLiteral("/saida"));
    // Nothing queued any more: cancel.
    EXPECT_EQ(PedeArquivosParaAbrir(QStringLiteral("De novo"), xml), QStringList());

    const QList<DialogoPedido>& p = roteiro.pedidos();
    // The fifth request is recorded too, although no answer was left for it.
    ASSERT_EQ(p.size(), 5);
    EXPECT_EQ(p[0].tipo, TipoDialogoArquivo::Abrir);
    EXPECT_EQ(p[0].titulo, QStringLiteral("Abrir nota"));
    EXPECT_EQ(p[0].filtro, xml);
    EXPECT_EQ(p[0].pastaInicial, QStringLiteral("/dados"));
    EXPECT_EQ(p[1].tipo, TipoDialogoArquivo::AbrirVarios);
    EXPECT_EQ(p[2].tipo, TipoDialogoArquivo::Salvar);
    // The starting path is recorded as it was asked for, file name included.
    EXPECT_EQ(p[2].pastaInicial, QStringLiteral("/saida/livro.txt"));
    EXPECT_EQ(p[3].tipo, TipoDialogoArquivo::Pasta);
    EXPECT_EQ(p[4].titulo, QStringLiteral("De novo"));
}

// An answer of one path serves a request for several as a list of one, and an answer of several
// serves a request for one with its first path. Only the newest RoteiroDialogos alive answers and
// records; once it is destroyed the earlier one takes over, its queue untouched.
TEST(DialogosArquivo, RespostaSeAjustaAoDialogoEORoteiroMaisNovoResponde)
{
    RoteiroDialogos externo;
    externo.respondeVarios({QStringLiteral("/a.txt"), QStringLiteral("/b.txt")});
    {
        RoteiroDialogos interno;
        interno.responde(QStringLiteral("/um.txt"));
        EXPECT_EQ(PedeArquivosParaAbrir(QStringLiteral("t"), QString()), QStringList({"/um.txt"}));
    }
    EXPECT_EQ(PedeArquivoParaAbrir(QStringLiteral("t"), QString()), QStringLiteral("/a.txt"));
    EXPECT_EQ(externo.pedidos().size(), 1);
}

TEST(DialogosArquivo, PastaInicialNuncaERaizPorPadrao)
{
    const PastaTemporariaEm dados("QUILLON_DIR");
    const QString backup = dados.caminho(QStringLiteral("Backup"));
    ASSERT_TRUE(QDir().mkpath(backup));
    const QString outra = dados.caminho(QStringLiteral("outra"));
    ASSERT_TRUE(QDir().mkpath(outra));
    const QString pastaDados = QDir(dados.caminho(QString())).absolutePath();

    // Before any choice: the data folder stands in for a missing or absent folder.
    {
        RoteiroDialogos roteiro;
        // The folder "sumida" is never created, so this choice must not become the starting
        // folder. It also displaces any folder chosen by a test that ran earlier in the same
        // process.
        roteiro.responde(dados.caminho(QStringLiteral("sumida/x.txt")));
        PedeArquivoParaAbrir(QStringLiteral("t"), QString());
    }
    struct Caso {
        QString pedido;
        QString esperado;
    };
    // A relative name is looked up in the data folder. For a file it is enough that its folder
    // exists: copia.db is never created, yet its path comes back whole.
    const Caso antes[] = {
        {QString(), pastaDados},
        {QStringLiteral("/nao/existe"), pastaDados},
        {QStringLiteral("Backup"), backup},
        {backup, backup},
        {backup + QStringLiteral("/copia.db"), backup + QStringLiteral("/copia.db")},
    };
    for (const Caso& c : antes)
        EXPECT_EQ(PastaInicialDialogo(c.pedido).toStdString(), c.esperado.toStdString())
            << c.pedido.toStdString();

    // After a choice: its folder, for a file and for a folder.
    {
        RoteiroDialogos roteiro;
        roteiro.responde(outra + QStringLiteral("/nota.xml"));
        PedeArquivoParaAbrir(QStringLiteral("t"), QString());
    }
    // A choice now replaces the data folder as the fallback, but a request that names an existing
    // folder still wins over it.
    EXPECT_EQ(PastaInicialDialogo(QString()), outra);
    EXPECT_EQ(PastaInicialDialogo(QStringLiteral("/nao/existe")), outra);
    EXPECT_EQ(PastaInicialDialogo(QStringLiteral("Backup")), backup);
    {
        RoteiroDialogos roteiro;
        // A chosen folder is remembered itself, where a chosen file leaves the folder it is in.
        roteiro.responde(backup);
        PedePasta(QStringLiteral("t"));
    }
    EXPECT_EQ(PastaInicialDialogo(QString()), backup);
}

// The POSIX locks this process holds on the file, from /proc/locks.
int TravasDoProcesso(const QString& arquivo)
{
    struct stat st {};
    // Failure gives -1, distinct from 0 locks, and both fail the tests' "greater than 0".
    if (stat(QFile::encodeName(arquivo).constData(), &st) != 0)
        return -1;
    QFile travas(QStringLiteral("/proc/locks"));
    if (!travas.open(QIODevice::ReadOnly))
        return -1;
    const QString pid = QString::number(getpid());
    // The file is listed as major:minor:inode. The colon keeps inode 52 from matching an entry
    // that ends in :1752.
    const QString inode = u':' + QString::number(st.st_ino);
    int n = 0;
    for (const QByteArray& linha : travas.readAll().split('\n')) {
        // The columns are padded with spaces, so they are collapsed before splitting. Field 1 is
        // then the kind of lock, 4 the process and 5 the file; a waiting request has "->" in field
        // 1 and is not counted.
        const QStringList campos = QString::fromLatin1(linha).simplified().split(u' ');
        n += campos.size() > 5 && campos[1] == QStringLiteral("POSIX") && campos[4] == pid &&
             campos[5].endsWith(inode);
    }
    return n;
}

// A dialog showing the data folder lists the open database without reading it: the locks that
// SQLite holds on it stay, so no other program can take the write-ahead log away.
TEST(DialogosArquivo, ListarAPastaDoBancoNaoSoltaSuasTravas)
{
    const PastaTemporariaEm dados("QUILLON_DIR");
    const QString arquivo = dados.caminho(QStringLiteral("quillon.db"));
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("travas"));
        db.setDatabaseName(arquivo);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA journal_mode=WAL")));
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE t (x INTEGER)")));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO t VALUES (1)")));
        const QString shm = arquivo + QStringLiteral("-shm");
        // In WAL mode an open connection keeps a shared lock on the -shm file even between
        // transactions. Without this starting count the later checks would prove nothing.
        ASSERT_GT(TravasDoProcesso(shm), 0);

        // Stays -1 if the timer's code never gets as far as counting, so the check after the
        // dialog fails.
        int travasComODialogo = -1;
        // Queued before the call that blocks, so it runs inside the dialog's own event loop, once
        // the dialog is the active modal window.
        QTimer::singleShot(0, [&] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialogo);
            auto* modelo = dialogo->findChild<QFileSystemModel*>();
            ASSERT_TRUE(modelo);
            // The listing gathers each file's icon and type on a thread of its own.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    const QModelIndex i = modelo->index(arquivo);
                    return i.isValid() && !modelo->type(i).isEmpty();
                },
                5000));
            // Time for the listing thread to finish with the other files, so that a late read of
            // one of them is still caught.
            QTest::qWait(300);
            // POSIX locks belong to the process: closing any descriptor of a file drops all the
            // locks the process holds on it. One read of this file by the listing would therefore
            // bring the count to 0.
            travasComODialogo = TravasDoProcesso(shm);
            dialogo->reject();
        });
        EXPECT_TRUE(PedeArquivoParaSalvar(QStringLiteral("Salvar"), QStringLiteral("PDF (*.pdf)"),
                                          QStringLiteral("Balanco.pdf"))
                        .isEmpty());
        EXPECT_GT(travasComODialogo, 0);
        // Counted again because closing the dialog must not release the locks either.
        EXPECT_GT(TravasDoProcesso(shm), 0);
        db.close();
    }
    // Must come after the block, once db and q are destroyed: Qt warns when a connection is
    // removed while still in use.
    QSqlDatabase::removeDatabase(QStringLiteral("travas"));
}

} // namespace
