#include "banco/Conexao.h"

#include "banco/ErroBanco.h"
#include "banco/Esquema.h"
#include "banco/ExecutaSQL.h"
#include "banco/FuncoesJet.h"
#include "config/Ini.h"
#include "config/Pastas.h"
#include "operadores/SenhaInicialAdmin.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

Motor MotorDe(const QSqlDatabase& db)
{
    return db.driverName() == QLatin1String("QPSQL") ? Motor::PostgreSQL : Motor::SQLite;
}

ParametrosConexao ParametrosConfigRede()
{
    const QString arquivo = CaminhoDados(QStringLiteral("ConfigRede.ini"));
    ParametrosConexao p;
    if (LeIni(QStringLiteral("CONFIG"), QStringLiteral("Mode"), arquivo) != QLatin1String("LAN")) {
        p.arquivo = CaminhoDados(QStringLiteral("quillon.db"));
        return p;
    }
    p.motor = Motor::PostgreSQL;
    p.servidor = LeIni(QStringLiteral("CONFIG"), QStringLiteral("Server"), arquivo);
    bool ok = false;
    const int porta = LeIni(QStringLiteral("CONFIG"), QStringLiteral("Port"), arquivo).toInt(&ok);
    if (ok && porta > 0)
        p.porta = porta;
    const QString banco = LeIni(QStringLiteral("CONFIG"), QStringLiteral("Database"), arquivo);
    if (!banco.isEmpty())
        p.banco = banco;
    p.usuario = LeIni(QStringLiteral("CONFIG"), QStringLiteral("User"), arquivo);
    p.arquivoSenha = LeIni(QStringLiteral("CONFIG"), QStringLiteral("PassFile"), arquivo);
    return p;
}

QString MontaStringConexao(const ParametrosConexao& p)
{
    if (p.motor == Motor::SQLite)
        return QStringLiteral("Mode=LOCAL;Dbq=%1").arg(p.arquivo);
    return QStringLiteral("Mode=LAN;Server=%1;Port=%2;Database=%3;Uid=%4;PassFile=%5")
        .arg(p.servidor)
        .arg(p.porta)
        .arg(p.banco, p.usuario, p.arquivoSenha);
}

ParametrosConexao InterpretaStringConexao(const QString& stringConexao)
{
    ParametrosConexao p;
    for (const QString& parte : stringConexao.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype igual = parte.indexOf(u'=');
        if (igual < 0)
            continue;
        const QString chave = parte.left(igual).trimmed().toLower();
        const QString valor = parte.mid(igual + 1).trimmed();
        if (chave == QLatin1String("mode"))
            p.motor = valor == QLatin1String("LAN") ? Motor::PostgreSQL : Motor::SQLite;
        else if (chave == QLatin1String("dbq"))
            p.arquivo = valor;
        else if (chave == QLatin1String("server"))
            p.servidor = valor;
        else if (chave == QLatin1String("port"))
            p.porta = valor.toInt();
        else if (chave == QLatin1String("database"))
            p.banco = valor;
        else if (chave == QLatin1String("uid"))
            p.usuario = valor;
        else if (chave == QLatin1String("passfile"))
            p.arquivoSenha = valor;
    }
    return p;
}

namespace {

void Pragma(QSqlDatabase& db, const QString& pragma)
{
    QSqlQuery q(db);
    if (!q.exec(pragma))
        throw ErroBanco(q.lastError().text());
}

QSqlDatabase AbreSQLite(const ParametrosConexao& p, const QString& nome)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
    db.setDatabaseName(p.arquivo);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=15000"));
    if (!db.open())
        throw ErroBanco(QStringLiteral("Não foi possível abrir o banco de dados %1: %2")
                            .arg(p.arquivo, db.lastError().text()));
    Pragma(db, QStringLiteral("PRAGMA journal_mode=WAL"));
    Pragma(db, QStringLiteral("PRAGMA synchronous=NORMAL"));
    RegistraFuncoesJet(db);
    return db;
}

QSqlDatabase AbrePostgreSQL(const ParametrosConexao& p, const QString& nome)
{
    if (p.servidor.isEmpty())
        throw ErroBanco(QStringLiteral(
            "O servidor do banco de dados não está configurado (ConfigRede.ini, chave Server)."));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nome);
    db.setHostName(p.servidor);
    db.setPort(p.porta);
    db.setDatabaseName(p.banco);
    db.setUserName(p.usuario);
    QStringList opcoes{QStringLiteral("connect_timeout=10")};
    if (!p.arquivoSenha.isEmpty())
        opcoes << QStringLiteral("passfile=") + p.arquivoSenha;
    db.setConnectOptions(opcoes.join(u';'));
    if (!db.open())
        throw ErroBanco(
            QStringLiteral("Não foi possível conectar ao banco de dados %1 no servidor %2:%3: %4")
                .arg(p.banco, p.servidor)
                .arg(p.porta)
                .arg(db.lastError().databaseText().trimmed()));
    Pragma(db, QStringLiteral("SET client_min_messages TO WARNING"));
    return db;
}

} // namespace

QSqlDatabase AbreConexao(const QString& stringConexao, const QString& nomeConexao)
{
    FechaConexao(nomeConexao);
    const ParametrosConexao p = InterpretaStringConexao(stringConexao);
    try {
        QSqlDatabase db =
            p.motor == Motor::SQLite ? AbreSQLite(p, nomeConexao) : AbrePostgreSQL(p, nomeConexao);
        AtualizaEsquema(db);
        AplicaSenhaInicialAdmin(db);
        return db;
    } catch (...) {
        FechaConexao(nomeConexao);
        throw;
    }
}

void FechaConexao(const QString& nomeConexao)
{
    EsqueceComandosPreparados(nomeConexao);
    if (!QSqlDatabase::contains(nomeConexao))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(nomeConexao, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(nomeConexao);
}
