/*
 * Keeps the operators' rows, checks their logins and manages the automatic login. A remembered
 * login has two halves: a random secret in the settings file and its SHA-256 in the operator's
 * row, and start-up compares the two. Storing a new password or forgetting the login clears the
 * hash, which makes the secret in the file useless. The connected operator lives in the
 * CodUsuarioAtual and NomeUsuarioAtual globals, with a copy in sessao that can restore them after
 * the settings are read again.
 */
#include "Operadores.h"

#include "SenhaOperador.h"
#include "core/banco/ChaveSemCaixa.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"
#include "core/banco/Transacao.h"
#include "core/config/Configuracoes.h"
#include "core/config/Ini.h"
#include "core/config/SenhaProtegida.h"
#include "core/programa/EstadoPrograma.h"

#include <QCryptographicHash>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace {

const QString SecaoLogin = QStringLiteral("LOGIN");
const QString ChaveLembranca = QStringLiteral("Lembranca");
// The columns OperadorDoRegistro reads; a query whose row goes to it must select them all.
const QString Campos = QStringLiteral("codigo, identificacao, nome, bloqueado");

// The operator connected in this run, kept apart from the settings file.
struct OperadorConectado {
    bool definido = false;
    int codigo = 0;
    QString nome;
};
// definido tells "nobody connected yet" from a real operator, so ReaplicaOperadorConectado does
// not overwrite the globals with 0 and an empty name.
OperadorConectado sessao;

Operador OperadorDoRegistro(const Recordset& rs)
{
    Operador op;
    op.codigo = rs.field(QStringLiteral("codigo")).toInt();
    op.identificacao = rs.text(QStringLiteral("identificacao"));
    op.nome = rs.text(QStringLiteral("nome"));
    op.bloqueado = rs.field(QStringLiteral("bloqueado")).toBool();
    return op;
}

// A new secret of 32 random bytes, as base64url text (43 characters).
QString NovaLembranca()
{
    QByteArray bytes(32, '\0');
    // On failure the buffer may still be all zeros, so this throws rather than hand out a
    // predictable secret. It is a runtime_error, not an ErroBanco.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), int(bytes.size())) != 1)
        throw std::runtime_error("RAND_bytes falhou");
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// The secret is random and long, so a plain SHA-256 is enough to keep it one-way.
QByteArray HashLembranca(const QString& lembranca)
{
    return QCryptographicHash::hash(lembranca.toUtf8(), QCryptographicHash::Sha256).toHex();
}

bool Iguais(const QByteArray& a, const QByteArray& b)
{
    // The sizes are compared first because CRYPTO_memcmp reads a.size() bytes from both sides. Its
    // time does not depend on where the bytes differ, unlike an ordinary comparison.
    return a.size() == b.size() && CRYPTO_memcmp(a.constData(), b.constData(), a.size()) == 0;
}

void GravaLogin(const QString& chave, const QString& valor)
{
    GravaIni(SecaoLogin, chave, valor, ArquivoQuillonIni());
}

// Writes only the hash and leaves lembranca alone. VerificaLogin relies on that when it converts a
// stored password; a real change of password goes through AlteraSenhaOperador, which also ends the
// remembered login.
void GuardaHashSenha(QSqlDatabase db, int codigo, const QString& senha)
{
    ExecutaSQL(db, QStringLiteral("UPDATE operadores SET senha = ? WHERE codigo = ?"),
               {GeraHashSenha(senha), codigo});
}

} // namespace

bool EhAdministrador(const QString& identificacao)
{
    // Exact apart from letter case: "Admin" matches, "admin " with a blank does not.
    return identificacao.toLower() == QStringLiteral("admin");
}

QList<Operador> ListaOperadores(QSqlDatabase db)
{
    Recordset rs;
    // codigo settles the order of operators with equal names.
    rs.open(db, QStringLiteral("SELECT %1 FROM operadores ORDER BY nome COLLATE portugues, codigo")
                    .arg(Campos));
    QList<Operador> lista;
    for (; !rs.eof(); rs.moveNext())
        lista << OperadorDoRegistro(rs);
    return lista;
}

