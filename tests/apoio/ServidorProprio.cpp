/*
 * Gives a test a PostgreSQL server of its own, with the program's connection settings pointed at
 * it. The first use in a process builds a model cluster and stops it; each ServidorProprio then
 * copies the model's data folder, starts the copy on a free port and writes that port in a
 * ConfigRede.ini under a private QUILLON_DIR before opening the database. Server programs go
 * through RodaComoPostgres, which throws when one fails. The destructor closes the connections,
 * stops the server and puts the environment back.
 */
#include "ServidorProprio.h"

#include "core/banco/Conexao.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/config/Ini.h"
#include "core/programa/EstadoPrograma.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Picks the highest installed version. The names are compared as numbers because as text "9" would
// come after "16"; a name that is no number counts as 0. Gives an empty text when there is no
// version folder.
QString PastaBinarios()
{
    QDir raiz(QStringLiteral("/usr/lib/postgresql"));
    QStringList versoes = raiz.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(versoes.begin(), versoes.end(),
              [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    return versoes.isEmpty() ? QString() : raiz.filePath(versoes.last() + QStringLiteral("/bin"));
}

// Runs a program of the server as the postgres user when the tests run as root (the server
// refuses root).
void RodaComoPostgres(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    // Error output joins the normal output, so the exception's text carries what the program
    // complained of.
    p.setProcessChannelMode(QProcess::MergedChannels);
    const QString caminho = PastaBinarios() + u'/' + programa;
    if (geteuid() == 0)
        p.start(QStringLiteral("runuser"),
                QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"),
                            caminho} +
                    argumentos);
    else
        p.start(caminho, argumentos);
    // waitForFinished is also false when the program could not be started, so a missing binary
    // throws like a failed or slow one.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error(
            (programa + QStringLiteral(": ") + QString::fromLocal8Bit(p.readAll())).toStdString());
}

// A temporary folder is open to its owner alone, so under root the server, running as postgres,
// could not enter it. For other users this does nothing, as the server runs as the same user.
void DaAoPostgres(const QString& pasta)
{
    if (geteuid() == 0)
        QProcess::execute(QStringLiteral("chown"),
                          {QStringLiteral("-R"), QStringLiteral("postgres"), pasta});
}

// Binding to port 0 makes the system choose a free port, which getsockname then reads back. The
// socket is closed before returning because the server must bind that port itself.
int PortaLivre()
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof endereco;
    bind(s, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco);
    getsockname(s, reinterpret_cast<sockaddr*>(&endereco), &tamanho);
    close(s);
    return ntohs(endereco.sin_port);
}

// Returns when the server accepts connections, because of -w. The Unix socket goes into the
// cluster's own folder, apart from those of other servers, and fsync is off because the data need
// not survive a crash. The text after -o is split into words, so the folder's path must hold no
// blank.
void IniciaCluster(const QString& pasta, int porta)
{
    RodaComoPostgres(QStringLiteral("pg_ctl"),
                     {QStringLiteral("-D"), pasta + QStringLiteral("/data"), QStringLiteral("-w"),
                      QStringLiteral("-l"), pasta + QStringLiteral("/log"), QStringLiteral("-o"),
                      QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off")
                          .arg(porta)
                          .arg(pasta),
                      QStringLiteral("start")});
}

// Starts the cluster on a free port and returns it. A port found free may be taken by another
// test's server before this one binds it, and a loaded machine may refuse a start for a while:
// the start is tried again on a new port, and the last refusal names the server's log.
int IniciaClusterEmPortaLivre(const QString& pasta)
{
    for (int tentativa = 1;; ++tentativa) {
        const int porta = PortaLivre();
        try {
            IniciaCluster(pasta, porta);
            return porta;
        } catch (const std::runtime_error& e) {
            // The waits between the five attempts are 200, 400, 600 and 800 ms, two seconds in
            // all.
            if (tentativa == 5) {
                QFile log(pasta + QStringLiteral("/log"));
                const QByteArray texto = log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
                throw std::runtime_error(e.what() + std::string("\n") + texto.toStdString());
            }
            QThread::msleep(200 * tentativa);
        }
    }
}

// The mode matters to whoever uses the files next: "fast" drops the clients and shuts down
// cleanly, while "immediate" quits at once and leaves recovery to the next start.
void ParaCluster(const QString& pasta, const QString& modo)
{
    RodaComoPostgres(QStringLiteral("pg_ctl"),
                     {QStringLiteral("-D"), pasta + QStringLiteral("/data"), QStringLiteral("-w"),
                      QStringLiteral("-m"), modo, QStringLiteral("stop")});
}

// No password is given because initdb set the cluster to trust its connections.
QString Descricao(int porta, const QString& banco)
{
    return QStringLiteral("Mode=LAN;Server=127.0.0.1;Port=%1;Database=%2;Uid=postgres")
        .arg(porta)
        .arg(banco);
}

