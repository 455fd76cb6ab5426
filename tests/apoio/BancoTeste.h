#pragma once

#include "core/banco/Conexao.h"

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <vector>

// The engines the database tests run on: SQLite always, PostgreSQL too when QUILLON_TEST_PG
// names a server ("host:port"; user from QUILLON_TEST_PG_USER, default "postgres").
std::vector<Motor> MotoresDeTeste();
QString NomeMotor(Motor motor);

// The PostgreSQL server QUILLON_TEST_PG names (port 5432 when it names none) and its user.
struct ServidorPGTeste {
    QString host;
    int porta = 5432;
    QString usuario;
};
ServidorPGTeste ServidorPGDeTeste();

// Runs an administration command (CREATE or DROP DATABASE) on that server, connected to its
// "postgres" database.
void AdministraServidorPG(const QString& comando);

// A fresh data folder (QUILLON_DIR) with ConfigRede.ini for the engine, and a fresh database
// made by the real schema and reference data, open as ConexaoBanco. Everything is removed at
// the end.
class BancoTeste {
public:
    explicit BancoTeste(Motor motor);
    ~BancoTeste();
    BancoTeste(const BancoTeste&) = delete;
    BancoTeste& operator=(const BancoTeste&) = delete;

    Motor motor() const { return motor_; }
    QSqlDatabase db() const;
    QString pasta() const { return pasta_.path(); }
    QString arquivo(const QString& nome) const { return pasta_.filePath(nome); }

    // Opens another connection to the same database (a second PC), under the given name.
    QSqlDatabase outraConexao(const QString& nome) const;

private:
    Motor motor_;
    QTemporaryDir pasta_;
    QString nomeBanco_;
    QByteArray quillonDirAnterior_;
};
