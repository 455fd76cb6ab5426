#include "Transacao.h"
#include "TransacaoAberta.h"

#include "Conexao.h"
#include "ErroBanco.h"
#include "LeituraDireta.h"
#include "Reconexao.h"

#include <QHash>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <libpq-fe.h>

namespace {

// The transactions of one connection: how many are open, how many were cut by a lost
// connection and have not ended yet, how many times the connection was made again, and the
// first failure no savepoint undid yet (with the level it happened at).
struct TransacoesDaConexao {
    int profundidade = 0;
    int interrompidas = 0;
    quint64 geracao = 0;
    int nivelFalha = 0; // 0: no failure
    QString falha;
    bool regraAplicada = false; // the write rule, in the open transaction
    bool instantaneo = false;   // the outer transaction is a snapshot of a read
    quint64 renovacoes = 0;     // times the connection was forgotten or made again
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

void EsqueceFalha(TransacoesDaConexao& t)
{
    t.nivelFalha = 0;
    t.falha.clear();
}

std::function<void(QSqlDatabase)>& RegraDeEscrita()
{
    static std::function<void(QSqlDatabase)> regra;
    return regra;
}

// The table a write statement writes into; empty for any other statement. Found once per
// statement text: a batch runs the same few texts for every row.
QString TabelaEscrita(const QString& sql)
{
    static const QRegularExpression escrita(
        QStringLiteral(
            "^\\s*(?:INSERT\\s+(?:OR\\s+\\w+\\s+)?INTO|REPLACE\\s+INTO|UPDATE|DELETE\\s+FROM)"
            "\\s+(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    constexpr qsizetype Maximo = 256;
    static thread_local QHash<QString, QString> tabelas;
    if (const auto achada = tabelas.constFind(sql); achada != tabelas.cend())
        return *achada;
    if (tabelas.size() >= Maximo)
        tabelas.clear();
    return *tabelas.insert(sql, escrita.match(sql).captured(1));
}

// Counts what can change what the write rule proved on any connection of this thread.
quint64& MudancasDaRegra()
{
    static thread_local quint64 mudancas = 1;
    return mudancas;
}

void Executa(QSqlDatabase& db, const QString& sql, TipoComando tipo)
{
    RecusaDuranteLeitura(db, sql);
    QSqlQuery q(db);
    if (!ExecutaComReconexao(db, tipo, [&] { return q.exec(sql); })) {
        const QString descricao = DescricaoErroSQL(sql, q.lastError().text());
        RegistraFalhaNaTransacao(db.connectionName(), descricao);
        throw ErroBanco(descricao);
    }
}

QString NomeSavepoint(int nivel)
{
    return QStringLiteral("quillon_%1").arg(nivel);
}

// Whether the server has aborted the open transaction (its COMMIT would roll back).
bool AbortadaNoServidor(const QSqlDatabase& db)
{
    if (MotorDe(db) != Motor::PostgreSQL)
        return false;
    const QVariant alca = db.driver()->handle();
    if (qstrcmp(alca.typeName(), "pg_conn*") != 0 && qstrcmp(alca.typeName(), "PGconn*") != 0)
        return false;
    PGconn* conexao = *static_cast<PGconn* const*>(alca.constData());
    return conexao && PQtransactionStatus(conexao) == PQTRANS_INERROR;
}

QString ComandoInicio(Motor motor, Transacao::Modo modo)
{
    if (modo == Transacao::Modo::Instantaneo)
        return motor == Motor::SQLite
                   ? QStringLiteral("BEGIN")
                   : QStringLiteral("BEGIN TRANSACTION ISOLATION LEVEL REPEATABLE READ READ ONLY");
    return motor == Motor::SQLite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN");
}

} // namespace

bool EmTransacao(const QString& nomeConexao)
{
    return Transacoes(nomeConexao).profundidade > 0;
}

bool EmInstantaneo(const QString& nomeConexao)
{
    const TransacoesDaConexao& t = Transacoes(nomeConexao);
    return t.profundidade > 0 && t.instantaneo;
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
    EsqueceFalha(t);
    t.regraAplicada = false;
    ++t.geracao;
    ConexaoRenovada(nomeConexao);
}

void RegistraFalhaNaTransacao(const QString& nomeConexao, const QString& descricao)
{
    TransacoesDaConexao& t = Transacoes(nomeConexao);
    if (t.profundidade == 0 || t.nivelFalha > 0)
        return;
    t.nivelFalha = t.profundidade;
    t.falha = descricao;
}

void VerificaTransacaoSemFalha(const QString& nomeConexao)
{
    const TransacoesDaConexao& t = Transacoes(nomeConexao);
    if (t.nivelFalha > 0)
        throw ErroBanco(QStringLiteral("A operação foi interrompida por uma falha anterior e "
                                       "nada dela foi gravado.\n\n") +
                        t.falha);
}

Transacao::Transacao(QSqlDatabase db, Modo modo) : db_(db)
{
    const QString nome = db_.connectionName();
    nivel_ = Transacoes(nome).profundidade + 1;
    // BEGIN runs again on a connection made again: nothing had been done.
    if (nivel_ == 1)
        Executa(db_, ComandoInicio(MotorDe(db_), modo), TipoComando::Leitura);
    else
        Executa(db_, QStringLiteral("SAVEPOINT ") + NomeSavepoint(nivel_), TipoComando::Escrita);
    TransacoesDaConexao& t = Transacoes(nome);
    geracao_ = t.geracao;
    if (nivel_ == 1)
        t.instantaneo = modo == Modo::Instantaneo;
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
    QSqlQuery q(db_);
    if (nivel_ == 1) {
        q.exec(QStringLiteral("ROLLBACK"));
        EsqueceFalha(t);
        t.regraAplicada = false;
        return;
    }
    const QString nome = NomeSavepoint(nivel_);
    if (q.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + nome)) {
        q.exec(QStringLiteral("RELEASE SAVEPOINT ") + nome);
        if (t.nivelFalha >= nivel_)
            EsqueceFalha(t);
    } else if (t.nivelFalha == 0 || t.nivelFalha > t.profundidade) {
        // What the savepoint wrote stays: the enclosing transaction must not commit it.
        t.nivelFalha = t.profundidade;
        t.falha = DescricaoErroSQL(QStringLiteral("ROLLBACK TO SAVEPOINT"), q.lastError().text());
    }
}

void Transacao::confirma()
{
    if (terminada_)
        return;
    const QString nome = db_.connectionName();
    if (geracao_ != Transacoes(nome).geracao) {
        terminada_ = true;
        --Transacoes(nome).interrompidas;
        throw ErroTransacaoInterrompida(db_);
    }
    VerificaTransacaoSemFalha(nome);
    if (nivel_ == 1) {
        if (AbortadaNoServidor(db_))
            throw ErroBanco(QStringLiteral("O servidor do banco de dados desfez a transação por "
                                           "uma falha anterior: nada dela foi gravado."));
        Executa(db_, QStringLiteral("COMMIT"), TipoComando::Confirmacao);
    } else {
        Executa(db_, QStringLiteral("RELEASE SAVEPOINT ") + NomeSavepoint(nivel_),
                TipoComando::Escrita);
    }
    terminada_ = true;
    TransacoesDaConexao& t = Transacoes(nome);
    if (--t.profundidade == 0)
        t.regraAplicada = false;
}

bool HaTransacaoAberta()
{
    for (const TransacoesDaConexao& t : std::as_const(TodasTransacoes()))
        if (t.profundidade > 0)
            return true;
    return false;
}

void DefineRegraDeEscrita(std::function<void(QSqlDatabase)> regra)
{
    RegraDeEscrita() = std::move(regra);
}

void AplicaRegraDeEscritaNaTabela(QSqlDatabase db, const QString& tabela)
{
    // The rule's own statements (it may take the company again) do not run it again.
    static thread_local bool aplicando = false;
    // A write of the lock rows may change the hold the rule proves.
    if (tabela.compare(QLatin1String("ControleEmpresaRede"), Qt::CaseInsensitive) == 0) {
        ProvaDaRegraMudou();
        return;
    }
    if (!RegraDeEscrita() || aplicando)
        return;
    if (Transacoes(db.connectionName()).regraAplicada)
        return;
    aplicando = true;
    const auto fim = qScopeGuard([] { aplicando = false; });
    RegraDeEscrita()(db);
    TransacoesDaConexao& t = Transacoes(db.connectionName());
    t.regraAplicada = t.profundidade > 0;
}

void ProvaDaRegraMudou()
{
    ++MudancasDaRegra();
}

void ConexaoRenovada(const QString& nomeConexao)
{
    ++Transacoes(nomeConexao).renovacoes;
}

quint64 GeracaoDaProvaDaRegra(const QString& nomeConexao)
{
    // Both counts only grow: their sum changes whenever either does.
    return MudancasDaRegra() + Transacoes(nomeConexao).renovacoes;
}

void AplicaRegraDeEscrita(QSqlDatabase db, const QString& sql)
{
    if (const QString tabela = TabelaEscrita(sql); !tabela.isEmpty())
        AplicaRegraDeEscritaNaTabela(db, tabela);
}
