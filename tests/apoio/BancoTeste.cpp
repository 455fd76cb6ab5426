/*
 * Gives each test its own data folder and database by copying a model that is built on first use
 * and kept for the process. The constructor points QUILLON_DIR at the folder, copies the model,
 * writes ConfigRede.ini and then opens ConexaoBanco. The destructor undoes this in reverse,
 * closing connections before dropping the database. ConexaoBanco, StringConexao and the
 * environment variable belong to the whole process, so two BancoTeste objects must not be alive at
 * once.
 */
#include "BancoTeste.h"

#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/mod_FuncsSQL.h"
#include "core/config/Ini.h"
#include "core/programa/EstadoPrograma.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <stdexcept>

ServidorPGTeste ServidorPGDeTeste()
{
    const QString pg = qEnvironmentVariable("QUILLON_TEST_PG");
    ServidorPGTeste s;
    s.host = pg.section(u':', 0, 0);
    // A missing or unreadable port converts to 0 and leaves the default: "db:5433" gives host db
    // and port 5433, "db" alone gives port 5432.
    const int porta = pg.section(u':', 1, 1).toInt();
    if (porta > 0)
        s.porta = porta;
    s.usuario = qEnvironmentVariable("QUILLON_TEST_PG_USER", QStringLiteral("postgres"));
    return s;
}

void AdministraServidorPG(const QString& comando)
{
    const ServidorPGTeste s = ServidorPGDeTeste();
    const QString nome = QStringLiteral("administracao_teste");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nome);
        db.setHostName(s.host);
        db.setPort(s.porta);
        db.setUserName(s.usuario);
        db.setDatabaseName(QStringLiteral("postgres"));
        if (!db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
        QSqlQuery q(db);
        if (!q.exec(comando))
            throw std::runtime_error(q.lastError().text().toStdString());
    }
    // Outside the block, as Qt wants no QSqlDatabase or QSqlQuery still using a connection when it
    // is removed.
    QSqlDatabase::removeDatabase(nome);
}

namespace {

void EscreveConfigRede(const QString& pasta, Motor motor, const QString& banco)
{
    const QString arquivo = pasta + QStringLiteral("/ConfigRede.ini");
    if (motor == Motor::SQLite) {
        GravaIni(QStringLiteral("CONFIG"), QStringLiteral("Mode"), QStringLiteral("LOCAL"),
                 arquivo);
        return;
    }
    const ServidorPGTeste s = ServidorPGDeTeste();
    GravaIni(QStringLiteral("CONFIG"), QStringLiteral("Mode"), QStringLiteral("LAN"), arquivo);
    GravaIni(QStringLiteral("CONFIG"), QStringLiteral("Server"), s.host, arquivo);
    GravaIni(QStringLiteral("CONFIG"), QStringLiteral("Port"), QString::number(s.porta), arquivo);
    GravaIni(QStringLiteral("CONFIG"), QStringLiteral("Database"), banco, arquivo);
    GravaIni(QStringLiteral("CONFIG"), QStringLiteral("User"), s.usuario, arquivo);
}

QString Sufixo()
{
    // The process id keeps test processes running side by side on one server from taking each
    // other's database names.
    return QString::number(QCoreApplication::applicationPid());
}

// The schema and reference data are built once per test process into a model (a file, or a
// template database), and each test copies it.
QString ModeloSQLite()
{
    // Static, so the folder lasts as long as the process and the model can be copied by later
    // tests.
    static QTemporaryDir pasta;
    static QString arquivo;
    if (arquivo.isEmpty()) {
        arquivo = pasta.filePath(QStringLiteral("modelo.db"));
        const QString nome = QStringLiteral("modelo_teste");
        AbreConexao(QStringLiteral("Mode=LOCAL;Dbq=") + arquivo, nome);
        FechaConexao(nome);
    }
    return arquivo;
}

QString ModeloPostgreSQL()
{
    static QString modelo;
    if (modelo.isEmpty()) {
        const ServidorPGTeste s = ServidorPGDeTeste();
        const QString nome = QStringLiteral("quillon_modelo_") + Sufixo();
        AdministraServidorPG(QStringLiteral("DROP DATABASE IF EXISTS ") + nome);
        AdministraServidorPG(QStringLiteral("CREATE DATABASE ") + nome);
        const QString conexao = QStringLiteral("modelo_teste");
        AbreConexao(QStringLiteral("Mode=LAN;Server=%1;Port=%2;Database=%3;Uid=%4")
                        .arg(s.host)
                        .arg(s.porta)
                        .arg(nome, s.usuario),
                    conexao);
        // PostgreSQL refuses to copy a template while another session is connected to it, so the
        // model must be closed before any test database is created.
        FechaConexao(conexao);
        // Set only once the build has succeeded, so after an exception the next call starts again
        // with the DROP.
        modelo = nome;
        // Registered after modelo was constructed, so it runs before modelo is destroyed and can
        // still read the name.
        std::atexit(
            [] { AdministraServidorPG(QStringLiteral("DROP DATABASE IF EXISTS ") + modelo); });
    }
    return modelo;
}

} // namespace

