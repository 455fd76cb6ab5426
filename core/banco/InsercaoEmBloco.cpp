#include "InsercaoEmBloco.h"
#include "BancoDanificado.h"

#include "Conexao.h"
#include "CopiaPostgreSQL.h"
#include "ErroBanco.h"
#include "LeituraDireta.h"
#include "MotorNativo.h"
#include "Reconexao.h"
#include "Transacao.h"
#include "core/numeros/FaixasCampos.h"

#include <QHash>
#include <functional>
#include <libpq-fe.h>
#include <memory>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

// PostgreSQL's statements of many rows hold 64 rows, then 8, then one (never past 16,000 values),
// so a batch of any size runs at most three kept statements: the server plans a kept statement
// anew, its values folded in, at each of its first five runs only and then reuses one plan, where
// a statement sized to its batch (hundreds of rows) ran a few times a connection and was planned
// at every run.
constexpr qsizetype LinhasPorComando = 64;
constexpr qsizetype LinhasPorComandoMenor = 8;
constexpr qsizetype ValoresPorComando = 16000;

// The rows the next statement of a batch holds, of the `restantes` rows left.
qsizetype LinhasDoComando(qsizetype restantes, qsizetype colunas)
{
    const qsizetype maximo = std::max<qsizetype>(1, ValoresPorComando / colunas);
    for (const qsizetype k : {LinhasPorComando, LinhasPorComandoMenor})
        if (restantes >= std::min(k, maximo))
            return std::min(k, maximo);
    return 1;
}

// Whether the column is the SQLite table's own row number (its INTEGER PRIMARY KEY
// AUTOINCREMENT): a new row's is then read from the connection instead of by RETURNING, which
// makes SQLite run each row's statement apart.
bool NumeroDaLinhaSqlite(QSqlDatabase db, const QString& tabela, const QString& coluna)
{
    int autoincremento = 0;
    return sqlite3_table_column_metadata(AlcaSqlite(db), nullptr, tabela.toUtf8().constData(),
                                         coluna.toUtf8().constData(), nullptr, nullptr, nullptr,
                                         nullptr, &autoincremento) == SQLITE_OK &&
           autoincremento != 0;
}

// SQLite runs in the process: one row statement kept for the connection, stepped once per row,
// costs less than parsing a statement of many rows. The parts' rows one after another. With
// `codigos`, each row's code is the row the statement returns or, when `numeroDaLinha`, the row
// number of the insert. False with the engine's message on a refusal.
bool ExecutaSqlite(QSqlDatabase db, const QByteArray& sql, const QList<const LinhasMotor*>& partes,
                   QList<qint64>* codigos, bool numeroDaLinha, QString& erro)
{
    sqlite3* banco = AlcaSqlite(db);
    bool proprio = false;
    sqlite3_stmt* s = ComandoSqliteGuardado(db, sql, proprio, erro);
    if (!s)
        return false;
    struct Termina {
        sqlite3_stmt* s;
        bool proprio;
        ~Termina()
        {
            if (proprio)
                sqlite3_finalize(s);
            else {
                sqlite3_reset(s);
                sqlite3_clear_bindings(s);
            }
        }
    } termina{s, proprio};
    // The statement's bindings start cleared (a kept statement's were cleared after its last
    // use) and stay from row to row: each row binds what differs from the row before.
    LigadosSqlite ligados;
    for (const LinhasMotor* parte : partes)
        for (qsizetype l = 0; l < parte->linhas; ++l) {
            if (!LigaLinhaSqlite(banco, s, *parte, l, erro, &ligados))
                return false;
            int passo = sqlite3_step(s);
            if (codigos && numeroDaLinha && passo == SQLITE_DONE)
                *codigos << sqlite3_last_insert_rowid(banco);
            else if (codigos && passo == SQLITE_ROW) {
                *codigos << sqlite3_column_int64(s, 0);
                passo = sqlite3_step(s);
            }
            if (passo != SQLITE_DONE) {
                erro = QString::fromUtf8(sqlite3_errmsg(banco));
                return false;
            }
            sqlite3_reset(s);
        }
    return true;
}

