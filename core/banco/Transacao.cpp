#include "Transacao.h"
#include "BancoDanificado.h"
#include "TransacaoAberta.h"

#include "Conexao.h"
#include "ErroBanco.h"
#include "LeituraDireta.h"
#include "MotorNativo.h"
#include "Reconexao.h"
#include "VersaoSqlite.h"

#include <QHash>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <libpq-fe.h>
#include <unordered_map>
#include <utility>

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
    bool exigeVersao = false;   // SQLite: the next write's commit requires the proof's mark
    // Times the connection was forgotten or made again, or (SQLite) found another connection's
    // commit since the rule's proof.
    quint64 renovacoes = 0;
};

// Node-based, so an entry stays where it is while others are added.
std::unordered_map<QString, TransacoesDaConexao>& TodasTransacoes()
{
    static thread_local std::unordered_map<QString, TransacoesDaConexao> transacoes;
    return transacoes;
}

TransacoesDaConexao& Transacoes(const QString& nomeConexao)
{
    // Each statement asks for its connection's entry several times: the last one asked for is
    // kept, known by the shared text of its name (held here, so no other name can share it).
    static thread_local QString ultimoNome;
    static thread_local TransacoesDaConexao* ultima = nullptr;
    if (ultima && nomeConexao.constData() == ultimoNome.constData() &&
        nomeConexao.size() == ultimoNome.size())
        return *ultima;
    TransacoesDaConexao& t = TodasTransacoes()[nomeConexao];
    ultimoNome = nomeConexao;
    ultima = &t;
    return t;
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

// What a write statement writes: its table (empty for any other statement) and whether it
// returns rows (RETURNING: its commit comes when they have been read).
struct Escrita {
    QString tabela;
    bool devolveLinhas = false;
};

// Found once per statement text: a batch runs the same few texts for every row.
Escrita EscritaDe(const QString& sql)
{
    static const QRegularExpression escrita(
        QStringLiteral(
            "^\\s*(?:INSERT\\s+(?:OR\\s+\\w+\\s+)?INTO|REPLACE\\s+INTO|UPDATE|DELETE\\s+FROM)"
            "\\s+(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression devolve(QStringLiteral("\\bRETURNING\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    constexpr qsizetype Maximo = 256;
    static thread_local QHash<QString, Escrita> escritas;
    if (const auto achada = escritas.constFind(sql); achada != escritas.cend())
        return *achada;
    if (escritas.size() >= Maximo)
        escritas.clear();
    Escrita e{escrita.match(sql).captured(1), false};
    e.devolveLinhas = !e.tabela.isEmpty() && devolve.match(sql).hasMatch();
    return *escritas.insert(sql, e);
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
        const QString descricao = DescricaoErroBanco(db, sql, TextoErroMotor(q.lastError()));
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

ProvaNaConfirmacao& ProvaDaConfirmacao()
{
    static ProvaNaConfirmacao prova;
    return prova;
}

enum class Confirmacao { SemProva, Feita, Recusada };

// PostgreSQL: the commit of a transaction the write rule ran in, with the rule's proof in the
// same round trip (the statements of one text run in order, and those after one that fails do
// not run). SemProva when the rule has nothing to prove (the caller commits alone); Recusada,
// the transaction left aborted on the server, when the proof failed.
Confirmacao ConfirmaComProva(QSqlDatabase& db)
{
    const QByteArray prova =
        ProvaDaConfirmacao().comando ? ProvaDaConfirmacao().comando(db) : QByteArray();
    if (prova.isEmpty())
        return Confirmacao::SemProva;
    // The proof, then the commit, in one text.
    const QByteArray sql = prova + ';' + QByteArrayLiteral("COMMIT");
    RecusaDuranteLeitura(db, QByteArrayView(sql));
    QString erro;
    QByteArray estado;
    const bool feita = ExecutaComReconexao(db, TipoComando::Confirmacao, [&] {
        PGconn* conexao = AlcaPostgreSQL(db);
        if (!conexao)
            return false;
        PGresult* r = PQexec(conexao, sql.constData());
        const bool certa =
            r && PQresultStatus(r) == PGRES_COMMAND_OK && qstrcmp(PQcmdStatus(r), "COMMIT") == 0;
        if (!certa) {
            estado = r ? QByteArray(PQresultErrorField(r, PG_DIAG_SQLSTATE)) : QByteArray();
            if (r && PQresultStatus(r) == PGRES_COMMAND_OK)
                erro = QStringLiteral("O servidor desfez a transação.");
            else
                erro = TextoErroMotor(
                    QString::fromUtf8(r ? PQresultErrorMessage(r) : PQerrorMessage(conexao))
                        .trimmed(),
                    QString::fromLatin1(estado));
        }
        PQclear(r);
        return certa;
    });
    if (feita)
        return Confirmacao::Feita;
    if (estado == EstadoProvaRecusada)
        return Confirmacao::Recusada;
    const QString descricao = DescricaoErroBanco(db, QStringLiteral("COMMIT"), erro);
    RegistraFalhaNaTransacao(db.connectionName(), descricao);
    throw ErroBanco(descricao);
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
        // SQLite: a commit at the mark of the rule's proof carries it over.
        const auto confirma = [this] {
            Executa(db_, QStringLiteral("COMMIT"), TipoComando::Confirmacao);
            return true;
        };
        if (MotorDe(db_) == Motor::SQLite) {
            ExecutaVigiada(db_, false, confirma);
        } else if (!Transacoes(nome).regraAplicada) {
            confirma();
        } else {
            switch (ConfirmaComProva(db_)) {
            case Confirmacao::SemProva:
                confirma();
                break;
            case Confirmacao::Feita:
                break;
            case Confirmacao::Recusada: {
                // Rolled back before the refusal's text is asked: it may read the database.
                terminada_ = true;
                TransacoesDaConexao& t = Transacoes(nome);
                --t.profundidade;
                EsqueceFalha(t);
                t.regraAplicada = false;
                QSqlQuery(db_).exec(QStringLiteral("ROLLBACK"));
                throw ErroBanco(ProvaDaConfirmacao().recusa
                                    ? ProvaDaConfirmacao().recusa(db_)
                                    : QStringLiteral("A gravação foi desfeita: nada foi gravado."));
            }
            }
        }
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
    for (const auto& [nome, t] : std::as_const(TodasTransacoes()))
        if (t.profundidade > 0)
            return true;
    return false;
}

void DefineRegraDeEscrita(std::function<void(QSqlDatabase)> regra)
{
    RegraDeEscrita() = std::move(regra);
}

void DefineProvaNaConfirmacao(ProvaNaConfirmacao prova)
{
    ProvaDaConfirmacao() = std::move(prova);
}

namespace {

// Runs the rule for a write on the connection `t` holds, once per transaction. Outside a
// transaction on SQLite the rule may stand on its proof's mark, current as of the connection's
// last statement: the write that follows then commits only while the mark stands (`vigiavel`:
// its commit comes before the statement returns), or the other connections' commits are seen
// before the rule looks (a write whose commit waits until its rows are read).
void AplicaRegra(QSqlDatabase db, TransacoesDaConexao& t, bool vigiavel)
{
    // The rule's own statements (it may take the company again) do not run it again.
    static thread_local bool aplicando = false;
    t.exigeVersao = false;
    if (!RegraDeEscrita() || aplicando || t.regraAplicada)
        return;
    const bool sqlite = MotorDe(db) == Motor::SQLite;
    const bool foraSqlite = t.profundidade == 0 && sqlite;
    // A write transaction holds the write lock from its BEGIN, whose start saw every commit of
    // another connection made before it: the mark, as it stands now, holds until the commit.
    const bool sobTrava = sqlite && t.profundidade > 0 && !t.instantaneo;
    if (foraSqlite || sobTrava) {
        if (foraSqlite && !vigiavel)
            AtualizaVersaoDados(db);
        // Another connection committed since the proof's mark: what the rule proved on this
        // connection no longer stands, and it proves again (marking anew).
        if (EstadoDaMarca(db) == MarcaDaVersao::Movida) {
            EsqueceVersaoDaProva(db.connectionName());
            ++t.renovacoes;
        }
    }
    aplicando = true;
    const auto fim = qScopeGuard([] { aplicando = false; });
    const QString nome = db.connectionName();
    RegraDeEscrita()(db);
    // The rule may have used other connections: the connection's entry is looked up again.
    TransacoesDaConexao& depois = Transacoes(nome);
    depois.regraAplicada = depois.profundidade > 0;
    depois.exigeVersao = foraSqlite && vigiavel && TemMarcaDaVersao(nome);
}

void AplicaNaTabela(QSqlDatabase db, const QString& tabela, bool vigiavel)
{
    TransacoesDaConexao& t = Transacoes(db.connectionName());
    // A write of the lock rows may change the hold the rule proves.
    if (tabela.compare(QLatin1String("ControleEmpresaRede"), Qt::CaseInsensitive) == 0) {
        t.exigeVersao = false;
        ProvaDaRegraMudou();
        return;
    }
    AplicaRegra(db, t, vigiavel);
}

} // namespace

void AplicaRegraDeEscritaNaTabela(QSqlDatabase db, const QString& tabela)
{
    AplicaNaTabela(db, tabela, true);
}

bool ExecutaEscrita(QSqlDatabase db, TipoComando tipo, const std::function<bool()>& executa)
{
    // The mark is SQLite's: PostgreSQL's writes never require it.
    if (MotorDe(db) != Motor::SQLite)
        return ExecutaComReconexao(db, tipo, executa);
    TransacoesDaConexao& t = Transacoes(db.connectionName());
    const bool exige = std::exchange(t.exigeVersao, false);
    if (tipo == TipoComando::Leitura || t.profundidade > 0)
        return ExecutaComReconexao(db, tipo, executa);
    const auto roda = [&] { return ExecutaComReconexao(db, tipo, executa); };
    switch (ExecutaVigiada(db, exige, roda)) {
    case EscritaVigiada::Feita:
        return true;
    case EscritaVigiada::Falhou:
        return false;
    case EscritaVigiada::Recusada:
        break;
    }
    // Another connection committed since the rule's proof, and the write was undone: it runs
    // again in a transaction, whose write lock holds while the rule proves the hold again.
    Transacao transacao(db);
    AplicaRegra(db, Transacoes(db.connectionName()), true);
    if (!roda())
        return false;
    transacao.confirma();
    return true;
}

void ProvaDaRegraMudou()
{
    ++MudancasDaRegra();
}

void ConexaoRenovada(const QString& nomeConexao)
{
    ++Transacoes(nomeConexao).renovacoes;
    EsqueceVersaoDaProva(nomeConexao);
}

quint64 GeracaoDaProvaDaRegra(const QString& nomeConexao)
{
    // Both counts only grow: their sum changes whenever either does.
    return MudancasDaRegra() + Transacoes(nomeConexao).renovacoes;
}

void AplicaRegraDeEscrita(QSqlDatabase db, const QString& sql)
{
    const Escrita e = EscritaDe(sql);
    if (e.tabela.isEmpty())
        Transacoes(db.connectionName()).exigeVersao = false;
    else
        AplicaNaTabela(db, e.tabela, !e.devolveLinhas);
}
