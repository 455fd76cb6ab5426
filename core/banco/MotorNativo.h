#pragma once

#include "core/numeros/FaixasCampos.h"
#include "core/numeros/TextoReal.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <vector>

// The engines' own libraries under the connection's driver, for the layer's bulk paths: the
// handles, and values bound as the drivers bind them (ValorParaMotor first; a null text, byte
// array or date is NULL).
struct sqlite3;
struct sqlite3_stmt;
struct pg_conn;
class QDate;

sqlite3* AlcaSqlite(const QSqlDatabase& db);
pg_conn* AlcaPostgreSQL(const QSqlDatabase& db);

// The kinds of a value in SQLite's prepared rows: a byte, then its number (8 bytes) or its
// length (4 bytes) and bytes; NULL is the byte alone. A tax row's many NULLs and numbers take a
// byte and nine bytes, not a fixed record each.
enum class TipoSqlite : char { Nulo, Inteiro, Real, Texto, Bytes };

// One row written straight into the engine's form, value after value, by the value's own type
// (no list of values between whoever builds the row and the engine): for SQLite each value as it
// is bound (its kind in a byte, then a number or a length and its UTF-8 text or bytes; dates as
// ISO dates, a null text, byte array or date as NULL); for PostgreSQL the row's line of COPY ...
// FROM STDIN in its text format (the values' texts as ParametrosPostgreSQL writes them, a tab
// between them, \N for NULL, backslash, tab, new line and carriage return escaped). The numbers
// written are kept with their columns, so the row enters rows prepared (LinhasMotor::acrescenta)
// only once they are checked against their columns' ranges. Reused row after row (comeca).
class LinhaMotor {
public:
    explicit LinhaMotor(bool sqlite) : sqlite_(sqlite) {}
    void comeca();
    // NULL, whole numbers and reals, most of a row's values, are written in place (inline).
    void nulo()
    {
        char* p = espaco(2);
        if (sqlite_) {
            *p++ = char(TipoSqlite::Nulo);
        } else {
            *p++ = '\\';
            *p++ = 'N';
        }
        fecha(p);
    }
    // A whole number, as an int or qint64 variant is written and checked.
    void inteiro(qint64 v)
    {
        char* p = espaco(32);
        numero(double(v), true);
        if (sqlite_) {
            fecha(NumeroSqlite(p, TipoSqlite::Inteiro, v));
        } else if (quint64(v) < 10) {
            // One digit (a line, a flag, a kind), as to_chars writes it.
            *p = char('0' + v);
            fecha(p + 1);
        } else {
            fecha(InteiroPostgreSQL(p, v));
        }
    }
    // A flag, as a bool variant is written (1 or 0; true or false): no number to check.
    void logico(bool v);
    void real(double v)
    {
        char* p = espaco(32);
        numero(v, false);
        if (sqlite_) {
            fecha(NumeroSqlite(p, TipoSqlite::Real, v));
        } else if (std::bit_cast<quint64>(v) == 0) {
            // Zero, most of a row's amounts, as EscreveReal writes it ("-0" is not this one).
            *p = '0';
            fecha(p + 1);
        } else {
            fecha(EscreveReal(p, v));
        }
    }
    void texto(const QString& v);  // a null text is NULL
    void data(const QDate& d);     // an invalid date is NULL
    void valor(const QVariant& v); // as its type says

private:
    // A number and where its column's limits lie among LinhasMotor's (4 × its column, plus 2 for
    // a decimal's), so the check of a row's numbers reads them without working the place out.
    struct Numero {
        double valor;
        qint64 limites;
        qsizetype coluna() const { return qsizetype(limites / 4); }
        bool inteiro() const { return limites % 4 == 0; }
    };
    template <typename T> static char* NumeroSqlite(char* p, TipoSqlite tipo, T v)
    {
        static_assert(sizeof v == 8);
        *p = char(tipo);
        std::memcpy(p + 1, &v, 8);
        return p + 9;
    }
    static char* InteiroPostgreSQL(char* p, qint64 v);

public:
    // The values a row wrote from a point on, kept to be written again as they are into later
    // rows at the same column (the further columns an item's tax rows share): their bytes, the
    // column of the first.
    struct Trecho {
        qsizetype desde = -1;
        qsizetype colunas = 0;
        std::vector<char> dados;
    };
    // The point a Trecho starts at: the row as written so far.
    struct Marca {
        qsizetype usado, colunas;
    };
    Marca marca() const { return {usado_, colunas_}; }
    // The values written since `desde`, into `trecho`.
    void guarda(const Marca& desde, Trecho& trecho) const;
    // Writes the kept values again; false, writing nothing, when the row is not at the column
    // they were kept from (their separators would differ). Their numbers are not kept for the
    // check again: the caller repeats only the values of a row of the same columns that entered
    // the same rows (LinhasMotor::acrescenta), whose numbers passed their columns' ranges there.
    bool repete(const Trecho& trecho);

private:
    friend struct LinhasMotor;
    // Room for n more bytes of the row's next value, after its separator on PostgreSQL.
    char* espaco(qsizetype n)
    {
        if (size_t(usado_ + n + 1) > dados_.size())
            cresce(n);
        char* p = dados_.data() + usado_;
        if (!sqlite_ && colunas_ > 0)
            *p++ = '\t';
        ++colunas_;
        return p;
    }
    void cresce(qsizetype n);
    void fecha(char* fim) { usado_ = fim - dados_.data(); }
    void numero(double v, bool inteiro)
    {
        // Into room taken ahead: the growth stays out of line, and the writers inlined small.
        if (size_t(contados_) == numeros_.size())
            cresceNumeros();
        numeros_[size_t(contados_++)] = {v, 4 * (colunas_ - 1) + (inteiro ? 0 : 2)};
    }
    void cresceNumeros();
    // A text's length and its column, for the check of its column's width.
    struct Texto {
        qsizetype coluna;
        qsizetype tamanho;
    };
    void tamanho(qsizetype n)
    {
        if (size_t(textosContados_) == textos_.size())
            textos_.resize(std::max<size_t>(32, 2 * textos_.size()));
        textos_[size_t(textosContados_++)] = {colunas_ - 1, n};
    }
    void poeLento(const QVariant& v);
    bool sqlite_;
    std::vector<char> dados_;
    qsizetype usado_ = 0;
    qsizetype colunas_ = 0;
    std::vector<Numero> numeros_; // room; the row's are the first `contados_`
    qsizetype contados_ = 0;
    std::vector<Texto> textos_; // room; the row's are the first `textosContados_`
    qsizetype textosContados_ = 0;
};

