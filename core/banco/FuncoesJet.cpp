/*
 * Gives a SQLite connection scalar functions and two collations, written as callbacks that SQLite
 * runs while it executes a statement. Each function reads its arguments, works on them as Qt
 * strings, dates or numbers and leaves one result in the context; a NULL argument gives NULL. One
 * table lists the functions, and the registration walks it. Registration belongs to a single
 * connection, so it must run on each one before any statement that names these functions or
 * collations.
 */
#include "FuncoesJet.h"

#include "ErroBanco.h"
#include "core/numeros/Dinheiro.h"

#include <QCollator>
#include <QDate>
#include <QSqlDriver>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <sqlite3.h>

namespace {

// The text is asked for before its size because sqlite3_value_text may convert the value, and the
// byte count must be that of the converted UTF-8.
QString Texto(sqlite3_value* v)
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return QString::fromUtf8(p, sqlite3_value_bytes(v));
}

void DevolveTexto(sqlite3_context* ctx, const QString& s)
{
    const QByteArray b = s.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes before the call returns; the buffer they come
    // from dies with this function.
    sqlite3_result_text(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
}

bool AlgumNulo(int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return true;
    return false;
}

// Whole number with banker's rounding, as CLng does.
void CLng(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AlgumNulo(argc, argv))
        return sqlite3_result_null(ctx);
    double d = 0;
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_INTEGER:
        // An integer goes through untouched: by way of a double it would lose digits above 2^53.
        return sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0]));
    case SQLITE_FLOAT:
        d = sqlite3_value_double(argv[0]);
        break;
    default: {
        bool ok = false;
        d = Texto(argv[0]).trimmed().toDouble(&ok);
        // Text that is not a number, blank text included, fails the whole statement instead of
        // giving NULL or 0.
        if (!ok)
            return sqlite3_result_error(ctx, "CLng: type mismatch", -1);
    }
    }
    // In the default rounding mode nearbyint takes an exact half to the even neighbour: 2.5 gives
    // 2 and 3.5 gives 4.
    sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(std::nearbyint(d)));
}

// The whole number a code holds (digits, blanks around them), NULL for any other value: the key
// the first indexes of the highest codes were built on, which a new file's migrations still
// create before they are rebuilt on an expression of the engine's own functions.
void CodigoNumerico(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_INTEGER:
        return sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0]));
    case SQLITE_TEXT: {
        const QString texto = Texto(argv[0]).trimmed();
        // Eighteen digits always fit in 64 bits, so toLongLong cannot overflow. " 0012 " gives 12,
        // while "-5", "1.5" and blank text give NULL.
        const bool digitos =
            !texto.isEmpty() && texto.size() <= 18 &&
            std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (digitos)
            return sqlite3_result_int64(ctx, texto.toLongLong());
        return sqlite3_result_null(ctx);
    }
    default:
        return sqlite3_result_null(ctx);
    }
}

// Year, month or day of an ISO date text.
template <int Parte> void ParteData(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AlgumNulo(argc, argv))
        return sqlite3_result_null(ctx);
    // The first ten characters drop a time of day: "2024-02-29 10:30:00" is read as "2024-02-29".
    // A day that does not exist, such as "2023-02-29", gives NULL.
    const QDate d = QDate::fromString(Texto(argv[0]).left(10), Qt::ISODate);
    if (!d.isValid())
        return sqlite3_result_null(ctx);
    sqlite3_result_int(ctx, Parte == 0 ? d.year() : Parte == 1 ? d.month() : d.day());
}

void Mid(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AlgumNulo(argc, argv))
        return sqlite3_result_null(ctx);
    const QString s = Texto(argv[0]);
    const qsizetype inicio = sqlite3_value_int64(argv[1]);
    if (inicio < 1)
        return sqlite3_result_error(ctx, "Mid: invalid start", -1);
    // Without a third argument the length is -1, which QString::mid takes as the rest of the text.
    // Positions count from 1 in SQL and from 0 in Qt: Mid("ABCDE", 2, 3) becomes mid(1, 3), "BCD".
    const qsizetype tamanho = argc > 2 ? sqlite3_value_int64(argv[2]) : -1;
    DevolveTexto(ctx, s.mid(inicio - 1, tamanho));
}

void Esquerda(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AlgumNulo(argc, argv))
        return sqlite3_result_null(ctx);
    // A negative count is raised to 0 and gives an empty text; QString::left would return the
    // whole text for it.
    DevolveTexto(ctx, Texto(argv[0]).left(qMax<sqlite3_int64>(0, sqlite3_value_int64(argv[1]))));
}

void Direita(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AlgumNulo(argc, argv))
        return sqlite3_result_null(ctx);
    DevolveTexto(ctx, Texto(argv[0]).right(qMax<sqlite3_int64>(0, sqlite3_value_int64(argv[1]))));
}

