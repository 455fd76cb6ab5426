#include "LeituraDireta.h"

#include "Conexao.h"
#include "DialetoSQL.h"
#include "ErroBanco.h"
#include "MotorNativo.h"
#include "Reconexao.h"
#include "Transacao.h"

#include <charconv>
#include <cmath>
#include <libpq-fe.h>
#include <memory>
#include <sqlite3.h>

namespace {

struct FinalizaSqlite {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};

struct LiberaResultado {
    void operator()(PGresult* r) const { PQclear(r); }
};

[[noreturn]] void Recusa(const QSqlDatabase& db, const QString& sql, const QString& erro)
{
    const QString descricao = DescricaoErroSQL(sql, erro);
    RegistraFalhaNaTransacao(db.connectionName(), descricao);
    throw ErroBanco(descricao);
}

} // namespace

namespace {

// PostgreSQL's text of a decimal number read in place, without a copy, when all of `v` is the
// number; anything else (a word, a sign before it, more than fits) is left to Qt's parser.
template <typename N> bool LeNumero(const char* v, int tamanho, N& n)
{
    const char* fim = v + tamanho;
    const char* algarismo = tamanho > 0 && v[0] == '-' ? v + 1 : v;
    if (algarismo == fim || *algarismo < '0' || *algarismo > '9')
        return false;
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

bool LinhaLida::nula(int c) const
{
    return comando_ ? sqlite3_column_type(comando_, c) == SQLITE_NULL
                    : PQgetisnull(resultado_, linha_, c) != 0;
}

qint64 LinhaLida::inteiro(int c) const
{
    if (comando_)
        return sqlite3_column_int64(comando_, c);
    if (PQgetisnull(resultado_, linha_, c))
        return 0;
    const char* v = PQgetvalue(resultado_, linha_, c);
    // A boolean reads as 1 or 0, a number with decimals by its whole part.
    if (v[0] == 't' || v[0] == 'f')
        return v[0] == 't';
    qint64 n = 0;
    if (LeNumero(v, PQgetlength(resultado_, linha_, c), n))
        return n;
    bool ok = false;
    n = QByteArray(v).toLongLong(&ok);
    return ok ? n : qint64(QByteArray(v).toDouble());
}

double LinhaLida::real(int c) const
{
    if (comando_)
        return sqlite3_column_double(comando_, c);
    if (PQgetisnull(resultado_, linha_, c))
        return 0;
    const char* v = PQgetvalue(resultado_, linha_, c);
    double d = 0;
    if (LeNumero(v, PQgetlength(resultado_, linha_, c), d))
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
    return PQgetisnull(resultado_, linha_, c) ? std::nan("") : real(c);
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
    if (PQgetisnull(resultado_, linha_, c))
        return {};
    return QString::fromUtf8(PQgetvalue(resultado_, linha_, c), PQgetlength(resultado_, linha_, c));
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
    if (PQgetisnull(resultado_, linha_, c))
        return {};
    return {PQgetvalue(resultado_, linha_, c), PQgetlength(resultado_, linha_, c)};
}

QDate LinhaLida::data(int c) const
{
    if (comando_) {
        const unsigned char* t = sqlite3_column_text(comando_, c);
        return t ? DataIso(reinterpret_cast<const char*>(t), sqlite3_column_bytes(comando_, c))
                 : QDate();
    }
    if (PQgetisnull(resultado_, linha_, c))
        return {};
    return DataIso(PQgetvalue(resultado_, linha_, c), PQgetlength(resultado_, linha_, c));
}

void PercorreLeitura(QSqlDatabase db, const QString& sql, const QVariantList& valores,
                     const std::function<void(const LinhaLida&)>& linha)
{
    const Motor motor = MotorDe(db);
    const QString texto = AjustaSQL(sql, motor);
    QString erro;
    LinhaLida l;
    if (motor == Motor::SQLite) {
        QByteArray textos; // the bound texts, until the statement is finalized
        std::unique_ptr<sqlite3_stmt, FinalizaSqlite> comando;
        const auto prepara = [&] {
            sqlite3* banco = AlcaSqlite(db);
            sqlite3_stmt* bruto = nullptr;
            const QByteArray utf8 = texto.toUtf8();
            if (sqlite3_prepare_v2(banco, utf8.constData(), int(utf8.size()), &bruto, nullptr) !=
                SQLITE_OK) {
                erro = QString::fromUtf8(sqlite3_errmsg(banco));
                return false;
            }
            comando.reset(bruto);
            return LigaValoresSqlite(banco, bruto, valores, textos, erro);
        };
        if (!ExecutaComReconexao(db, TipoComando::Leitura, prepara))
            Recusa(db, sql, erro);
        l.comando_ = comando.get();
        int r = SQLITE_ROW;
        while ((r = sqlite3_step(comando.get())) == SQLITE_ROW)
            linha(l);
        if (r != SQLITE_DONE)
            Recusa(db, sql, QString::fromUtf8(sqlite3_errmsg(AlcaSqlite(db))));
        return;
    }
    const QByteArray numerado = NumeraMarcadores(texto);
    std::unique_ptr<PGresult, LiberaResultado> resultado;
    const auto executa = [&] {
        pg_conn* c = AlcaPostgreSQL(db);
        const ParametrosPostgreSQL p(valores);
        resultado.reset(PQexecParams(c, numerado.constData(), p.quantos(), nullptr,
                                     p.ponteiros.data(), nullptr, nullptr, 0));
        if (PQresultStatus(resultado.get()) != PGRES_TUPLES_OK) {
            erro = QString::fromUtf8(PQerrorMessage(c)).trimmed();
            return false;
        }
        return true;
    };
    if (!ExecutaComReconexao(db, TipoComando::Leitura, executa))
        Recusa(db, sql, erro);
    l.resultado_ = resultado.get();
    const int linhas = PQntuples(resultado.get());
    for (l.linha_ = 0; l.linha_ < linhas; ++l.linha_)
        linha(l);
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