std::optional<Operador> LeOperador(QSqlDatabase db, int codigo)
{
    Recordset rs;
    rs.open(db, QStringLiteral("SELECT %1 FROM operadores WHERE codigo = ?").arg(Campos), {codigo});
    if (rs.eof())
        return std::nullopt;
    return OperadorDoRegistro(rs);
}

bool IdentificacaoEmUso(QSqlDatabase db, const QString& identificacao, int codigoProprio)
{
    // ValorSQL's null stands for "no such row". The comparison uses the stored key, so both sides
    // must be made by ChaveSemCaixa, as GravaOperador does when it writes.
    return !ValorSQL(db,
                     QStringLiteral("SELECT codigo FROM operadores WHERE "
                                    "chave_identificacao = ? AND codigo <> ?"),
                     {ChaveSemCaixa(identificacao), codigoProprio})
                .isNull();
}

int GravaOperador(QSqlDatabase db, const Operador& operador, const QString& senha)
{
    // The check for a duplicate, the row and the password share one transaction, so a failure in
    // the password step does not leave a new operator stored without one.
    Transacao t(db);
    if (IdentificacaoEmUso(db, operador.identificacao, operador.codigo))
        return 0;
    int codigo = operador.codigo;
    if (codigo == 0) {
        ExecutaSQL(db,
                   QStringLiteral("INSERT INTO operadores (identificacao, chave_identificacao, "
                                  "nome, bloqueado) VALUES (?, ?, ?, ?)"),
                   {operador.identificacao, ChaveSemCaixa(operador.identificacao), operador.nome,
                    operador.bloqueado});
        // The identification's key is unique, so it finds the row just added.
        codigo = ValorSQL(db,
                          QStringLiteral("SELECT codigo FROM operadores "
                                         "WHERE chave_identificacao = ?"),
                          {ChaveSemCaixa(operador.identificacao)})
                     .toInt();
    } else {
        // The stored row, not the one passed in, decides who is the administrator: passing "maria"
        // with the administrator's code does not lift the protection, and his row stays as it is
        // while the password step below still runs.
        const std::optional<Operador> guardado = LeOperador(db, codigo);
        if (!guardado)
            throw ErroBanco(QStringLiteral("O usuário %1 não existe mais.").arg(codigo));
        if (!EhAdministrador(guardado->identificacao))
            ExecutaSQL(db,
                       QStringLiteral("UPDATE operadores SET identificacao = ?, "
                                      "chave_identificacao = ?, nome = ?, bloqueado = ? "
                                      "WHERE codigo = ?"),
                       {operador.identificacao, ChaveSemCaixa(operador.identificacao),
                        operador.nome, operador.bloqueado, codigo});
    }
    if (!senha.isEmpty())
        AlteraSenhaOperador(db, codigo, senha);
    t.confirma();
    return codigo;
}

bool ExcluiOperador(QSqlDatabase db, int codigo)
{
    Transacao t(db);
    const std::optional<Operador> op = LeOperador(db, codigo);
    // The administrator's check comes before the DELETE, so this return leaves nothing to undo. A
    // code with no row passes it, deletes nothing and still returns true.
    if (op && EhAdministrador(op->identificacao))
        return false;
    ExecutaSQL(db, QStringLiteral("DELETE FROM operadores WHERE codigo = ?"), {codigo});
    t.confirma();
    return true;
}

void AlteraSenhaOperador(QSqlDatabase db, int codigo, const QString& senha)
{
    // The new hash and the cleared lembranca are confirmed together, so a new password is never
    // stored beside a remembered login from the old one.
    Transacao t(db);
    GuardaHashSenha(db, codigo, senha);
    ExecutaSQL(db, QStringLiteral("UPDATE operadores SET lembranca = NULL WHERE codigo = ?"),
               {codigo});
    t.confirma();
}

bool OperadorAdministrador(QSqlDatabase db, int codigo)
{
    const std::optional<Operador> op = LeOperador(db, codigo);
    // A code with no row counts as not the administrator.
    return op && EhAdministrador(op->identificacao);
}

