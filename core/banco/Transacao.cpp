#include "banco/Transacao.h"
#include "banco/TransacaoAberta.h"

#include "banco/Conexao.h"
#include "banco/ErroBanco.h"
#include "banco/Reconexao.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The transactions of one connection: how many are open, how many were cut by a lost
// connection and have not ended yet, and how many times the connection was made again.
struct TransacoesDaConexao {
    int profundidade = 0;
    int interrompidas = 0;
    quint64 geracao = 0;
};

QHash<QString, TransacoesDaConexao>& TodasTransacoes()
{
    static thread_local QHash<QString, TransacoesDaConexao> transacoes;
    return transacoes;
}

TransacoesDaConexao& Transacoes(const QString& nomeConexao)
{
    return TodasTransacoes()[nomeConexao];
}

void Executa(QSqlDatabase& db, const char* comando, TipoComando tipo)
{
    QSqlQuery q(db);
    const QString sql = QString::fromLatin1(comando);
    if (!ExecutaComReconexao(db, tipo, [&] { return q.exec(sql); }))
        throw ErroBanco(DescricaoErroSQL(sql, q.lastError().text()));
}

} // namespace

bool EmTransacao(const QString& nomeConexao)
{
    return Transacoes(nomeConexao).profundidade > 0;
}

bool TransacaoInterrompida(const QString& nomeConexao)
{
    return Transacoes(nomeConexao).interrompidas > 0;
}

void EsqueceTransacoes(const QString& nomeConexao)
{
    TransacoesDaConexao& t = Transacoes(nomeConexao);
    t.interrompidas += t.profundidade;
    t.profundidade = 0;
    ++t.geracao;
}

Transacao::Transacao(QSqlDatabase db) : db_(db)
{
    externa_ = !EmTransacao(db_.connectionName());
    // BEGIN runs again on a connection made again: nothing had been done.
    if (externa_)
        Executa(db_, MotorDe(db_) == Motor::SQLite ? "BEGIN IMMEDIATE" : "BEGIN",
                TipoComando::Leitura);
    TransacoesDaConexao& t = Transacoes(db_.connectionName());
    geracao_ = t.geracao;
    ++t.profundidade;
}

Transacao::~Transacao()
{
    if (terminada_)
        return;
    TransacoesDaConexao& t = Transacoes(db_.connectionName());
    // Cut by a lost connection: the server has dropped it already.
    if (geracao_ != t.geracao) {
        --t.interrompidas;
        return;
    }
    --t.profundidade;
    if (externa_) {
        QSqlQuery q(db_);
        q.exec(QStringLiteral("ROLLBACK"));
    }
}

void Transacao::confirma()
{
    if (terminada_)
        return;
    if (geracao_ != Transacoes(db_.connectionName()).geracao) {
        terminada_ = true;
        --Transacoes(db_.connectionName()).interrompidas;
        throw ErroTransacaoInterrompida(db_);
    }
    if (externa_)
        Executa(db_, "COMMIT", TipoComando::Confirmacao);
    terminada_ = true;
    --Transacoes(db_.connectionName()).profundidade;
}

bool HaTransacaoAberta()
{
    for (const TransacoesDaConexao& t : std::as_const(TodasTransacoes()))
        if (t.profundidade > 0)
            return true;
    return false;
}