struct LiberaResultado {
    void operator()(PGresult* r) const { PQclear(r); }
};

// One statement of k rows on PostgreSQL, parameters by position ($1...), prepared once for the
// connection.
bool ExecutaPostgreSQL(QSqlDatabase db, const QByteArray& sql, const ParametrosPostgreSQL& p,
                       QList<qint64>* codigos, QString& erro)
{
    PGconn* c = AlcaPostgreSQL(db);
    const QByteArray nome = ComandoPostgreSQLGuardado(db, sql, p.quantos(), erro);
    if (!erro.isEmpty())
        return false;
    std::unique_ptr<PGresult, LiberaResultado> r(
        nome.isEmpty() ? PQexecParams(c, sql.constData(), p.quantos(), nullptr, p.ponteiros.data(),
                                      nullptr, nullptr, 0)
                       : PQexecPrepared(c, nome.constData(), p.quantos(), p.ponteiros.data(),
                                        nullptr, nullptr, 0));
    if (PQresultStatus(r.get()) != (codigos ? PGRES_TUPLES_OK : PGRES_COMMAND_OK)) {
        erro = QString::fromUtf8(PQerrorMessage(c)).trimmed();
        return false;
    }
    if (codigos)
        for (int i = 0; i < PQntuples(r.get()); ++i)
            *codigos << QByteArray(PQgetvalue(r.get(), i, 0)).toLongLong();
    return true;
}

// PostgreSQL: the rows through one COPY ... FROM STDIN, in its text format: the server reads
// them for less than a statement of many rows and its parameters. The parts' data one after
// another, in pieces, so the server inserts rows while the next ones are sent.
bool CopiaPostgreSQL(QSqlDatabase db, const QByteArray& comando,
                     const QList<const LinhasMotor*>& partes, QString& erro)
{
    constexpr qsizetype Pedaco = 1 << 15;
    QList<QByteArrayView> pedacos;
    for (const LinhasMotor* parte : partes)
        for (qsizetype de = 0; de < parte->dados.size(); de += Pedaco)
            pedacos << QByteArrayView(parte->dados)
                           .sliced(de, std::min(Pedaco, parte->dados.size() - de));
    return EnviaCopiaPostgreSQL(
        AlcaPostgreSQL(db), comando, pedacos.size(),
        [&](QByteArray& dados, qsizetype i) { dados += pedacos[i]; }, erro);
}

QByteArray MontaTextoInsercao(const QString& tabela, const QStringList& colunas, qsizetype linhas,
                              bool numerados, const QString& devolve)
{
    QByteArray sql =
        "INSERT INTO " + tabela.toUtf8() + " (" + colunas.join(u',').toUtf8() + ") VALUES ";
    qsizetype n = 0;
    for (qsizetype l = 0; l < linhas; ++l) {
        sql += l ? ",(" : "(";
        for (qsizetype c = 0; c < colunas.size(); ++c) {
            if (c)
                sql += ',';
            sql += numerados ? '$' + QByteArray::number(++n) : QByteArray("?");
        }
        sql += ')';
    }
    if (!devolve.isEmpty())
        sql += " RETURNING " + devolve.toUtf8();
    return sql;
}

// The statement's text, kept: a batch writes the same tables in statements of the same rows.
QByteArray TextoInsercao(const QString& tabela, const QStringList& colunas, qsizetype linhas,
                         bool numerados, const QString& devolve)
{
    static thread_local QHash<QString, QByteArray> textos;
    const QString chave = tabela + u'|' + colunas.join(u',') + u'|' + QString::number(linhas) +
                          (numerados ? u"|$|"_s : u"|?|"_s) + devolve;
    if (const auto it = textos.constFind(chave); it != textos.cend())
        return *it;
    if (textos.size() >= 64)
        textos.clear();
    return textos.insert(chave, MontaTextoInsercao(tabela, colunas, linhas, numerados, devolve))
        .value();
}

