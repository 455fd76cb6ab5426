#pragma once

// The PostgreSQL half of a benchmark: when QUILLON_TEST_PG names a server (host:port), the
// measure runs on a database created for it there and dropped afterwards, also when the
// measure throws.

#include "core/banco/Conexao.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <functional>
#include <stdexcept>
#include <unistd.h>

namespace bench {

// The CPU milliseconds the server's processes serving the connection's database have taken so
// far (each backend's user and system time from /proc; the server runs on this machine in the
// benchmarks); 0 where /proc cannot be read.
inline double CpuDoServidorMs(QSqlDatabase db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT pid FROM pg_stat_activity WHERE datname = "
                               "current_database()")))
        return 0;
    const double porTique = 1000.0 / double(sysconf(_SC_CLK_TCK));
    double ms = 0;
    while (q.next()) {
        QFile f(QStringLiteral("/proc/%1/stat").arg(q.value(0).toLongLong()));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // The fields after the command's closing parenthesis: utime and stime are 14th and 15th
        // of the whole line, the 12th and 13th after it.
        const QByteArray linha = f.readAll();
        const QList<QByteArray> campos = linha.mid(linha.lastIndexOf(')') + 2).split(' ');
        if (campos.size() > 12)
            ms += (campos[11].toDouble() + campos[12].toDouble()) * porTique;
    }
    return ms;
}

// The test server's parameters (QUILLON_TEST_PG, QUILLON_TEST_PG_USER), without a database.
inline ParametrosConexao ServidorPostgreSQLDeTeste()
{
    const QString endereco = qEnvironmentVariable("QUILLON_TEST_PG");
    ParametrosConexao p;
    p.motor = Motor::PostgreSQL;
    p.servidor = endereco.section(u':', 0, 0);
    p.porta = endereco.section(u':', 1, 1).toInt();
    p.usuario = qEnvironmentVariable("QUILLON_TEST_PG_USER", QStringLiteral("postgres"));
    return p;
}

// An administration command (CREATE or DROP DATABASE) on the test server.
inline void AdministraPostgreSQLDeTeste(const QString& comando)
{
    const ParametrosConexao p = ServidorPostgreSQLDeTeste();
    {
        QSqlDatabase a =
            QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench_adm"));
        a.setHostName(p.servidor);
        a.setPort(p.porta);
        a.setUserName(p.usuario);
        a.setDatabaseName(QStringLiteral("postgres"));
        if (!a.open() || !QSqlQuery(a).exec(comando))
            throw std::runtime_error(a.lastError().text().toStdString());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_adm"));
}

inline void NoPostgreSQLDeTeste(const QString& prefixo,
                                const std::function<void(const QString& stringConexao)>& mede)
{
    if (qEnvironmentVariableIsEmpty("QUILLON_TEST_PG"))
        return;
    const QString banco = prefixo + QString::number(QCoreApplication::applicationPid());
    ParametrosConexao p = ServidorPostgreSQLDeTeste();
    AdministraPostgreSQLDeTeste(QStringLiteral("CREATE DATABASE ") + banco);
    p.banco = banco;
    try {
        mede(MontaStringConexao(p));
    } catch (...) {
        AdministraPostgreSQLDeTeste(QStringLiteral("DROP DATABASE IF EXISTS ") + banco);
        throw;
    }
    AdministraPostgreSQLDeTeste(QStringLiteral("DROP DATABASE IF EXISTS ") + banco);
}

} // namespace bench
