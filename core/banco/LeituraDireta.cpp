#include "LeituraDireta.h"
#include "BancoDanificado.h"

#include "Conexao.h"
#include "DialetoSQL.h"
#include "ErroBanco.h"
#include "MotorNativo.h"
#include "Reconexao.h"
#include "Transacao.h"

#include <QHash>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <libpq-fe.h>
#include <memory>
#include <sqlite3.h>
#include <type_traits>
#include <utility>

namespace {

struct SoltaSqlite {
    void operator()(sqlite3_stmt* s) const
    {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
};

struct LiberaResultado {
    void operator()(PGresult* r) const { PQclear(r); }
};

[[noreturn]] void Recusa(const QSqlDatabase& db, const QString& sql, const QString& erro)
{
    const QString descricao = DescricaoErroBanco(db, sql, erro);
    RegistraFalhaNaTransacao(db.connectionName(), descricao);
    throw ErroBanco(descricao);
}

// The reads of this thread's connections that are handing rows to their callers, by connection:
// the read's text, and whether its caller has a row now (the read's own statements, between two
// rows, run freely).
struct LeituraEmCurso {
    const QString* sql = nullptr;
    bool noChamador = false;
};

QHash<QString, LeituraEmCurso*>& LeiturasEmCurso()
{
    static thread_local QHash<QString, LeituraEmCurso*> leituras;
    return leituras;
}

// Marks the connection's read for the time its rows are handed out.
class MarcaLeitura {
public:
    MarcaLeitura(const QSqlDatabase& db, const QString& sql) : nome_(db.connectionName())
    {
        leitura_.sql = &sql;
        LeiturasEmCurso().insert(nome_, &leitura_);
    }
    MarcaLeitura(const MarcaLeitura&) = delete;
    MarcaLeitura& operator=(const MarcaLeitura&) = delete;
    ~MarcaLeitura() { LeiturasEmCurso().remove(nome_); }

