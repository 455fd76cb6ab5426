#pragma once

#include "core/banco/Conexao.h"

#include <QString>

class QWidget;

namespace launcher {

// ConfigRede.ini in the data folder, [CONFIG]: Mode ("LOCAL" or "LAN"), Server (host of the
// PostgreSQL server), Path (the folder of the database on the server), and the keys of the
// connection that the installation sets (Port, Database, User, PassFile).
QString ArquivoConfigRede();

// Writes ConfigRede.ini anew with Mode, Server and Path, and EsteServidor = 1 when the set-up
// made this PC the server; Port, Database, User and PassFile of the earlier file are kept. False
// when the file cannot be written.
bool GravaConfigRede(const QString& servidor, const QString& caminho, const QString& modo,
                     bool esteServidor = false);

// Whether this PC is the server of the network set-up: the set-up's flag EsteServidor, or a
// Server that names this machine (its name, letter case aside, or one of its own addresses,
// loopback included, given as such or by a name that resolves to one).
bool EsteComputadorEhServidor();

// The LAN connection that ConfigRede.ini would name with that server.
ParametrosConexao ParametrosRede(const QString& servidor);

// On the server PC: opens the shared database (which applies the migrations under their lock)
// and loads the text dump of the local database file into it, in one transaction under the
// migrations' lock. A server that holds any row a new database does not ship is refused with
// ErroBanco naming what it holds, and nothing is written. Throws ErroBanco or ErroBackup naming
// what failed.
void PreparaBancoServidor(const ParametrosConexao& rede, const QString& arquivoLocal);

// Opens a connection to the shared database and closes it; throws ErroBanco when it fails.
void TestaConexaoRede(const ParametrosConexao& rede);

// The LAN set-up: when this PC is the server the database at servidor is prepared, then the
// connection is tested; only when both succeed ConfigRede.ini is written (mode LAN, servidor as
// its Server). Otherwise the message "Não foi possível criar uma conexão com o banco de dados!"
// names what failed and the earlier file stays. Returns whether the set-up succeeded.
bool ConfiguraRede(const QString& servidor, const QString& caminho, bool esteServidor);

// The server the set-up proposes when this PC is the server: the Server of ConfigRede.ini where
// there is one (an address such as 127.0.0.1), otherwise this PC's name.
QString ServidorDestePC();

// After the mode changed: StringConexao names the mode's database, and an open ConexaoBanco is
// opened again on it (a failure is shown in a message).
void ReabreBancoNoModo();

// The first-network check of start-up: when ConfigRede.ini is missing, the network wizard runs
// (it completes by itself in local mode). False when the user abandoned the wizard.
bool VerificaConfiguracaoRede(QWidget* pai);

} // namespace launcher