std::vector<Motor> MotoresDeTeste()
{
    std::vector<Motor> motores{Motor::SQLite};
    if (!qEnvironmentVariableIsEmpty("QUILLON_TEST_PG"))
        motores.push_back(Motor::PostgreSQL);
    return motores;
}

QString NomeMotor(Motor motor)
{
    return motor == Motor::SQLite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL");
}

BancoTeste::BancoTeste(Motor motor) : motor_(motor)
{
    quillonDirAnterior_ = qgetenv("QUILLON_DIR");
    qputenv("QUILLON_DIR", pasta_.path().toUtf8());
    if (motor == Motor::SQLite) {
        QFile::copy(ModeloSQLite(), pasta_.filePath(QStringLiteral("quillon.db")));
    } else {
        static int contador = 0;
        // The counter tells apart the databases of one process: process 812 makes
        // quillon_teste_812_1, then quillon_teste_812_2.
        nomeBanco_ = QStringLiteral("quillon_teste_%1_%2").arg(Sufixo()).arg(++contador);
        AdministraServidorPG(
            QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(nomeBanco_, ModeloPostgreSQL()));
    }
    // Must come before AbreBancoDados, so the configuration is in place when the database is
    // opened.
    EscreveConfigRede(pasta_.path(), motor, nomeBanco_);
    AbreBancoDados();
    StringConexao = MontaStringConexao(ParametrosConfigRede());
}

BancoTeste::~BancoTeste()
{
    // Lets go of the global handle first, as a copy still held would keep its connection in use
    // while it is being removed.
    ConexaoBanco = QSqlDatabase();
    // Includes the connections opened through outraConexao; PostgreSQL will not drop a database
    // that still has sessions.
    for (const QString& nome : QSqlDatabase::connectionNames())
        if (nome != QLatin1String("modelo_teste"))
            FechaConexao(nome);
    if (!nomeBanco_.isEmpty()) {
        // An exception leaving a destructor would end the whole test process, so a failed drop is
        // passed over.
        try {
            AdministraServidorPG(QStringLiteral("DROP DATABASE IF EXISTS ") + nomeBanco_);
        } catch (const std::exception&) {
        }
    }
    // An empty value counts as unset, so a variable that was set but empty before the test is
    // removed here.
    if (quillonDirAnterior_.isEmpty())
        qunsetenv("QUILLON_DIR");
    else
        qputenv("QUILLON_DIR", quillonDirAnterior_);
}

QSqlDatabase BancoTeste::db() const
{
    return ConexaoBanco;
}

QSqlDatabase BancoTeste::outraConexao(const QString& nome) const
{
    return AbreConexao(StringConexao, nome);
}