    // Hands one row to the caller.
    template <typename F> void entrega(const F& linha, const LinhaLida& l)
    {
        leitura_.noChamador = true;
        linha(l);
        leitura_.noChamador = false;
    }

private:
    QString nome_;
    LeituraEmCurso leitura_;
};

// The rows handed to the caller between two looks at what the server has sent: about a
// millisecond of the server's sending, which the system's socket buffers hold meanwhile; each
// look moves the bytes not yet taken in to the front of libpq's buffer, so it is not made more
// often.
constexpr int LinhasEntreRecepcoes = 1024;

} // namespace

namespace {

// A decimal of up to 15 digits and 22 decimals without an exponent ("-1234.5678"; a digit
// first), the most of what PostgreSQL prints of the suite's values: its digits as a whole number,
// exact in a double, divided by the power of ten, exact too, which rounds once, to the same double
// the full parser gives. Anything else is left to it.
bool DecimalCurto(const char* v, int tamanho, double& d)
{
    static constexpr double Potencias[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                           1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char* p = v;
    const char* const fim = v + tamanho;
    const bool negativo = p != fim && *p == '-';
    p += negativo;
    qint64 m = 0;
    int algarismos = 0, decimais = -1;
    for (; p != fim; ++p) {
        if (*p == '.' && decimais < 0) {
            decimais = 0;
            continue;
        }
        if (*p < '0' || *p > '9')
            return false;
        if (m != 0 || *p != '0')
            ++algarismos;
        m = m * 10 + (*p - '0');
        decimais += decimais >= 0;
        if (algarismos > 15 || decimais > 22)
            return false;
    }
    if (decimais == 0)
        return false; // "5."
    d = double(m) / Potencias[std::max(decimais, 0)];
    if (negativo)
        d = -d;
    return true;
}

// PostgreSQL's text of a decimal number read in place, without a copy, when all of `v` is the
// number; anything else (a word, a sign before it, more than fits) is left to Qt's parser.
template <typename N> bool LeNumero(const char* v, int tamanho, N& n)
{
    const char* fim = v + tamanho;
    const char* algarismo = tamanho > 0 && v[0] == '-' ? v + 1 : v;
    if (algarismo == fim || *algarismo < '0' || *algarismo > '9')
        return false;
    if constexpr (std::is_same_v<N, double>) {
        if (DecimalCurto(v, tamanho, n))
            return true;
    }
    const auto [p, erro] = std::from_chars(v, fim, n);
    return erro == std::errc() && p == fim;
}

// The date of the first ten characters of an ISO text ("2024-02-29", or a timestamp's head);
// anything else is left to QDate's parser.
QDate DataIso(const char* v, int tamanho)
{
    const auto digitos = [v](int de, int ate) {
        int n = 0;
        for (int i = de; i < ate; ++i) {
            if (v[i] < '0' || v[i] > '9')
                return -1;
            n = n * 10 + (v[i] - '0');
        }
        return n;
    };
    if (tamanho >= 10 && v[4] == '-' && v[7] == '-') {
        const int ano = digitos(0, 4), mes = digitos(5, 7), dia = digitos(8, 10);
        if (ano >= 0 && mes >= 0 && dia >= 0)
            return QDate(ano, mes, dia);
    }
    return QDate::fromString(QString::fromUtf8(v, tamanho).left(10), Qt::ISODate);
}

} // namespace

namespace {

// PostgreSQL's read. Inside a snapshot (the reads of a book or a file, Transacao::Modo::
// Instantaneo), through a cursor fetched in blocks in pipeline mode: blocks are asked of the
// server ahead of the caller, so the server's executing and sending overlap the caller's forming
// of the rows. The cursor is declared and its first block fetched in one exchange, as a lone
// statement is run; it is left to the snapshot's end or to the next such read, which closes it in
// its own first exchange, so a read of few rows costs no exchange more. The cursor sees the
// snapshot, and is planned for all its rows as the statement run whole would be (the session's
// cursor_tuple_fraction, ConfiguraSessaoPostgreSQL). Any other read (a lone statement, a save's
// lookups) is one statement, its whole result in one exchange: a cursor would need a transaction of
// its own, or add statements to a save's lean lookups. A refusal throws ErroBanco; a connection
// lost throws ErroConexaoPerdida, or, before any row and outside a transaction, is made again and
// the read run again, as for any read.
class LeituraEmBlocos {
public:
    LeituraEmBlocos(QSqlDatabase db, const QString& sql, const QByteArray& numerado,
                    const QVariantList& valores)
        : db_(db), sql_(sql), numerado_(numerado), valores_(valores)
    {
    }
    LeituraEmBlocos(const LeituraEmBlocos&) = delete;
    LeituraEmBlocos& operator=(const LeituraEmBlocos&) = delete;
    // A read left before its end (the caller threw) takes in the blocks it had asked.
    ~LeituraEmBlocos()
    {
        if (c_ && PQpipelineStatus(c_) == PQ_PIPELINE_ON)
            encerra();
    }

    // The first block (the whole result outside a transaction); a refusal throws.
    PGresult* primeiro()
    {
        QString erro;
        const auto executa = [&] {
            c_ = AlcaPostgreSQL(db_);
            const ParametrosPostgreSQL p(valores_);
            if (!EmInstantaneo(db_.connectionName()) ||
                PQtransactionStatus(c_) != PQTRANS_INTRANS) {
                bloco_.reset(PQexecParams(c_, numerado_.constData(), p.quantos(), nullptr,
                                          p.ponteiros.data(), nullptr, nullptr, 0));
                fim_ = true;
                if (PQresultStatus(bloco_.get()) == PGRES_TUPLES_OK)
                    return true;
                erro = Mensagem(bloco_.get());
                return false;
            }
            if (comeca(p, erro))
                return true;
            c_ = nullptr; // out of pipeline mode, or lost and to be made again
            return false;
        };
        if (!ExecutaComReconexao(db_, TipoComando::Leitura, executa))
            Recusa(db_, sql_, erro);
        return bloco_.get();
    }

    // The next block (the one before freed), or null at the end of the read.
    PGresult* proximo()
    {
        bloco_.reset();
        if (fim_) {
            encerra();
            return nullptr;
        }
        std::unique_ptr<PGresult, LiberaResultado> r = busca();
        if (PQresultStatus(r.get()) != PGRES_TUPLES_OK) {
            const QString erro = Mensagem(r.get());
            r.reset();
            encerra();
            if (PQstatus(c_) == CONNECTION_BAD)
                perdida();
            Recusa(db_, sql_, erro);
        }
        bloco_ = std::move(r);
        pede(1, Bloco);
        return bloco_.get();
    }