// Runs `executa` (which fills `erro`) against a lost connection as ExecutaComando does; a
// refusal fails the transaction and throws with the statement's description.
void ExecutaNoMotor(QSqlDatabase db, const QByteArray& sql, QString& erro,
                    const std::function<bool()>& executa)
{
    RecusaDuranteLeitura(db, QByteArrayView(sql));
    if (!ExecutaEscrita(db, TipoComando::Escrita, executa)) {
        const QString descricao = DescricaoErroBanco(db, QString::fromUtf8(sql), erro);
        RegistraFalhaNaTransacao(db.connectionName(), descricao);
        throw ErroBanco(descricao);
    }
}

// Writes the prepared rows; with `devolve` (and `linhas`, the rows themselves, for
// PostgreSQL's parameters), the column of each new row is read back into `codigos`.
void Insere(QSqlDatabase db, const QString& tabela, const QStringList& colunas,
            const QList<const LinhasMotor*>& partes, const QList<QVariantList>* linhas,
            const QString& devolve, QList<qint64>* codigos)
{
    qsizetype total = 0;
    for (const LinhasMotor* parte : partes)
        total += parte->linhas;
    if (total == 0 || colunas.isEmpty())
        return;
    AplicaRegraDeEscritaNaTabela(db, tabela);
    const bool sqlite = MotorDe(db) == Motor::SQLite;
    if (!sqlite && !codigos) {
        const QByteArray comando =
            "COPY " + tabela.toUtf8() + " (" + colunas.join(u',').toUtf8() + ") FROM STDIN";
        QString erro;
        ExecutaNoMotor(db, comando, erro, [&] {
            erro.clear();
            return CopiaPostgreSQL(db, comando, partes, erro);
        });
        return;
    }
    const bool numeroDaLinha = sqlite && codigos && NumeroDaLinhaSqlite(db, tabela, devolve);
    for (qsizetype inicio = 0; inicio < total;) {
        const qsizetype k = sqlite ? 1 : LinhasDoComando(total - inicio, colunas.size());
        const QByteArray sql =
            TextoInsercao(tabela, colunas, k, !sqlite, numeroDaLinha ? QString() : devolve);
        QString erro;
        const qsizetype lidos = codigos ? codigos->size() : 0;
        const auto executa = [&] {
            erro.clear();
            if (codigos)
                codigos->resize(lidos);
            if (sqlite)
                return ExecutaSqlite(db, sql, partes, codigos, numeroDaLinha, erro);
            return ExecutaPostgreSQL(db, sql, ParametrosPostgreSQL(*linhas, inicio, k), codigos,
                                     erro);
        };
        ExecutaNoMotor(db, sql, erro, executa);
        inicio = sqlite ? total : inicio + k;
    }
}

// Rows written by statements with parameters: converted for SQLite, only counted for PostgreSQL,
// whose parameters are formed from the rows themselves.
LinhasMotor LinhasDeComandos(QSqlDatabase db, const QList<QVariantList>& linhas)
{
    LinhasMotor m;
    m.sqlite = MotorDe(db) == Motor::SQLite;
    if (m.sqlite)
        for (const QVariantList& l : linhas)
            m.poe(l);
    else
        m.linhas = linhas.size();
    return m;
}

// PostgreSQL: the codes of `quantas` new rows taken at once from the sequence that numbers the
// table's column (an identity's), ascending, as its default gives them row after row; none when
// no sequence numbers the column.
QList<qint64> CodigosDaSequencia(QSqlDatabase db, const QString& tabela, const QString& coluna,
                                 qsizetype quantas)
{
    // The sequence is looked up once for all the rows: in a subquery of its own (run once, as
    // the filter that nothing is read without it) rather than once a row.
    static const QByteArray sql =
        "SELECT nextval((SELECT CAST(pg_get_serial_sequence($1, $2) AS regclass))) FROM "
        "generate_series(1, CAST($3 AS INTEGER)) WHERE pg_get_serial_sequence($1, $2) IS NOT NULL "
        "ORDER BY 1";
    const ParametrosPostgreSQL p(QVariantList{tabela, coluna, qlonglong(quantas)});
    QList<qint64> codigos;
    QString erro;
    ExecutaNoMotor(db, sql, erro, [&] {
        erro.clear();
        codigos.clear();
        return ExecutaPostgreSQL(db, sql, p, &codigos, erro);
    });
    return codigos;
}

} // namespace

