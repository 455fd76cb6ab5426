#pragma once

#include "Esquema.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>

// The two engines of the suite: the embedded file (LOCAL) and the shared server (LAN).
enum class Motor { SQLite, PostgreSQL };

Motor MotorDe(const QSqlDatabase& db);

// What a connection needs. LOCAL: the SQLite file. LAN: the PostgreSQL server named by
// ConfigRede.ini. The password is never held here: it comes from the installation's password
// file (libpq's PGPASSFILE form, named by the key PassFile, or the user's default one).
struct ParametrosConexao {
    Motor motor = Motor::SQLite;
    QString arquivo;  // LOCAL: full path of quillon.db
    QString servidor; // LAN: host name
    int porta = 5432;
    QString banco = QStringLiteral("quillon");
    QString usuario;
    QString arquivoSenha; // LAN: password file, empty for libpq's default
};

// Reads ConfigRede.ini [CONFIG]: Mode exactly "LAN" chooses the server (keys Server, Port,
// Database, User, PassFile); anything else, or no file, the local file quillon.db.
ParametrosConexao ParametrosConfigRede();

// The description kept in StringConexao, and back. It never holds a password.
QString MontaStringConexao(const ParametrosConexao& p);
ParametrosConexao InterpretaStringConexao(const QString& stringConexao);

// A value of a libpq connection string between apostrophes, so a name or a path with blanks or
// quotes is only ever that value.
QString ValorConninfo(const QString& valor);

// Whether opening a database gives an administrator without a password the installation's
// first password (QUILLON_SENHA_ADMIN or instalacao.ini).
enum class SenhaDaInstalacao { Aplica, Deixa };

// Whether opening an SQLite file reads all of its pages once (the engine's quick check, about
// a quarter of a second for 200 MB read from the cache) before the schema is brought up to date,
// or only looks at its header, as every open does.
enum class PaginasDoArquivo { Confere, SoCabecalho };

// Opens a new connection under the given name (replacing one of that name), registers the
// functions the SQL of the suite uses and brings the schema up to date. Throws ErroBanco with
// a message naming what failed (file, server, authentication) on failure; a damaged file is
// named with what is damaged and the way forward (TextoBancoDanificado).
QSqlDatabase AbreConexao(const QString& stringConexao, const QString& nomeConexao,
                         SenhaDaInstalacao senha = SenhaDaInstalacao::Aplica,
                         PaginasDoArquivo paginas = PaginasDoArquivo::SoCabecalho);

// The same connection as AbreConexao, its schema left as it is (benchmarks and tests of an
// upgrade).
QSqlDatabase AbreConexaoSemAtualizar(const QString& stringConexao, const QString& nomeConexao);

// The pending migrations of a connection being opened, as work that may run on another thread
// (it opens a connection of its own there and tells its progress to avisa).
using TrabalhoMigracoes = std::function<void(const AvisoEsquema& avisa)>;

// How AbreConexao runs that work when migrations are pending: executa runs it, returns when it
// ended and throws its failure again. The programs install one that shows the progress while
// the work runs on another thread; without one the migrations run on the connection itself.
void DefineExecucaoMigracoes(std::function<void(const TrabalhoMigracoes&)> executa);

// The settings of a PostgreSQL session, applied on each new or renewed connection.
void ConfiguraSessaoPostgreSQL(QSqlDatabase db);

// Closes and removes a named connection.
void FechaConexao(const QString& nomeConexao);