    // Takes in what the server has sent of the blocks asked, without waiting for it.
    void recebe()
    {
        if (pedidos_)
            PQconsumeInput(c_);
    }

private:
    // The first block is small, so the caller starts early; the others spare statements.
    static constexpr int PrimeiroBloco = 1000;
    static constexpr int Bloco = 2000;
    // The blocks asked ahead of the caller, so the server is never idle while it forms rows
    // and libpq takes a block in.
    static constexpr int Adiante = 4;

    static QByteArray Busca(int linhas)
    {
        return "FETCH FORWARD " + QByteArray::number(linhas) + " FROM quillon_leitura";
    }
    QString Mensagem(const PGresult* r) const
    {
        const char* m = r ? PQresultErrorMessage(r) : "";
        const char* estado = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
        return TextoErroMotor(QString::fromUtf8(*m ? m : PQerrorMessage(c_)).trimmed(),
                              QString::fromLatin1(estado ? estado : ""));
    }

    void envia(const QByteArray& comando, const ParametrosPostgreSQL* p = nullptr)
    {
        PQsendQueryParams(c_, comando.constData(), p ? p->quantos() : 0, nullptr,
                          p ? p->ponteiros.data() : nullptr, nullptr, nullptr, 0);
    }

    // The result of the oldest block asked, read with the end of its statement and its sync
    // point (each block is asked with one, so a refusal spoils no block after it).
    std::unique_ptr<PGresult, LiberaResultado> busca()
    {
        --pedidos_;
        std::unique_ptr<PGresult, LiberaResultado> r(PQgetResult(c_));
        if (r)
            DescartaAteSincronia();
        return r;
    }

    // After a full block (of `pedidas` rows asked), `quantos` blocks more asked, each with its
    // sync point, which has the server send it at once; after a short one, the read is at its
    // end.
    void pede(int quantos, int pedidas)
    {
        if (PQntuples(bloco_.get()) < pedidas) {
            fim_ = true;
            return;
        }
        for (int i = 0; i < quantos; ++i) {
            envia(Busca(Bloco));
            PQpipelineSync(c_);
        }
        pedidos_ += quantos;
    }

    // Closes the cursor a read before left open, declares this one and fetches its first block
    // in one exchange, then asks the next blocks; false with the engine's message when refused
    // or cut.
    bool comeca(const ParametrosPostgreSQL& p, QString& erro)
    {
        if (!PQenterPipelineMode(c_)) {
            erro = Mensagem(nullptr);
            return false;
        }
        envia(QByteArrayLiteral("CLOSE ALL"));
        envia("DECLARE quillon_leitura NO SCROLL CURSOR FOR " + numerado_, &p);
        envia(Busca(PrimeiroBloco));
        PQpipelineSync(c_);
        for (int passo = 0; passo < 3; ++passo) {
            std::unique_ptr<PGresult, LiberaResultado> r(PQgetResult(c_));
            if (PQstatus(c_) == CONNECTION_BAD) {
                erro = Mensagem(r.get());
                return false;
            }
            if (!r)
                continue;
            if (PQresultStatus(r.get()) != (passo < 2 ? PGRES_COMMAND_OK : PGRES_TUPLES_OK)) {
                if (erro.isEmpty())
                    erro = Mensagem(r.get());
            } else if (passo == 2)
                bloco_ = std::move(r);
            PQclear(PQgetResult(c_)); // the null that ends the statement's results
        }
        DescartaAteSincronia();
        if (!bloco_) {
            PQexitPipelineMode(c_);
            return false;
        }
        pede(Adiante, PrimeiroBloco);
        return true;
    }

    // Reads and drops results up to the pipeline's next sync point.
    void DescartaAteSincronia()
    {
        for (int vazios = 0; vazios < 2 && PQstatus(c_) != CONNECTION_BAD;) {
            std::unique_ptr<PGresult, LiberaResultado> r(PQgetResult(c_));
            vazios = r ? 0 : vazios + 1;
            if (PQresultStatus(r.get()) == PGRES_PIPELINE_SYNC)
                return;
        }
    }