// Rows converted ahead into what the engine takes, so that binding or sending them converts
// nothing (and the conversion may run on any thread): for SQLite each row's values as LinhaMotor
// writes them, one row after another in `dados`, each row's first value at `inicios`; for
// PostgreSQL the rows' COPY data.
struct LinhasMotor {
    bool sqlite = true;
    qsizetype linhas = 0;
    std::vector<qsizetype> inicios; // SQLite: each row's first value in `dados`
    QByteArray dados;
    // A row of values, unchecked (a statement's parameters, checked by its caller), with
    // `codigo` after them when given (a new row's code, in the column after the row's).
    void poe(const QVariantList& linha, std::optional<qint64> codigo = std::nullopt);
    // The row written of the table's columns, every number of it first checked against its
    // column's range (ExigeNumeroNaColuna) and every text against its column's width
    // (ExigeTextoNaColuna): throws ErroBanco with the first refusal, adding nothing. Every bulk
    // write's rows enter here.
    void acrescenta(const LinhaMotor& linha, const QString& tabela, const QStringList& colunas);

private:
    void junta(const LinhaMotor& linha);
    // The ranges of the table's columns (FaixasResolvidas), kept for the list of columns the
    // rows came with last: the rows of one write share their list, so a row's numbers are
    // checked without looking their ranges up again.
    void resolveFaixas(const QString& tabela, const QStringList& colunas);
    QString tabelaDasFaixas_;
    QStringList colunasDasFaixas_; // held, so its storage is no other list's while kept
    QList<FaixasDaColuna> faixas_;
    // Each column's limits in a row, a whole number's then a decimal's (minimum and maximum),
    // read in the check of every number; each column's width, in the check of every text.
    std::vector<double> limites_;
    std::vector<qsizetype> larguras_;
};

