#pragma once

#include "core/programa/Programa.h"

#include <QString>

// The installation's settings of the external services, kept in section [SERVICOS] of
// quillon.ini. Nothing here has a built-in address or account: an empty setting means the
// service is not configured. Passwords are stored in the protected form of SenhaProtegida.h.
// Transfers use TLS with certificate checks; "SemTLS" = 1 allows a plain connection, meant for
// a local test server.

// The update server of one program (each program may have its own): scheme and host, without
// a trailing "/".
struct ServicoAtualizacao {
    QString enderecoSite;
    bool permiteSemTLS = false;
};

// The SMTP submission server of the report e-mail. The mailbox is both the sender address
// and the user name.
struct ServicoSMTP {
    QString servidor;
    int porta = 587;
    QString caixa;
    QString senha;
    bool permiteSemTLS = false;
};

// The FTP server of the on-line backup. pasta is the folder below the login folder (empty:
// the login folder); identificacao names the uploaded file of this installation.
struct ServicoFTP {
    QString servidor;
    int porta = 21;
    QString usuario;
    QString senha;
    QString pasta;
    QString identificacao;
    bool permiteSemTLS = false;
};

ServicoAtualizacao LeServicoAtualizacao(Programa programa);

// The public key that signs the program packages of the update server (for every program):
// the base64 text of its DER form, on one line. A setting holds 126 characters: an Ed25519 key
// fits; a longer key (RSA) stands in a file, PEM or base64 DER, that the setting names (a full
// path, or a name in the data folder). Reading gives the key's text either way; a value longer
// than a setting is refused.
QString LeChavePublicaAtualizacao();
bool GravaChavePublicaAtualizacao(const QString& chave);

ServicoSMTP LeServicoSMTP();
ServicoFTP LeServicoFTP();

// Each returns false when quillon.ini cannot be written or the password cannot be protected
// (or is too long for its protected form to fit a setting);
// a password is never written in the clear.
bool GravaServicoAtualizacao(Programa programa, const ServicoAtualizacao& servico);
bool GravaServicoSMTP(const ServicoSMTP& servico);
bool GravaServicoFTP(const ServicoFTP& servico);
