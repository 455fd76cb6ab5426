#pragma once

#include "BancoTeste.h"

#include "core/banco/Conexao.h"
#include "core/banco/ExecutaSQL.h"
#include "core/empresa/ControleEmpresaRede.h"

#include <QDeadlineTimer>
#include <QString>
#include <QThread>
#include <semaphore>
#include <thread>

// This program loses the company it holds, as when its lock connection is dropped and its row
// goes: its row is deleted and, on PostgreSQL, the server ends its lock connection; returns once
// the server no longer shows the lock. The program still believes it holds the company.
inline void PerdeEmpresa(QSqlDatabase db, int codEmpresa)
{
    ExecutaSQL(db, QStringLiteral("DELETE FROM ControleEmpresaRede WHERE CodEmpresa = ?"),
               {codEmpresa});
    if (MotorDe(db) != Motor::PostgreSQL)
        return;
    const QString travas =
        QStringLiteral("FROM pg_locks WHERE locktype = 'advisory' AND objid = CAST(? AS oid) AND "
                       "objsubid = 2 AND pid <> pg_backend_pid()");
    ExecutaSQL(db, QStringLiteral("SELECT pg_terminate_backend(pid) ") + travas, {codEmpresa});
    const QDeadlineTimer prazo(60000);
    while (ValorSQL(db, QStringLiteral("SELECT COUNT(*) ") + travas, {codEmpresa}).toInt() > 0 &&
           !prazo.hasExpired())
        QThread::msleep(10);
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