// The cluster every test copies: its database "quillon" made by the real schema and data.
QString ClusterModelo()
{
    // Both are static, so the model is built once per process and its folder lasts until the
    // process ends.
    static QTemporaryDir pasta;
    static bool pronto = false;
    if (pronto)
        return pasta.path();
    DaAoPostgres(pasta.path());
    RodaComoPostgres(QStringLiteral("initdb"),
                     {QStringLiteral("-D"), pasta.filePath(QStringLiteral("data")),
                      QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("-U"),
                      QStringLiteral("postgres")});
    const int porta = IniciaClusterEmPortaLivre(pasta.path());
    const QString nome = QStringLiteral("cluster_modelo");
    {
        // CREATE DATABASE needs a connection to a database that exists already, hence "postgres".
        // The block destroys the query and the handle before removeDatabase, which leaves the name
        // free for AbreConexao.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nome);
        db.setHostName(QStringLiteral("127.0.0.1"));
        db.setPort(porta);
        db.setUserName(QStringLiteral("postgres"));
        db.setDatabaseName(QStringLiteral("postgres"));
        QSqlQuery q(db);
        if (!db.open() || !q.exec(QStringLiteral("CREATE DATABASE quillon")))
            throw std::runtime_error(db.lastError().text().toStdString());
    }
    QSqlDatabase::removeDatabase(nome);
    AbreConexao(Descricao(porta, QStringLiteral("quillon")), nome);
    FechaConexao(nome);
    // The stop must be clean: the data folder is copied as plain files, which are consistent only
    // when no server is writing to them.
    ParaCluster(pasta.path(), QStringLiteral("fast"));
    pronto = true;
    return pasta.path();
}

} // namespace

// To be asked before constructing a ServidorProprio, whose constructor throws when the server
// cannot be run. A variable that is set but empty counts as unset.
bool ServidorProprio::disponivel()
{
    return !qEnvironmentVariableIsEmpty("QUILLON_TEST_PG") &&
           QFile::exists(PastaBinarios() + QStringLiteral("/pg_ctl"));
}

ServidorProprio::ServidorProprio()
{
    const QString modelo = ClusterModelo();
    // With -a the copy keeps its permissions, and the server refuses a data folder that is open to
    // other users.
    QProcess::execute(QStringLiteral("cp"),
                      {QStringLiteral("-a"), modelo + QStringLiteral("/data"), cluster_.path()});
    DaAoPostgres(cluster_.path());
    porta_ = IniciaClusterEmPortaLivre(cluster_.path());

    // The earlier value is kept for the destructor. The variable and the ini are in place before
    // AbreBancoDados, so that the program's settings name this server.
    quillonDirAnterior_ = qgetenv("QUILLON_DIR");
    qputenv("QUILLON_DIR", dados_.path().toUtf8());
    const QString ini = dados_.filePath(QStringLiteral("ConfigRede.ini"));
    const QString secao = QStringLiteral("CONFIG");
    GravaIni(secao, QStringLiteral("Mode"), QStringLiteral("LAN"), ini);
    GravaIni(secao, QStringLiteral("Server"), QStringLiteral("127.0.0.1"), ini);
    GravaIni(secao, QStringLiteral("Port"), QString::number(porta_), ini);
    GravaIni(secao, QStringLiteral("Database"), QStringLiteral("quillon"), ini);
    GravaIni(secao, QStringLiteral("User"), QStringLiteral("postgres"), ini);
    AbreBancoDados();
    StringConexao = MontaStringConexao(ParametrosConfigRede());
}

ServidorProprio::~ServidorProprio()
{
    // The global handle is let go first, so it no longer holds its connection when the loop closes
    // them all, including those the test opened.
    ConexaoBanco = QSqlDatabase();
    for (const QString& nome : QSqlDatabase::connectionNames())
        FechaConexao(nome);
    // "immediate" is enough because the data is discarded. An exception must not leave a
    // destructor, as it would end the whole test program.
    try {
        ParaCluster(cluster_.path(), QStringLiteral("immediate"));
    } catch (const std::exception&) {
        // Stopped by the test already.
    }
    if (quillonDirAnterior_.isEmpty())
        qunsetenv("QUILLON_DIR");
    else
        qputenv("QUILLON_DIR", quillonDirAnterior_);
}

// The port stays the same, since pg_ctl restart uses again the options of the last start.
// Connections open before the call are cut.
void ServidorProprio::reinicia()
{
    RodaComoPostgres(QStringLiteral("pg_ctl"),
                     {QStringLiteral("-D"), cluster_.filePath(QStringLiteral("data")),
                      QStringLiteral("-w"), QStringLiteral("-l"),
                      cluster_.filePath(QStringLiteral("log")), QStringLiteral("-m"),
                      QStringLiteral("fast"), QStringLiteral("restart")});
}

// The files and porta_ are kept, so inicia can bring the same data back.
void ServidorProprio::para()
{
    ParaCluster(cluster_.path(), QStringLiteral("fast"));
}

// Uses the port chosen in the constructor and tries no other, because the ini and StringConexao
// already name it.
void ServidorProprio::inicia()
{
    IniciaCluster(cluster_.path(), porta_);
}