void Maiusculas(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AlgumNulo(argc, argv))
        return sqlite3_result_null(ctx);
    DevolveTexto(ctx, Texto(argv[0]).toUpper());
}

void Minusculas(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AlgumNulo(argc, argv))
        return sqlite3_result_null(ctx);
    DevolveTexto(ctx, Texto(argv[0]).toLower());
}

void Len(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AlgumNulo(argc, argv))
        return sqlite3_result_null(ctx);
    // Counts UTF-16 units, not UTF-8 bytes: "São" gives 3, though it takes 4 bytes. A character
    // outside the basic plane counts as 2.
    sqlite3_result_int64(ctx, Texto(argv[0]).size());
}

// An amount in whole cents, an exact half away from zero (numeros/Dinheiro.h).
void Centavos(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (AlgumNulo(argc, argv))
        return sqlite3_result_null(ctx);
    // Whole amounts are multiplied as integers, without passing through a double: 12 gives 1200.
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER)
        return sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0]) * 100);
    sqlite3_result_int64(ctx, CentavosDoDecimal(sqlite3_value_double(argv[0])));
}

struct Funcao {
    const char* nome;
    // The exact number of arguments, by which SQLite tells apart functions of one name; hence the
    // two entries for "mid".
    int argumentos;
    void (*f)(sqlite3_context*, int, sqlite3_value**);
};

// "upper" and "lower" replace SQLite's built-in functions on the connection, which by default
// change ASCII letters only. Every entry is registered as deterministic, so a function added here
// must depend on its arguments alone.
constexpr Funcao Funcoes[] = {
    {"clng", 1, CLng},
    {"year", 1, ParteData<0>},
    {"month", 1, ParteData<1>},
    {"day", 1, ParteData<2>},
    {"mid", 2, Mid},
    {"mid", 3, Mid},
    {"jet_left", 2, Esquerda},
    {"jet_right", 2, Direita},
    {"ucase", 1, Maiusculas},
    {"upper", 1, Maiusculas},
    {"lower", 1, Minusculas},
    {"len", 1, Len},
    {"centavos", 1, Centavos},
    {"codigonumerico", 1, CodigoNumerico},
};

// The Portuguese collation: accents and case come after the letters themselves ("Águas" before
// "Zacarias", "São" before "Suzanápolis").
int ComparaPortugues(void*, int n1, const void* t1, int n2, const void* t2)
{
    // Built at the first comparison and then reused, as a sort calls this function many times.
    static const QCollator colacao = [] {
        QCollator c(QLocale(QLocale::Portuguese, QLocale::Brazil));
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    return colacao.compare(QString::fromUtf8(static_cast<const char*>(t1), n1),
                           QString::fromUtf8(static_cast<const char*>(t2), n2));
}

// Texts by their bytes, as the built-in collation C of PostgreSQL compares them: a read ordered
// by a code with that collation takes one order on both engines, whatever the locale of the
// server.
int ComparaBytes(void*, int n1, const void* t1, int n2, const void* t2)
{
    // The common length is compared first and the shorter text wins a tie: "AB" comes before "ABC"
    // (2 - 3 = -1). Bytes compare as unsigned, so "Z" precedes "a", and accented letters follow
    // all of ASCII.
    const int c = std::memcmp(t1, t2, size_t(std::min(n1, n2)));
    return c != 0 ? c : n1 - n2;
}

} // namespace

void RegistraFuncoesJet(QSqlDatabase db)
{
    const QVariant h = db.driver()->handle();
    // The variant holds the sqlite3 pointer itself, so its data is the address of that pointer and
    // is dereferenced once. The variant's type is not checked here: the caller must pass a SQLite
    // connection.
    sqlite3* banco = h.isValid() ? *static_cast<sqlite3* const*>(h.data()) : nullptr;
    if (!banco)
        throw ErroBanco(QStringLiteral("Conexão SQLite sem manipulador."));
    for (const Funcao& f : Funcoes) {
        // SQLITE_DETERMINISTIC is what lets SQLite accept a function in an index expression. A
        // refusal throws at once, and the functions registered before it stay on the connection.
        if (sqlite3_create_function_v2(banco, f.nome, f.argumentos,
                                       SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, f.f, nullptr,
                                       nullptr, nullptr) != SQLITE_OK)
            throw ErroBanco(
                QStringLiteral("Falha ao registrar a função %1.").arg(QString::fromLatin1(f.nome)));
    }
    if (sqlite3_create_collation_v2(banco, "portugues", SQLITE_UTF8, nullptr, ComparaPortugues,
                                    nullptr) != SQLITE_OK)
        throw ErroBanco(QStringLiteral("Falha ao registrar a colação portugues."));
    if (sqlite3_create_collation_v2(banco, "C", SQLITE_UTF8, nullptr, ComparaBytes, nullptr) !=
        SQLITE_OK)
        throw ErroBanco(QStringLiteral("Falha ao registrar a colação C."));
}
