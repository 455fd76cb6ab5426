#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The operators who log in (table operadores), their passwords, the login check and the
// operator remembered in quillon.ini for automatic login. Database errors reach the caller as
// ErroBanco.

struct Operador {
    int codigo = 0;
    QString identificacao;
    QString nome;
    bool bloqueado = false; // a flag without a value counts as not blocked
};

// The administrator is every operator whose identification, in lower case, is "admin".
bool EhAdministrador(const QString& identificacao);

// Every operator, ordered by name.
QList<Operador> ListaOperadores(QSqlDatabase db);

std::optional<Operador> LeOperador(QSqlDatabase db, int codigo);

// Whether an operator other than codigoProprio (0 for a new operator) has this identification,
// letter case ignored.
bool IdentificacaoEmUso(QSqlDatabase db, const QString& identificacao, int codigoProprio);

// Stores an operator: code 0 adds a row, another code updates that row (ErroBanco when it no
// longer exists). The administrator keeps his identification, name and blocked flag: only his
// password changes. A non-empty senha becomes the stored password (AlteraSenhaOperador); an
// empty one keeps it. Returns the operator's code, or 0, with nothing written, when another
// operator has the identification.
int GravaOperador(QSqlDatabase db, const Operador& operador, const QString& senha);

// Removes an operator; false, with nothing removed, for the administrator.
bool ExcluiOperador(QSqlDatabase db, int codigo);

// Stores the hash of the password (letter case ignored at login). The operator's remembered
// login dies with the old password: no copy of quillon.ini connects him automatically any more.
void AlteraSenhaOperador(QSqlDatabase db, int codigo, const QString& senha);

// Whether the operator of that code is the administrator; only he opens the operators register.
bool OperadorAdministrador(QSqlDatabase db, int codigo);

enum class ResultadoLogin { Conectado, UsuarioDesconhecido, SenhaIncorreta, Bloqueado };

struct Login {
    ResultadoLogin resultado = ResultadoLogin::UsuarioDesconhecido;
    Operador operador; // the row found, when there is one
};

// Checks a login in this order: identification (letter case ignored), password, blocked flag.
// On success a password still kept in the clear is replaced by its hash.
Login VerificaLogin(QSqlDatabase db, const QString& identificacao, const QString& senha);

// "Connect automatically next time": writes [LOGIN] of quillon.ini (Codusuario, NomeUsuario, a
// new secret in protected form, Logado = "1") and keeps only the secret's hash in the
// operator's row, replacing the one of an earlier PC.
void LembraOperador(QSqlDatabase db, const Operador& operador);

// Whether start-up may connect the operator of CodUsuarioAtual without the login dialog: [LOGIN]
// Logado is "1", the secret kept in quillon.ini matches the hash in his row, and he is not
// blocked.
bool OperadorLembradoValido(QSqlDatabase db);

// Forgets the remembered operator: [LOGIN] CodUsuario "0", NomeUsuario empty, Logado "0" and no
// secret in quillon.ini; CodUsuarioAtual 0 and NomeUsuarioAtual empty; no operator in this run.
void EsqueceOperadorLembrado();

// The same, and the secret that quillon.ini kept stops working: its hash leaves the operator's
// row (when it is still the one there), so an old copy of the file connects nobody.
void EsqueceOperadorLembrado(QSqlDatabase db);

// The operator connected for this run: sets CodUsuarioAtual and NomeUsuarioAtual and keeps them
// for ReaplicaOperadorConectado.
void DefineOperadorConectado(int codigo, const QString& nome);

// After a later LeConfiguracoes, which reads the operator of quillon.ini: puts the operator of
// this run back. Nothing when no operator has been connected.
void ReaplicaOperadorConectado();
