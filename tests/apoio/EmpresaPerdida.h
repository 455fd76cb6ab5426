#pragma once

#include "BancoTeste.h"

#include "core/banco/Conexao.h"
#include "core/banco/ExecutaSQL.h"
#include "core/empresa/ControleEmpresaRede.h"

#include <QDeadlineTimer>
#include <QString>
#include <QThread>
#include <gtest/gtest.h>
#include <semaphore>
#include <thread>

// The rows of pg_locks that hold the company's advisory lock (the one value) in this test's own
// database, for connections other than the asking one: tests running at once on one server use
// the same company codes in other databases.
inline const QString TravasDaEmpresaNoBanco =
    QStringLiteral("FROM pg_locks WHERE locktype = 'advisory' AND objid = CAST(? AS oid) AND "
                   "objsubid = 2 AND database = (SELECT oid FROM pg_database WHERE datname = "
                   "current_database()) AND pid <> pg_backend_pid()");

// The server ends the connections that hold the company's advisory lock, but the one of server
// process `poupado` when given; returns once it no longer shows their locks, and fails the test
// when it still shows them after a minute.
inline void EncerraTravaNoServidor(QSqlDatabase db, int codEmpresa, qint64 poupado = 0)
{
    const QString travas = TravasDaEmpresaNoBanco + QStringLiteral(" AND pid <> ?");
    ExecutaSQL(db, QStringLiteral("SELECT pg_terminate_backend(pid) ") + travas,
               {codEmpresa, poupado});
    const QDeadlineTimer prazo(60000);
    while (ValorSQL(db, QStringLiteral("SELECT COUNT(*) ") + travas, {codEmpresa, poupado})
               .toInt() > 0) {
        if (prazo.hasExpired()) {
            ADD_FAILURE() << "the server still shows the lock of company " << codEmpresa;
            return;
        }
        QThread::msleep(10);
    }
}

// This program loses the company it holds, as when the connections that hold it drop and its
// row goes: its row is deleted and, on PostgreSQL, the server ends every connection that holds
// the company's lock (the lock connection, and the program's connection once it wrote there);
// returns once the server no longer shows the lock. The program still believes it holds the
// company.
inline void PerdeEmpresa(const BancoTeste& banco, int codEmpresa)
{
    ExecutaSQL(banco.db(), QStringLiteral("DELETE FROM ControleEmpresaRede WHERE CodEmpresa = ?"),
               {codEmpresa});
    if (MotorDe(banco.db()) != Motor::PostgreSQL)
        return;
    const QString nome = QStringLiteral("perde_empresa");
    {
        QSqlDatabase outra = banco.outraConexao(nome);
        EncerraTravaNoServidor(outra, codEmpresa);
    }
    FechaConexao(nome);
}

// Another PC that takes a company on its own thread and connection and holds it until the object
// ends. tomada(): whether it took it.
class OutroPCSegura {
public:
    OutroPCSegura(const BancoTeste& banco, int codEmpresa, const QString& pc)
        : thread_([this, &banco, codEmpresa, pc] {
              const QString nome = QStringLiteral("outro_pc_segura");
              {
                  const QSqlDatabase db = banco.outraConexao(nome);
                  tomada_ = OcupaEmpresaRede(db, codEmpresa, pc, QStringLiteral("LP")) ==
                            OcupacaoEmpresa::Tomada;
                  tomou_.release();
                  larga_.acquire();
                  LiberaEmpresaRede(db, codEmpresa, pc);
              }
              FechaConexao(nome);
          })
    {
        tomou_.acquire();
    }
    ~OutroPCSegura()
    {
        larga_.release();
        thread_.join();
    }
    OutroPCSegura(const OutroPCSegura&) = delete;
    OutroPCSegura& operator=(const OutroPCSegura&) = delete;

    bool tomada() const { return tomada_; }

private:
    std::binary_semaphore tomou_{0}, larga_{0};
    bool tomada_ = false;
    std::thread thread_;
};
