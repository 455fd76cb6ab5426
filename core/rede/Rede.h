#pragma once

#include "core/config/ConfiguracoesServicos.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The suite's network layer: HTTP(S) downloads, direct or through an HTTP proxy; FTP uploads;
// SMTP submission. Every transfer runs on the calling thread and calls the progress callback
// every few tens of milliseconds, so the caller can let its windows paint. TLS is required
// (HTTPS, explicit FTPS, SMTP STARTTLS, certificates checked) unless the request allows a plain
// connection. Each call answers what failed; no text of a result ever holds a password.

enum class FalhaRede {
    Nenhuma,
    Configuracao,  // an address or account missing, or a plain address where TLS is required
    ArquivoLocal,  // the local file could not be read, written or replaced
    Conexao,       // host or proxy not reached, TLS refused or certificate not trusted
    Autenticacao,  // the server refused the login
    TempoEsgotado, // no connection, or no data, within the time limit
    Resposta,      // the server answered with an error, or the answer failed a check
    Transferencia, // the transfer broke off
};

struct ResultadoRede {
    FalhaRede falha = FalhaRede::Nenhuma;
    QString erro;     // what failed, in words; empty on success
    long codigo = 0;  // the server's last reply code (HTTP status, FTP or SMTP reply)
    qint64 bytes = 0; // body bytes received, or bytes sent
    // HTTP only: the answer's Content-Length (-1 when absent), Content-Type and first bytes.
    qint64 tamanhoAnunciado = -1;
    QString tipoConteudo;
    QByteArray inicioCorpo;

    bool ok() const { return falha == FalhaRede::Nenhuma; }
};

// Bytes done and the total expected (0 while unknown).
using ProgressoRede = std::function<void(qint64 feito, qint64 total)>;

struct OpcoesTransferencia {
    // Limit for the connection, and for a stall: fewer than one byte a second for this long.
    int segundosLimite = 30;
    ProgressoRede progresso;
};

// An HTTP proxy; an empty usuario means the proxy needs no login.
struct ProxyHTTP {
    QString host;
    QString porta;
    QString usuario;
    QString senha;
};

struct PedidoHTTP {
    QString url;
    bool permiteSemTLS = false;     // http:// accepted too (local test server)
    std::optional<ProxyHTTP> proxy; // none: direct connection, whatever the environment says
};

// GET of url into corpo. Success needs a complete answer with a 2xx status; redirects are
// followed. corpo holds nothing of an error answer.
ResultadoRede ObtemHTTP(const PedidoHTTP& pedido, QByteArray& corpo,
                        const OpcoesTransferencia& opcoes = {});

// Decides on a complete 2xx answer before it replaces the file: an empty text accepts it,
// otherwise the text says what is wrong.
using ConfereDownload = std::function<QString(const ResultadoRede&)>;

// GET of url into a temporary file beside destino, which replaces destino only when the
// answer is complete, has a 2xx status and passes confere. On failure destino is untouched.
ResultadoRede ObtemHTTPArquivo(const PedidoHTTP& pedido, const QString& destino,
                               const ConfereDownload& confere = {},
                               const OpcoesTransferencia& opcoes = {});

// Uploads arquivoLocal as nomeRemoto into the service's folder, replacing a file of that name.
ResultadoRede EnviaArquivoFTP(const ServicoFTP& servico, const QString& arquivoLocal,
                              const QString& nomeRemoto, const OpcoesTransferencia& opcoes = {});

// Submits a complete message (headers and body, lines ending in CR LF) from the service's
// mailbox, logging in with the mailbox and its password.
ResultadoRede EnviaMensagemSMTP(const ServicoSMTP& servico, const QStringList& destinatarios,
                                const QByteArray& mensagem, const OpcoesTransferencia& opcoes = {});