Login VerificaLogin(QSqlDatabase db, const QString& identificacao, const QString& senha)
{
    Recordset rs;
    rs.open(db,
            QStringLiteral("SELECT %1, senha FROM operadores WHERE chave_identificacao = ?")
                .arg(Campos),
            {ChaveSemCaixa(identificacao)});
    Login login;
    // No row: the result keeps its default, UsuarioDesconhecido, and the operator stays empty.
    if (rs.eof())
        return login;
    // Filled before the password is checked, so a refused login also carries the operator; callers
    // must go by resultado. Bloqueado is reported only to someone who gave the right password.
    login.operador = OperadorDoRegistro(rs);
    const QString guardada = rs.text(QStringLiteral("senha"));
    if (!ConfereSenha(senha, guardada))
        login.resultado = ResultadoLogin::SenhaIncorreta;
    else if (login.operador.bloqueado)
        login.resultado = ResultadoLogin::Bloqueado;
    else {
        login.resultado = ResultadoLogin::Conectado;
        // The same password in its stored form: a remembered login stays valid.
        if (SenhaEmClaro(guardada))
            GuardaHashSenha(db, login.operador.codigo, senha);
    }
    return login;
}

void LembraOperador(QSqlDatabase db, const Operador& operador)
{
    const QString lembranca = NovaLembranca();
    // The row is written first: if the database refuses, the exception leaves the settings file as
    // it was. The file gets the secret itself in protected form, the row only its hash.
    ExecutaSQL(db, QStringLiteral("UPDATE operadores SET lembranca = ? WHERE codigo = ?"),
               {QString::fromLatin1(HashLembranca(lembranca)), operador.codigo});
    GravaLogin(QStringLiteral("Codusuario"), QString::number(operador.codigo));
    GravaLogin(QStringLiteral("NomeUsuario"), operador.nome);
    GravaLogin(ChaveLembranca, ProtegeSenha(lembranca));
    GravaLogin(QStringLiteral("Logado"), QStringLiteral("1"));
}

bool OperadorLembradoValido(QSqlDatabase db)
{
    const QString arquivo = ArquivoQuillonIni();
    if (LeIni(SecaoLogin, QStringLiteral("Logado"), arquivo) != QStringLiteral("1"))
        return false;
    const QString lembranca = RecuperaSenha(LeIni(SecaoLogin, ChaveLembranca, arquivo));
    if (lembranca.isEmpty())
        return false;
    // Uses CodUsuarioAtual, so the settings must have been read before this call. A removed or
    // blocked operator gives no row and a cleared login gives a null; both end as false.
    const QVariant guardada = ValorSQL(
        db,
        QStringLiteral("SELECT lembranca FROM operadores WHERE codigo = ? AND bloqueado = FALSE"),
        {CodUsuarioAtual});
    return !guardada.isNull() && Iguais(HashLembranca(lembranca), guardada.toString().toLatin1());
}

void EsqueceOperadorLembrado()
{
    GravaLogin(QStringLiteral("CodUsuario"), QStringLiteral("0"));
    GravaLogin(QStringLiteral("NomeUsuario"), QString());
    GravaLogin(QStringLiteral("Logado"), QStringLiteral("0"));
    GravaLogin(ChaveLembranca, QString());
    // The globals and sessao are cleared together; otherwise ReaplicaOperadorConectado would bring
    // the forgotten operator back.
    CodUsuarioAtual = 0;
    NomeUsuarioAtual.clear();
    sessao = {};
}

void EsqueceOperadorLembrado(QSqlDatabase db)
{
    // The secret must be read before the other overload erases it from the file. The row is found
    // by the hash, not by the operator's code, so a newer secret stored from another PC is left
    // working.
    const QString lembranca = RecuperaSenha(LeIni(SecaoLogin, ChaveLembranca, ArquivoQuillonIni()));
    if (!lembranca.isEmpty())
        ExecutaSQL(db, QStringLiteral("UPDATE operadores SET lembranca = NULL WHERE lembranca = ?"),
                   {QString::fromLatin1(HashLembranca(lembranca))});
    EsqueceOperadorLembrado();
}

void DefineOperadorConectado(int codigo, const QString& nome)
{
    CodUsuarioAtual = codigo;
    NomeUsuarioAtual = nome;
    // Code that changes the connected operator should come through here: setting only the globals
    // would last until the next ReaplicaOperadorConectado, which copies sessao over them.
    sessao = {true, codigo, nome};
}

void ReaplicaOperadorConectado()
{
    if (!sessao.definido)
        return;
    CodUsuarioAtual = sessao.codigo;
    NomeUsuarioAtual = sessao.nome;
}
