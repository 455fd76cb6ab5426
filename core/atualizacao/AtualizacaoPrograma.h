#pragma once

#include "core/rede/mod_Genericas.h"

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

class QLabel;

// The update window's procedures that no command reaches: the program's self-update from the
// update server, the reload of the activity codes (table cnae) with the translation of the
// companies' codes from CNAE 1.1 to CNAE 2.0, and the 2007 row of upf.

// The update window's progress controls; any of them may be missing.
struct ControlesAtualizacao {
    ControlesProgresso progresso;
    QLabel* lblEmpresa = nullptr;
};

// True when the server's version (major.minor.revision) is newer than the running one: greater
// compared as text, and its last three characters, a whole number, greater than the running
// revision; last characters that are no number ("1.0.99" ends in ".99") are no newer version.
bool VersaoMaisNova(const QString& versaoServidor, const QString& versaoAtual);

// True when assinatura is a valid signature of the file's bytes under the public key (base64
// of its DER form, PEM armour allowed): Ed25519 or Ed448, or RSA or ECDSA over SHA-256.
bool AssinaturaValida(const QString& arquivo, const QByteArray& assinatura,
                      const QString& chavePublica);

// The self-update. Asks the update server's /versao.asp for the newest version ([VERSAO]
// executavel) and, when it is newer than versaoAtual, downloads the program file as the update
// package and its detached signature (the file's name + ".sig", in base64). Only a package whose
// signature verifies with the key of the settings is kept: the updater beside the programs is
// then started with the package's path and the answer is true (the caller ends the program).
// Any failure ends it without a message, starts nothing and answers false.
bool AtualizaEXE(const QString& versaoAtual, const ControlesProgresso& progresso = {});

// One row of the CNAE file: the columns it names and their values.
struct RegistroCNAE {
    QStringList colunas;
    QVariantList valores;
};

// The rows of a CNAE file. Each line (lines end in CR LF) that adds a row to cnae has the form
// INSERT INTO cnae (column, ...) VALUES (value, ...), the values being texts in single quotes
// (a quote doubled inside), numbers, NULL, TRUE or FALSE; the file is taken as data, never run.
// Empty lines and lines of any other kind are passed over. Throws std::runtime_error, naming
// the line, for a row line that does not read whole, names a column that cnae lacks or gives a
// value of the wrong kind, and for a file without any row.
QList<RegistroCNAE> LeArquivoCNAE(const QString& texto);

// The number of cnae rows that ship with a new database.
int LinhasCNAEEmbarcadas();

// Marks the subclasses 2222-6/00 and 6311-9/00 as allowed in the simplified regime. Unless cnae
// holds as many rows as ship with a new database, downloads cnae.sql from the update server and, in
// one transaction, replaces the rows of cnae by the file's rows and gives each company whose code
// appears among the former codes (subclasse1) of a row the subclass of the first such row, by
// code. A failed download changes nothing more. A damaged file throws std::runtime_error and a
// database failure ErroBanco; both leave cnae and the companies as they were.
void AtualizaCNAE(QSqlDatabase db, const ControlesAtualizacao& controles = {});

// Adds the row of 2007 to upf unless that year has one.
void AtualizaUPF(QSqlDatabase db);
