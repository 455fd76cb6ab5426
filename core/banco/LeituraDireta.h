#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

struct sqlite3_stmt;
struct pg_result;

// One row of a read taken from the engine's own library, column by column, without a QVariant
// per value; each accessor answers as QSqlQuery::value(c).toX() does (0, an invalid date or a
// null text for NULL).
class LinhaLida {
public:
    bool nula(int c) const;
    qint64 inteiro(int c) const;
    double real(int c) const;
    // The column as real() answers it, or NaN for NULL, from one look at the column.
    double realOuNan(int c) const;
    QString texto(int c) const;
    QDate data(int c) const;
    // The column's text as the engine holds it, in UTF-8, valid until the next row (a null view
    // for NULL): for readers that keep one copy of a text that repeats.
    QByteArrayView bytes(int c) const;

private:
    friend void PercorreLeitura(QSqlDatabase, const QString&, const QVariantList&,
                                const std::function<void(const LinhaLida&)>&);
    sqlite3_stmt* comando_ = nullptr;
    pg_result* resultado_ = nullptr;
    int linha_ = 0;
};

// Runs a read of the suite's SQL ("?" for each value, as ExecutaSQL takes it) and hands each row to
// the caller, for reads of many rows and columns. On SQLite its statement is kept for the
// connection under its text (LeituraSqliteGuardada), so a read run again is not prepared again. No
// other statement of the connection may run while a read is half-read (libpq runs one statement at
// a time): a statement the caller issues on the same connection from inside `linha` throws
// ErroBanco at once, naming both, and runs nothing (RecusaDuranteLeitura). A refusal throws
// ErroBanco with the database's description. On PostgreSQL, inside a snapshot
// (Transacao::Modo::Instantaneo), the rows come in blocks the server sends while the caller forms
// the ones before: a refusal or a lost connection may then come after the caller had rows
// (ErroBanco, ErroConexaoPerdida).
void PercorreLeitura(QSqlDatabase db, const QString& sql, const QVariantList& valores,
                     const std::function<void(const LinhaLida&)>& linha);

// Throws ErroBanco naming both statements when `sql` is issued on the connection while one of its
// reads is handing rows to its caller; every door of the database layer calls it before it runs a
// statement.
void RecusaDuranteLeitura(const QSqlDatabase& db, const QString& sql);
// The same of a statement's UTF-8 text, made a QString only to be named.
void RecusaDuranteLeitura(const QSqlDatabase& db, QByteArrayView sql);

// The short texts that repeat from row to row of a read (models, codes, CFOPs, CSTs, products):
// each one is made once and the rows share it, which spares a copy per row and per column. A
// column's last few texts answer without a search, so a column whose values take turns (the taxes
// of an item's rows, the base codes) finds them there.
class TextosRepetidos {
public:
    TextosRepetidos() = default;
    // Its answers point into its own map: it is neither copied nor moved.
    TextosRepetidos(const TextosRepetidos&) = delete;
    TextosRepetidos& operator=(const TextosRepetidos&) = delete;

    // The column c of the row, as LinhaLida::texto answers it.
    QString operator()(const LinhaLida& l, int c) { return (*this)(l.bytes(c), c); }
    // The same of a column's bytes as LinhaLida::bytes gives them (a null view for NULL).
    QString operator()(QByteArrayView bytes, int c);

private:
    static constexpr qsizetype MaiorTexto = 24;
    static constexpr size_t MaisTextos = 20000;
    static constexpr int Colunas = 64;
    // The texts a column held in the rows before: their keys and copies, both kept by the map.
    struct Recentes {
        static constexpr size_t Quantos = 4;
        std::array<std::pair<std::string_view, const QString*>, Quantos> textos{};
        size_t proximo = 0;
    };
    std::array<Recentes, Colunas> recentes_{};
    struct Espalha {
        using is_transparent = void;
        // The texts are short codes: a plain multiplicative hash of their bytes.
        size_t operator()(std::string_view s) const
        {
            size_t h = s.size();
            for (const char c : s)
                h = h * 131 + static_cast<unsigned char>(c);
            return h;
        }
    };
    std::unordered_map<std::string, QString, Espalha, std::equal_to<>> textos_;
};
