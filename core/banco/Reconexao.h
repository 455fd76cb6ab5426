#pragma once

#include "ErroBanco.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>

// A connection to the server that was lost (a server restart, a network failure) is noticed
// here, once for every caller: the connection is closed, its prepared statements and open
// transactions are forgotten, and it is made again, up to TentativasReconexao times with the wait
// shown. A read outside a transaction then runs again; a write is reported (its commit may have
// happened before the reply was lost); a transaction fails whole. The embedded file never loses
// its connection.

// A statement that did not run, or may not have run, because the connection to the server was
// lost. reconectada(): the connection was made again and the next statement runs on it.
class ErroConexaoPerdida : public ErroBanco {
public:
    ErroConexaoPerdida(const QString& descricao, bool reconectada)
        : ErroBanco(descricao), reconectada_(reconectada)
    {
    }
    bool reconectada() const { return reconectada_; }

private:
    bool reconectada_;
};

// The error of a statement or commit of a transaction cut by a lost connection.
ErroConexaoPerdida ErroTransacaoInterrompida(const QSqlDatabase& db);

constexpr int TentativasReconexao = 10;
constexpr int IntervaloReconexaoMs = 1500;

// What a statement does, which decides what happens to it when the connection is lost.
enum class TipoComando {
    Leitura,    // runs again on the new connection, outside a transaction
    Escrita,    // reported: it may have been done
    Confirmacao // a transaction's commit: reported, it may have been done
};

// Leitura for a SELECT, Escrita for anything else.
TipoComando TipoDoComando(const QString& sql);

// Runs one statement (executa answers whether it ran) with the connection kept: a connection
// found closed is made again first, and a statement that fails because the connection is gone
// is handled as its type says. Throws ErroConexaoPerdida when the statement cannot be run or
// reported as done; false when the database refused the statement itself.
bool ExecutaComReconexao(QSqlDatabase db, TipoComando tipo, const std::function<bool()>& executa);

// Whether the connection is gone (closed, or broken on the server's side), on PostgreSQL.
bool ConexaoCaiu(const QSqlDatabase& db);

// A connection whose state dies with it (the company locks): when lost it is closed and
// reported, never made again.
void NaoReconecta(const QString& nomeConexao);

// Shows the wait between two tries: espera(aviso, tentativa, total) waits IntervaloReconexaoMs
// with the wait shown, termina() removes it. Without it the thread only sleeps.
struct EsperaReconexao {
    std::function<void(const QString& aviso, int tentativa, int total)> espera;
    std::function<void()> termina;
};
void DefineEsperaReconexao(EsperaReconexao espera);

// Work that runs on a connection made again before any other statement (the company locks
// taken back), also when the program opens its connection anew. When it throws, the
// connection is closed again, so no statement runs without it.
void DefineAposReconexao(std::function<void(QSqlDatabase)> acao);
void ExecutaAposReconexao(QSqlDatabase db);

// Runs a write that may run twice (deleting this PC's own rows) once more when the connection
// was lost and made again during it.
void RepeteAposReconexao(const std::function<void()>& escrita);