LinhasMotor PreparaLinhas(Motor motor, const QString& tabela, const QStringList& colunas,
                          const QList<QVariantList>& linhas)
{
    LinhasMotor m;
    m.sqlite = motor == Motor::SQLite;
    AcrescentaLinhas(m, tabela, colunas, linhas);
    return m;
}

void AcrescentaLinhas(LinhasMotor& m, const QString& tabela, const QStringList& colunas,
                      const QList<QVariantList>& linhas)
{
    LinhaMotor escrita(m.sqlite);
    for (const QVariantList& linha : linhas) {
        escrita.comeca();
        for (const QVariant& v : linha)
            escrita.valor(v);
        m.acrescenta(escrita, tabela, colunas);
    }
}

void InserePreparadas(QSqlDatabase db, const QString& tabela, const QStringList& colunas,
                      const QList<const LinhasMotor*>& partes)
{
    Insere(db, tabela, colunas, partes, nullptr, {}, nullptr);
}

void InsereLinhas(QSqlDatabase db, const QString& tabela, const QStringList& colunas,
                  const QList<QVariantList>& linhas)
{
    const LinhasMotor m = PreparaLinhas(MotorDe(db), tabela, colunas, linhas);
    InserePreparadas(db, tabela, colunas, {&m});
}

QList<qint64> InsereLinhasDevolvendo(QSqlDatabase db, const QString& tabela,
                                     const QStringList& colunas, const QList<QVariantList>& linhas,
                                     const QString& coluna)
{
    ExigeLinhasNaFaixa(tabela, colunas, linhas);
    // PostgreSQL: rows that the table's sequence numbers take their codes from it in one read
    // and go in by one COPY with them, two round trips, where statements of many rows with
    // RETURNING take one each 64 rows, and the server reads their parameters for more than
    // COPY's rows. A single row goes in by its own statement, one round trip.
    if (MotorDe(db) == Motor::PostgreSQL && linhas.size() > 1 &&
        !colunas.contains(coluna, Qt::CaseInsensitive)) {
        AplicaRegraDeEscritaNaTabela(db, tabela);
        const QList<qint64> codigos = CodigosDaSequencia(db, tabela, coluna, linhas.size());
        if (codigos.size() == linhas.size()) {
            LinhasMotor m;
            m.sqlite = false;
            for (qsizetype i = 0; i < linhas.size(); ++i)
                m.poe(linhas[i], codigos[i]);
            Insere(db, tabela, QStringList(colunas) << coluna, {&m}, nullptr, {}, nullptr);
            return codigos;
        }
    }
    const LinhasMotor m = LinhasDeComandos(db, linhas);
    QList<qint64> codigos;
    codigos.reserve(linhas.size());
    Insere(db, tabela, colunas, {&m}, &linhas, coluna, &codigos);
    if (codigos.size() != linhas.size())
        throw ErroBanco(u"Os códigos das novas linhas de %1 não foram obtidos."_s.arg(tabela));
    return codigos;
}

void ExecutaComandoGuardado(QSqlDatabase db, const QString& sql, const QVariantList& valores)
{
    AplicaRegraDeEscrita(db, sql);
    const bool sqlite = MotorDe(db) == Motor::SQLite;
    const QByteArray texto = sqlite ? sql.toUtf8() : NumeraMarcadores(sql);
    const LinhasMotor m = LinhasDeComandos(db, {valores});
    QString erro;
    ExecutaNoMotor(db, texto, erro, [&] {
        erro.clear();
        if (sqlite)
            return ExecutaSqlite(db, texto, {&m}, nullptr, false, erro);
        return ExecutaPostgreSQL(db, texto, ParametrosPostgreSQL(valores), nullptr, erro);
    });
}