    // The read's end: the blocks still asked read and dropped, the connection out of pipeline
    // mode.
    void encerra()
    {
        while (pedidos_ > 0 && PQstatus(c_) != CONNECTION_BAD)
            busca();
        PQexitPipelineMode(c_);
    }

    // The connection lost after the caller had rows: made again (or given up) as for any
    // statement, and the read reported cut, as nothing can give the caller the rest of it.
    [[noreturn]] void perdida()
    {
        c_ = nullptr;
        bool cortada = true;
        ExecutaComReconexao(db_, TipoComando::Leitura,
                            [&cortada] { return !std::exchange(cortada, false); });
        throw ErroTransacaoInterrompida(db_);
    }

    QSqlDatabase db_;
    const QString& sql_;
    const QByteArray& numerado_;
    const QVariantList& valores_;
    PGconn* c_ = nullptr;
    int pedidos_ = 0;  // blocks asked and not read
    bool fim_ = false; // the last block is in hand
    std::unique_ptr<PGresult, LiberaResultado> bloco_;
};

} // namespace

bool LinhaLida::nula(int c) const
{
    return comando_ ? sqlite3_column_type(comando_, c) == SQLITE_NULL
                    : PQgetisnull(resultado_, linha_, c) != 0;
}

qint64 LinhaLida::inteiro(int c) const
{
    if (comando_)
        return sqlite3_column_int64(comando_, c);
    // NULL, as an empty text, reads 0.
    const char* v = PQgetvalue(resultado_, linha_, c);
    const int tamanho = PQgetlength(resultado_, linha_, c);
    if (tamanho == 0)
        return 0;
    // A boolean reads as 1 or 0, a number with decimals by its whole part.
    if (v[0] == 't' || v[0] == 'f')
        return v[0] == 't';
    qint64 n = 0;
    if (LeNumero(v, tamanho, n))
        return n;
    bool ok = false;
    n = QByteArray(v).toLongLong(&ok);
    return ok ? n : qint64(QByteArray(v).toDouble());
}

double LinhaLida::real(int c) const
{
    if (comando_)
        return sqlite3_column_double(comando_, c);
    // NULL, as an empty text, reads 0.
    const char* v = PQgetvalue(resultado_, linha_, c);
    const int tamanho = PQgetlength(resultado_, linha_, c);
    if (tamanho == 0)
        return 0;
    double d = 0;
    if (LeNumero(v, tamanho, d))
        return d;
    return QByteArray(v).toDouble();
}

double LinhaLida::realOuNan(int c) const
{
    if (comando_) {
        // The row's own value: its type and its number without a second search of the column.
        sqlite3_value* v = sqlite3_column_value(comando_, c);
        return sqlite3_value_type(v) == SQLITE_NULL ? std::nan("") : sqlite3_value_double(v);
    }
    return PQgetlength(resultado_, linha_, c) == 0 && PQgetisnull(resultado_, linha_, c)
               ? std::nan("")
               : real(c);
}

QString LinhaLida::texto(int c) const
{
    if (comando_) {
        const unsigned char* t = sqlite3_column_text(comando_, c);
        if (!t)
            return {};
        return QString::fromUtf8(reinterpret_cast<const char*>(t),
                                 sqlite3_column_bytes(comando_, c));
    }
    const QByteArrayView t = bytes(c);
    return t.isNull() ? QString() : QString::fromUtf8(t.data(), t.size());
}

QByteArrayView LinhaLida::bytes(int c) const
{
    if (comando_) {
        // The text and its size from the row's own value, which holds the text once asked.
        sqlite3_value* v = sqlite3_column_value(comando_, c);
        const unsigned char* t = sqlite3_value_text(v);
        if (!t)
            return {};
        return {reinterpret_cast<const char*>(t), sqlite3_value_bytes(v)};
    }
    // Only an empty text may be NULL.
    const int tamanho = PQgetlength(resultado_, linha_, c);
    if (tamanho == 0 && PQgetisnull(resultado_, linha_, c))
        return {};
    return {PQgetvalue(resultado_, linha_, c), tamanho};
}

QDate LinhaLida::data(int c) const
{
    if (comando_) {
        const unsigned char* t = sqlite3_column_text(comando_, c);
        return t ? DataIso(reinterpret_cast<const char*>(t), sqlite3_column_bytes(comando_, c))
                 : QDate();
    }
    // NULL, as an empty text, is no date.
    const int tamanho = PQgetlength(resultado_, linha_, c);
    return tamanho == 0 ? QDate() : DataIso(PQgetvalue(resultado_, linha_, c), tamanho);
}

void RecusaDuranteLeitura(const QSqlDatabase& db, const QString& sql)
{
    const QHash<QString, LeituraEmCurso*>& leituras = LeiturasEmCurso();
    if (leituras.isEmpty())
        return;
    const LeituraEmCurso* leitura = leituras.value(db.connectionName());
    if (!leitura || !leitura->noChamador)
        return;
    Recusa(db, sql,
           QStringLiteral("O comando foi emitido enquanto a leitura \"%1\" da mesma conexão ainda "
                          "entregava suas linhas; nada dele foi executado.\nComando: %2")
               .arg(leitura->sql->simplified(), sql.simplified()));
}

void RecusaDuranteLeitura(const QSqlDatabase& db, QByteArrayView sql)
{
    if (!LeiturasEmCurso().isEmpty())
        RecusaDuranteLeitura(db, QString::fromUtf8(sql));
}

void PercorreLeitura(QSqlDatabase db, const QString& sql, const QVariantList& valores,
                     const std::function<void(const LinhaLida&)>& linha)
{
    RecusaDuranteLeitura(db, sql);
    const Motor motor = MotorDe(db);
    const QString texto = AjustaSQL(sql, motor);
    QString erro;
    LinhaLida l;
    if (motor == Motor::SQLite) {
        QByteArray textos; // the bound texts, until the statement is reset
        const QByteArray utf8 = texto.toUtf8();
        // The statement kept for the text, left reset and without its values however the read
        // ends, so it holds no snapshot and points into no buffer of this read.
        std::unique_ptr<sqlite3_stmt, SoltaSqlite> comando;
        const auto prepara = [&] {
            comando.reset(); // before a connection made again forgets it
            comando.reset(LeituraSqliteGuardada(db, utf8, erro));
            return comando &&
                   LigaValoresSqlite(AlcaSqlite(db), comando.get(), valores, textos, erro);
        };
        if (!ExecutaComReconexao(db, TipoComando::Leitura, prepara))
            Recusa(db, sql, erro);
        l.comando_ = comando.get();
        MarcaLeitura marca(db, sql);
        int r = SQLITE_ROW;
        while ((r = sqlite3_step(comando.get())) == SQLITE_ROW)
            marca.entrega(linha, l);
        if (r != SQLITE_DONE)
            Recusa(db, sql, QString::fromUtf8(sqlite3_errmsg(AlcaSqlite(db))));
        return;
    }
    const QByteArray numerado = NumeraMarcadores(texto);
    LeituraEmBlocos leitura(db, sql, numerado, valores);
    MarcaLeitura marca(db, sql);
    for (PGresult* bloco = leitura.primeiro(); bloco; bloco = leitura.proximo()) {
        l.resultado_ = bloco;
        const int linhas = PQntuples(bloco);
        for (l.linha_ = 0; l.linha_ < linhas; ++l.linha_) {
            // What the server sent of the next block meanwhile is taken in, so it never waits
            // for the caller's forming of this one.
            if (l.linha_ % LinhasEntreRecepcoes == LinhasEntreRecepcoes - 1)
                leitura.recebe();
            marca.entrega(linha, l);
        }
    }
}

QString TextosRepetidos::operator()(QByteArrayView bytes, int c)
{
    if (bytes.isNull())
        return {};
    if (bytes.size() > MaiorTexto || c >= Colunas)
        return QString::fromUtf8(bytes);
    const std::string_view chave(bytes.data(), size_t(bytes.size()));
    Recentes& recentes = recentes_[size_t(c)];
    for (const auto& [texto, guardado] : recentes.textos)
        if (guardado && texto == chave)
            return *guardado;
    auto it = textos_.find(chave);
    if (it == textos_.end()) {
        if (textos_.size() >= MaisTextos)
            return QString::fromUtf8(bytes);
        it = textos_.emplace(std::string(chave), QString::fromUtf8(bytes)).first;
    }
    recentes.textos[recentes.proximo] = {it->first, &it->second};
    recentes.proximo = (recentes.proximo + 1) % Recentes::Quantos;
    return it->second;
}