// The values a statement holds bound, column by column (each one's bytes in the prepared rows),
// while it writes rows one after another: SQLite keeps a statement's bindings from one step to
// the next, so a row binds only the values that differ from the row before (a tax row's many
// NULLs, zeros, code and company). Valid while those rows are, for one statement whose bindings
// nothing else changes.
struct LigadosSqlite {
    std::vector<QByteArrayView> valores;
};

// Binds the prepared row's values to the statement's "?" by position, its texts in place (the
// rows must stay untouched until the statement has been stepped); with `ligados`, only those
// that differ from what the statement holds. False with the engine's message.
bool LigaLinhaSqlite(sqlite3* banco, sqlite3_stmt* comando, const LinhasMotor& linhas,
                     qsizetype linha, QString& erro, LigadosSqlite* ligados = nullptr);

// The same for one row of values. Texts and dates are converted into `textos` and bound from
// there without a copy: the buffer must stay untouched until the statement has been stepped.
bool LigaValoresSqlite(sqlite3* banco, sqlite3_stmt* comando, const QVariantList& valores,
                       QByteArray& textos, QString& erro);

// The values as libpq's text parameters ($1...): null pointers for NULL. The texts lie one
// after another in one buffer, each ended by a NUL.
struct ParametrosPostgreSQL {
    explicit ParametrosPostgreSQL(const QVariantList& valores);
    // The values of `quantas` rows from `primeira`, row after row (a multi-row statement's).
    ParametrosPostgreSQL(const QList<QVariantList>& linhas, qsizetype primeira, qsizetype quantas);
    QByteArray textos;
    std::vector<const char*> ponteiros;
    int quantos() const { return int(ponteiros.size()); }

private:
    void poe(const QVariant& v);
    // Room for n more bytes at the end of the texts written so far.
    char* espaco(qsizetype n);
    void aponta();
    qsizetype usado_ = 0;            // bytes of `textos` written; the rest is room
    std::vector<qsizetype> inicios_; // of each value's text; -1 for NULL
};

// Statements prepared through the engine's library and kept for the connection under their
// text, so a batch that writes the same rows again prepares them once: SQLite's statement
// (reset, bindings cleared) or the name of PostgreSQL's prepared statement. Null, or an empty
// name, with the engine's message in `erro` when it cannot be prepared. Past a few dozen texts a
// connection keeps no more: the caller then gets a statement of its own (SQLite: `proprio`, to
// finalize; PostgreSQL: an empty name with no message, to run unnamed).
sqlite3_stmt* ComandoSqliteGuardado(const QSqlDatabase& db, const QByteArray& sql, bool& proprio,
                                    QString& erro);
QByteArray ComandoPostgreSQLGuardado(const QSqlDatabase& db, const QByteArray& sql, int parametros,
                                     QString& erro);
// A read's statement prepared through SQLite's library and kept for the connection under its
// text, for the connection's last few dozen texts read, so a read that runs again (a file's
// reads month after month) is not prepared again: the caller resets it and clears its bindings
// when its rows are read. Null with the engine's message when it cannot be prepared.
sqlite3_stmt* LeituraSqliteGuardada(const QSqlDatabase& db, const QByteArray& sql, QString& erro);
// SQLite's data version of the connection's database, which changes when another connection has
// committed a change since this one last asked: the connection's kept statement that reads it
// (PRAGMA data_version; null when it keeps no more statements or cannot prepare it), valid until
// the connection's statements are forgotten, and its reading through that statement (-1 when the
// engine cannot tell).
sqlite3_stmt* ComandoVersaoDados(const QSqlDatabase& db);
qint64 VersaoDados(sqlite3_stmt* comando);
// Forgets (finalizes) what the connection kept; before it closes or is opened again.
void EsqueceComandosNativos(const QString& nomeConexao);

// The statement with its "?" outside quotes numbered $1, $2... as libpq takes them.
QByteArray NumeraMarcadores(const QString& sql);
