#include "MotorNativo.h"

#include "ErroBanco.h"
#include "ExecutaSQL.h"
#include "core/numeros/FaixasCampos.h"
#include "core/numeros/TextoReal.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSqlDriver>
#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <libpq-fe.h>
#include <limits>
#include <span>
#include <sqlite3.h>

namespace {

template <typename T> T* Alca(const QSqlDatabase& db, const char* tipo, const char* outroTipo)
{
    const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
    if (!h.isValid() || (qstrcmp(h.typeName(), tipo) != 0 && qstrcmp(h.typeName(), outroTipo) != 0))
        throw ErroBanco(QStringLiteral("A conexão não tem o manipulador do banco de dados."));
    return *static_cast<T* const*>(h.constData());
}

bool Nulo(const QVariant& v)
{
    if (v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::QString:
        return static_cast<const QString*>(v.constData())->isNull();
    case QMetaType::QByteArray:
        return static_cast<const QByteArray*>(v.constData())->isNull();
    case QMetaType::QDate:
        return !static_cast<const QDate*>(v.constData())->isValid();
    default:
        return false;
    }
}

// How a value reaches the engines, told from its type without converting it.
enum class Forma { Nula, Inteira, Real, Texto, Data, Bytes, Outra };

// `tipo` receives the value's type id, so the value's reading does not ask it again. The type
// and, for a number, its null mark are read from the variant's own record, without a call each
// (this runs for every value of every row written).
Forma FormaDe(const QVariant& v, int& tipo)
{
    const QVariant::DataPtr& d = v.data_ptr();
    tipo = d.typeId();
    switch (tipo) {
    case QMetaType::UnknownType:
        return Forma::Nula;
    case QMetaType::QString:
        return static_cast<const QString*>(v.constData())->isNull() ? Forma::Nula : Forma::Texto;
    case QMetaType::QDate:
        return static_cast<const QDate*>(v.constData())->isValid() ? Forma::Data : Forma::Nula;
    case QMetaType::QByteArray:
        return static_cast<const QByteArray*>(v.constData())->isNull() ? Forma::Nula : Forma::Bytes;
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return d.is_null ? Forma::Nula : Forma::Inteira;
    case QMetaType::Double:
    case QMetaType::Float:
        return d.is_null ? Forma::Nula : Forma::Real;
    default:
        return v.isNull() ? Forma::Nula : Forma::Outra;
    }
}

qint64 InteiroDe(const QVariant& v, int tipo)
{
    switch (tipo) {
    case QMetaType::Int:
        return *static_cast<const int*>(v.constData());
    case QMetaType::LongLong:
        return *static_cast<const qlonglong*>(v.constData());
    case QMetaType::Bool:
        return *static_cast<const bool*>(v.constData());
    default:
        return v.toLongLong();
    }
}

double RealDe(const QVariant& v, int tipo)
{
    return tipo == QMetaType::Double ? *static_cast<const double*>(v.constData()) : v.toDouble();
}

const QString& TextoDe(const QVariant& v)
{
    return *static_cast<const QString*>(v.constData());
}

} // namespace

sqlite3* AlcaSqlite(const QSqlDatabase& db)
{
    return Alca<sqlite3>(db, "sqlite3*", "sqlite3*");
}

pg_conn* AlcaPostgreSQL(const QSqlDatabase& db)
{
    // The driver names libpq's connection by its struct tag or by its typedef.
    return Alca<pg_conn>(db, "pg_conn*", "PGconn*");
}

namespace {

// "yyyy-MM-dd" of a date of years 1 to 9999, as Qt::ISODate writes it, without a QString; -1
// for a year outside them. The thread keeps the last date's text: a batch's rows repeat a few
// dates, and each conversion from the day number costs more than the copy.
int DataIso(const QDate& d, char* saida)
{
    struct Ultima {
        qint64 dia = std::numeric_limits<qint64>::min();
        bool escrita = false;
        char texto[10];
    };
    static thread_local Ultima ultima;
    if (d.toJulianDay() != ultima.dia) {
        int ano = 0, mes = 0, dia = 0;
        d.getDate(&ano, &mes, &dia);
        ultima.dia = d.toJulianDay();
        ultima.escrita = ano >= 1 && ano <= 9999;
        char* t = ultima.texto;
        for (int i = 3; i >= 0; --i, ano /= 10)
            t[i] = char('0' + ano % 10);
        t[4] = '-';
        t[5] = char('0' + mes / 10);
        t[6] = char('0' + mes % 10);
        t[7] = '-';
        t[8] = char('0' + dia / 10);
        t[9] = char('0' + dia % 10);
    }
    if (!ultima.escrita)
        return -1;
    std::memcpy(saida, ultima.texto, 10);
    return 10;
}

} // namespace

namespace {

// Whether a character of COPY's text format is written escaped (backslash, tab, new line,
// carriage return), and its escaped letter.
bool EspecialCopia(char16_t c)
{
    return c == u'\\' || c == u'\t' || c == u'\n' || c == u'\r';
}

char LetraCopia(char16_t c)
{
    return c == u'\\' ? '\\' : c == u'\t' ? 't' : c == u'\n' ? 'n' : 'r';
}

// Whether one of four ASCII units (each below 0x80, in a 64-bit word) is a control or a
// backslash, all four at once: a unit below 0x20 plus 0x60 leaves its bit 7 clear, and so does a
// backslash's xor with 0x5C (zero) plus 0x7F; no sum carries into the next unit.
bool ControleOuBarra(quint64 quatro)
{
    constexpr quint64 Bits7 = 0x0080'0080'0080'0080ULL;
    const quint64 controle = ~(quatro + 0x0060'0060'0060'0060ULL);
    const quint64 barra = ~((quatro ^ 0x005C'005C'005C'005CULL) + 0x007F'007F'007F'007FULL);
    return ((controle | barra) & Bits7) != 0;
}

// The text in UTF-8 at `p` (room for three bytes a UTF-16 unit), as QStringEncoder writes it
// (a lone surrogate as U+FFFD), escaped for COPY when `copia`; returns the end.
char* EscreveUtf8(char* p, QStringView texto, bool copia)
{
    const char16_t* u = texto.utf16();
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Four ASCII units at a time, none of them COPY escapes (nor any other control).
        while (i + 4 <= n) {
            quint64 quatro;
            std::memcpy(&quatro, u + i, sizeof quatro);
            if (quatro & 0xFF80'FF80'FF80'FF80ULL)
                break;
            if (copia && ControleOuBarra(quatro))
                break;
            p[0] = char(u[i]);
            p[1] = char(u[i + 1]);
            p[2] = char(u[i + 2]);
            p[3] = char(u[i + 3]);
            p += 4;
            i += 4;
        }
        if (i == n)
            break;
        char32_t c = u[i];
        if (c < 0x80) {
            if (copia && (c < 0x20 || c == u'\\') && EspecialCopia(char16_t(c))) {
                *p++ = '\\';
                *p++ = LetraCopia(char16_t(c));
            } else {
                *p++ = char(c);
            }
            continue;
        }
        if (c < 0x800) {
            *p++ = char(0xC0 | (c >> 6));
            *p++ = char(0x80 | (c & 0x3F));
            continue;
        }
        if (QChar::isSurrogate(c)) {
            if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(u[i + 1])) {
                c = QChar::surrogateToUcs4(char16_t(c), u[++i]);
                *p++ = char(0xF0 | (c >> 18));
                *p++ = char(0x80 | ((c >> 12) & 0x3F));
                *p++ = char(0x80 | ((c >> 6) & 0x3F));
                *p++ = char(0x80 | (c & 0x3F));
                continue;
            }
            c = QChar::ReplacementCharacter;
        }
        *p++ = char(0xE0 | (c >> 12));
        *p++ = char(0x80 | ((c >> 6) & 0x3F));
        *p++ = char(0x80 | (c & 0x3F));
    }
    return p;
}

// Room the value's text takes at most in EscrevePostgreSQL (escaped or not); -1 for the values
// only Qt's conversion writes (PoeTextoLento).
qsizetype EspacoPostgreSQL(const QVariant& v, Forma forma)
{
    switch (forma) {
    case Forma::Nula:
        return 2;
    case Forma::Inteira:
    case Forma::Real:
        return 32;
    case Forma::Texto:
        return 3 * TextoDe(v).size();
    case Forma::Data: {
        const int ano = static_cast<const QDate*>(v.constData())->year();
        return ano >= 1 && ano <= 9999 ? 10 : -1;
    }
    default:
        return -1;
    }
}

// Writes the value's text as PostgreSQL reads it at `p`: booleans as words, reals in their
// shortest exact form, dates as ISO dates, NULL as COPY's \N; with COPY's escapes when `copia`.
// Returns the end.
char* EscrevePostgreSQL(char* p, const QVariant& v, Forma forma, int tipo, bool copia)
{
    switch (forma) {
    case Forma::Nula:
        *p++ = '\\';
        *p++ = 'N';
        return p;
    case Forma::Inteira:
        if (tipo == QMetaType::Bool) {
            const bool b = *static_cast<const bool*>(v.constData());
            const char* palavra = b ? "true" : "false";
            const size_t tamanho = b ? 4 : 5;
            std::memcpy(p, palavra, tamanho);
            return p + tamanho;
        }
        return std::to_chars(p, p + 32, InteiroDe(v, tipo)).ptr;
    case Forma::Real:
        return EscreveReal(p, RealDe(v, tipo));
    case Forma::Texto:
        return EscreveUtf8(p, TextoDe(v), copia);
    default:
        return p + DataIso(*static_cast<const QDate*>(v.constData()), p);
    }
}

// The values EspacoPostgreSQL leaves out, through Qt's conversion.
void PoeTextoLento(QByteArray& saida, const QVariant& v, bool copia)
{
    const QByteArray texto = ValorParaMotor(v, false).toString().toUtf8();
    for (const char ch : texto) {
        if (copia && EspecialCopia(char16_t(ch)))
            saida += '\\', saida += LetraCopia(char16_t(ch));
        else
            saida += ch;
    }
}

// A null value, or a date and time that is not valid, is NULL.
Forma FormaPostgreSQL(const QVariant& v, int& tipo)
{
    const Forma forma = FormaDe(v, tipo);
    if (forma == Forma::Outra && tipo == QMetaType::QDateTime &&
        !static_cast<const QDateTime*>(v.constData())->isValid())
        return Forma::Nula;
    return forma;
}

} // namespace

namespace {

// Room for n more bytes at the end of `dados`.
char* Acrescenta(QByteArray& dados, qsizetype n)
{
    const qsizetype inicio = dados.size();
    dados.resize(inicio + n);
    return dados.data() + inicio;
}

// The kind byte, then the number's or the text's bytes (a text's length first), at `p`; returns
// the end.
template <typename T> char* EscreveNumeroSqlite(char* p, TipoSqlite tipo, T valor)
{
    *p = char(tipo);
    std::memcpy(p + 1, &valor, sizeof valor);
    return p + 1 + sizeof valor;
}

template <typename F> char* EscreveBytesSqlite(char* p, TipoSqlite tipo, const F& escreve)
{
    *p = char(tipo);
    char* fim = escreve(p + 5);
    const qint32 tamanho = qint32(fim - (p + 5));
    std::memcpy(p + 1, &tamanho, sizeof tamanho);
    return fim;
}

// Room a value takes at most in EscreveSqlite; -1 for the values only PoeValorSqlite writes.
qsizetype EspacoSqlite(const QVariant& v, Forma forma)
{
    switch (forma) {
    case Forma::Nula:
        return 1;
    case Forma::Inteira:
    case Forma::Real:
        return 9;
    case Forma::Texto:
        return 5 + 3 * TextoDe(v).size();
    case Forma::Data: {
        const int ano = static_cast<const QDate*>(v.constData())->year();
        return ano >= 1 && ano <= 9999 ? 15 : -1;
    }
    default:
        return -1;
    }
}

// A value of the kinds EspacoSqlite gives room for, as SQLite binds it, at `p`; returns the end.
char* EscreveSqlite(char* p, const QVariant& v, Forma forma, int tipo)
{
    switch (forma) {
    case Forma::Nula:
        *p = char(TipoSqlite::Nulo);
        return p + 1;
    case Forma::Inteira:
        return EscreveNumeroSqlite(p, TipoSqlite::Inteiro, qint64(InteiroDe(v, tipo)));
    case Forma::Real:
        return EscreveNumeroSqlite(p, TipoSqlite::Real, RealDe(v, tipo));
    case Forma::Texto:
        return EscreveBytesSqlite(p, TipoSqlite::Texto,
                                  [&v](char* t) { return EscreveUtf8(t, TextoDe(v), false); });
    default: {
        const QDate& d = *static_cast<const QDate*>(v.constData());
        return EscreveBytesSqlite(p, TipoSqlite::Texto,
                                  [&d](char* t) { return t + DataIso(d, t); });
    }
    }
}

// Appends a value of any kind to `dados`: the others through Qt's conversion.
void PoeValorSqlite(QByteArray& dados, const QVariant& v)
{
    int tipo = 0;
    const Forma forma = FormaDe(v, tipo);
    if (const qsizetype espaco = EspacoSqlite(v, forma); espaco >= 0) {
        char* fim = EscreveSqlite(Acrescenta(dados, espaco), v, forma, tipo);
        dados.resize(fim - dados.constData());
        return;
    }
    QByteArray bytes;
    TipoSqlite tipoSqlite = TipoSqlite::Bytes;
    if (forma == Forma::Bytes) {
        bytes = *static_cast<const QByteArray*>(v.constData());
    } else {
        const QVariant motor = ValorParaMotor(v, true);
        if (Nulo(motor)) {
            dados.append(char(TipoSqlite::Nulo));
            return;
        }
        bytes = motor.toString().toUtf8();
        tipoSqlite = TipoSqlite::Texto;
    }
    char* fim =
        EscreveBytesSqlite(Acrescenta(dados, 5 + bytes.size()), tipoSqlite, [&bytes](char* t) {
            return std::copy(bytes.cbegin(), bytes.cend(), t);
        });
    dados.resize(fim - dados.constData());
}

// A row's writer for the rows of values (LinhasMotor::poe, AcrescentaLinhas), one per engine
// and thread, so its room is taken once.
LinhaMotor& EscritaDoFio(bool sqlite)
{
    static thread_local LinhaMotor escritas[] = {LinhaMotor(false), LinhaMotor(true)};
    LinhaMotor& l = escritas[sqlite];
    l.comeca();
    return l;
}

} // namespace

void LinhaMotor::comeca()
{
    usado_ = 0;
    colunas_ = 0;
    contados_ = 0;
    textosContados_ = 0;
}

void LinhaMotor::cresceNumeros()
{
    numeros_.resize(std::max<size_t>(64, 2 * numeros_.size()));
}

void LinhaMotor::cresce(qsizetype n)
{
    dados_.resize(std::max(size_t(usado_ + n + 1), 2 * dados_.size()));
}

char* LinhaMotor::InteiroPostgreSQL(char* p, qint64 v)
{
    return std::to_chars(p, p + 32, v).ptr;
}

void LinhaMotor::logico(bool v)
{
    char* p = espaco(9);
    if (sqlite_) {
        fecha(EscreveNumeroSqlite(p, TipoSqlite::Inteiro, qint64(v)));
        return;
    }
    const char* palavra = v ? "true" : "false";
    const size_t tamanho = v ? 4 : 5;
    std::memcpy(p, palavra, tamanho);
    fecha(p + tamanho);
}

void LinhaMotor::texto(const QString& v)
{
    if (v.isNull()) {
        nulo();
        return;
    }
    char* p = espaco(5 + 3 * v.size());
    tamanho(v.size());
    fecha(sqlite_ ? EscreveBytesSqlite(p, TipoSqlite::Texto,
                                       [&v](char* t) { return EscreveUtf8(t, v, false); })
                  : EscreveUtf8(p, v, true));
}

void LinhaMotor::data(const QDate& d)
{
    if (!d.isValid()) {
        nulo();
        return;
    }
    char iso[10];
    if (DataIso(d, iso) < 0) {
        poeLento(QVariant(d));
        return;
    }
    char* p = espaco(15);
    fecha(sqlite_ ? EscreveBytesSqlite(p, TipoSqlite::Texto,
                                       [&iso](char* t) { return std::copy_n(iso, 10, t); })
                  : std::copy_n(iso, 10, p));
}

void LinhaMotor::valor(const QVariant& v)
{
    // The kinds a row's values mostly are, read from the variant's own record as their typed
    // writers take them; the others below.
    const QVariant::DataPtr& d = v.data_ptr();
    if (!d.is_null) {
        switch (d.typeId()) {
        case QMetaType::Double:
            real(*static_cast<const double*>(v.constData()));
            return;
        case QMetaType::Int:
            inteiro(*static_cast<const int*>(v.constData()));
            return;
        case QMetaType::LongLong:
            inteiro(*static_cast<const qlonglong*>(v.constData()));
            return;
        case QMetaType::Bool:
            logico(*static_cast<const bool*>(v.constData()));
            return;
        case QMetaType::QString:
            texto(*static_cast<const QString*>(v.constData()));
            return;
        case QMetaType::QDate:
            data(*static_cast<const QDate*>(v.constData()));
            return;
        default:
            break;
        }
    }
    int tipo = 0;
    const Forma forma = sqlite_ ? FormaDe(v, tipo) : FormaPostgreSQL(v, tipo);
    const qsizetype e = sqlite_ ? EspacoSqlite(v, forma) : EspacoPostgreSQL(v, forma);
    if (e < 0) {
        poeLento(v);
    } else {
        char* p = espaco(e);
        fecha(sqlite_ ? EscreveSqlite(p, v, forma, tipo)
                      : EscrevePostgreSQL(p, v, forma, tipo, true));
    }
    // Its number, as its type holds it (a null number's is 0), for the check of its column.
    switch (tipo) {
    case QMetaType::Int:
        numero(*static_cast<const int*>(v.constData()), true);
        break;
    case QMetaType::UInt:
        numero(*static_cast<const uint*>(v.constData()), true);
        break;
    case QMetaType::LongLong:
        numero(double(*static_cast<const qlonglong*>(v.constData())), true);
        break;
    case QMetaType::ULongLong:
        numero(double(*static_cast<const qulonglong*>(v.constData())), true);
        break;
    case QMetaType::Double:
        numero(*static_cast<const double*>(v.constData()), false);
        break;
    case QMetaType::Float:
        numero(*static_cast<const float*>(v.constData()), false);
        break;
    default:
        break;
    }
}

void LinhaMotor::guarda(const Marca& desde, Trecho& trecho) const
{
    trecho.desde = desde.colunas;
    trecho.colunas = colunas_ - desde.colunas;
    trecho.dados.assign(dados_.data() + desde.usado, dados_.data() + usado_);
}

bool LinhaMotor::repete(const Trecho& trecho)
{
    if (trecho.desde != colunas_)
        return false;
    const qsizetype n = qsizetype(trecho.dados.size());
    if (size_t(usado_ + n + 1) > dados_.size())
        cresce(n);
    std::copy_n(trecho.dados.data(), n, dados_.data() + usado_);
    usado_ += n;
    colunas_ += trecho.colunas;
    return true;
}

void LinhaMotor::poeLento(const QVariant& v)
{
    QByteArray texto;
    if (sqlite_)
        PoeValorSqlite(texto, v);
    else
        PoeTextoLento(texto, v, true);
    char* p = espaco(texto.size());
    fecha(std::copy(texto.cbegin(), texto.cend(), p));
}

void LinhasMotor::junta(const LinhaMotor& linha)
{
    ++linhas;
    if (sqlite)
        inicios.push_back(dados.size());
    // The row's bytes and, on PostgreSQL, its new line, in room taken once (an append of a view
    // costs as much as the copy again).
    char* p = Acrescenta(dados, linha.usado_ + (sqlite ? 0 : 1));
    p = std::copy_n(linha.dados_.data(), linha.usado_, p);
    if (!sqlite)
        *p = '\n';
}

void LinhasMotor::poe(const QVariantList& linha, std::optional<qint64> codigo)
{
    LinhaMotor& l = EscritaDoFio(sqlite);
    for (const QVariant& v : linha)
        l.valor(v);
    if (codigo)
        l.inteiro(*codigo);
    junta(l);
}

void LinhasMotor::acrescenta(const LinhaMotor& linha, const QString& tabela,
                             const QStringList& colunas)
{
    Q_ASSERT(linha.sqlite_ == sqlite);
    if (linha.contados_ > 0 || linha.textosContados_ > 0)
        resolveFaixas(tabela, colunas);
    for (const LinhaMotor::Texto& t :
         std::span(linha.textos_.data(), size_t(linha.textosContados_)))
        if (size_t(t.coluna) < larguras_.size() && t.tamanho > larguras_[size_t(t.coluna)])
            [[unlikely]]
            ExigeTextoNaColuna(tabela, colunas, faixas_, t.coluna, t.tamanho);
    if (linha.contados_ > 0) {
        const double* limites = limites_.data();
        const size_t conferidos = limites_.size();
        for (const LinhaMotor::Numero& n :
             std::span(linha.numeros_.data(), size_t(linha.contados_))) {
            // A number past the columns named has no range (ExigeNumeroNaColuna).
            if (size_t(n.limites) >= conferidos)
                continue;
            const double* limite = limites + n.limites;
            if (!(n.valor >= limite[0] && n.valor <= limite[1])) [[unlikely]]
                ExigeNumeroNaColuna(tabela, colunas, faixas_, n.coluna(), n.valor, n.inteiro());
        }
    }
    junta(linha);
}

void LinhasMotor::resolveFaixas(const QString& tabela, const QStringList& colunas)
{
    const bool mesmas = colunas.constData() == colunasDasFaixas_.constData() &&
                        colunas.size() == colunasDasFaixas_.size() &&
                        ((tabela.constData() == tabelaDasFaixas_.constData() &&
                          tabela.size() == tabelaDasFaixas_.size()) ||
                         tabela == tabelaDasFaixas_) &&
                        !tabelaDasFaixas_.isNull();
    if (mesmas)
        return;
    faixas_ = FaixasResolvidas(tabela, colunas);
    tabelaDasFaixas_ = tabela;
    colunasDasFaixas_ = colunas;
    limites_.clear();
    larguras_.clear();
    for (qsizetype i = 0; i < std::min(colunas.size(), faixas_.size()); ++i) {
        limites_.insert(limites_.end(), {faixas_[i].inteira.minimo, faixas_[i].inteira.maximo,
                                         faixas_[i].decimal.minimo, faixas_[i].decimal.maximo});
        larguras_.push_back(faixas_[i].largura);
    }
}

namespace {

// Whether two values' bytes of the same length are equal. A number's nine (its kind and eight
// bytes) and a NULL's one are compared in place: most of a row's values, which a call to memcmp
// each would cost more than the compare.
bool MesmosBytes(const char* a, const char* b, qsizetype n)
{
    if (n == 9)
        return std::memcmp(a, b, 9) == 0;
    if (n == 1)
        return *a == *b;
    return std::memcmp(a, b, size_t(n)) == 0;
}

} // namespace

bool LigaLinhaSqlite(sqlite3* banco, sqlite3_stmt* comando, const LinhasMotor& m, qsizetype linha,
                     QString& erro, LigadosSqlite* ligados)
{
    const char* p = m.dados.constData() + m.inicios[size_t(linha)];
    const char* fim = m.dados.constData() +
                      (linha + 1 < m.linhas ? m.inicios[size_t(linha + 1)] : m.dados.size());
    for (int coluna = 1; p < fim; ++coluna) {
        const char* valor = p;
        const TipoSqlite tipo = TipoSqlite(*p++);
        qint32 tamanho = 0;
        if (tipo == TipoSqlite::Inteiro || tipo == TipoSqlite::Real) {
            p += 8;
        } else if (tipo != TipoSqlite::Nulo) {
            std::memcpy(&tamanho, p, 4);
            p += 4 + tamanho;
        }
        // The same bytes as the value the statement holds for the column: already bound.
        const QByteArrayView bytes(valor, p - valor);
        if (ligados) {
            if (size_t(coluna) <= ligados->valores.size()) {
                QByteArrayView& antes = ligados->valores[size_t(coluna - 1)];
                if (antes.size() == bytes.size() &&
                    MesmosBytes(antes.data(), bytes.data(), bytes.size()))
                    continue;
                antes = bytes;
            } else {
                ligados->valores.push_back(bytes);
            }
        }
        int r = SQLITE_OK;
        if (tipo == TipoSqlite::Nulo) {
            r = sqlite3_bind_null(comando, coluna);
        } else if (tipo == TipoSqlite::Inteiro) {
            qint64 inteiro;
            std::memcpy(&inteiro, valor + 1, 8);
            r = sqlite3_bind_int64(comando, coluna, inteiro);
        } else if (tipo == TipoSqlite::Real) {
            double real;
            std::memcpy(&real, valor + 1, 8);
            r = sqlite3_bind_double(comando, coluna, real);
        } else {
            r = tipo == TipoSqlite::Texto
                    ? sqlite3_bind_text(comando, coluna, valor + 5, tamanho, SQLITE_STATIC)
                    : sqlite3_bind_blob(comando, coluna, valor + 5, tamanho, SQLITE_STATIC);
        }
        if (r != SQLITE_OK) {
            erro = QString::fromUtf8(sqlite3_errmsg(banco));
            return false;
        }
    }
    return true;
}

bool LigaValoresSqlite(sqlite3* banco, sqlite3_stmt* comando, const QVariantList& valores,
                       QByteArray& textos, QString& erro)
{
    LinhasMotor m;
    m.poe(valores);
    // The texts are bound in place: the buffer passes to the caller without moving.
    const bool ligados = LigaLinhaSqlite(banco, comando, m, 0, erro);
    textos = std::move(m.dados);
    return ligados;
}

ParametrosPostgreSQL::ParametrosPostgreSQL(const QVariantList& valores)
{
    inicios_.reserve(valores.size());
    textos.resize(valores.size() * 8);
    for (const QVariant& v : valores)
        poe(v);
    aponta();
}

ParametrosPostgreSQL::ParametrosPostgreSQL(const QList<QVariantList>& linhas, qsizetype primeira,
                                           qsizetype quantas)
{
    const qsizetype colunas = quantas ? linhas[primeira].size() : 0;
    inicios_.reserve(quantas * colunas);
    textos.resize(quantas * colunas * 8);
    for (qsizetype l = primeira; l < primeira + quantas; ++l)
        for (const QVariant& v : linhas[l])
            poe(v);
    aponta();
}

char* ParametrosPostgreSQL::espaco(qsizetype n)
{
    if (usado_ + n > textos.size())
        textos.resize(std::max(usado_ + n, 2 * textos.size()));
    return textos.data() + usado_;
}

void ParametrosPostgreSQL::poe(const QVariant& v)
{
    // The kinds most values are, read from the variant's own record and written as below; the
    // others, and NULL, below.
    const QVariant::DataPtr& d = v.data_ptr();
    const auto fecha = [this](char* fim) {
        *fim++ = '\0';
        usado_ = fim - textos.constData();
    };
    if (!d.is_null) {
        switch (d.typeId()) {
        case QMetaType::Double:
            inicios_.push_back(usado_);
            fecha(EscreveReal(espaco(33), *static_cast<const double*>(v.constData())));
            return;
        case QMetaType::Int:
        case QMetaType::LongLong: {
            inicios_.push_back(usado_);
            char* p = espaco(33);
            fecha(std::to_chars(p, p + 32, InteiroDe(v, d.typeId())).ptr);
            return;
        }
        case QMetaType::QString:
            if (const QString& t = TextoDe(v); !t.isNull()) {
                inicios_.push_back(usado_);
                fecha(EscreveUtf8(espaco(3 * t.size() + 1), t, false));
                return;
            }
            break;
        default:
            break;
        }
    }
    int tipo = 0;
    const Forma forma = FormaPostgreSQL(v, tipo);
    if (forma == Forma::Nula) {
        inicios_.push_back(-1);
        return;
    }
    inicios_.push_back(usado_);
    // The text and its NUL written in room taken once; the values only Qt's conversion writes
    // through a text of their own.
    char* fim = nullptr;
    if (const qsizetype e = EspacoPostgreSQL(v, forma); e >= 0) {
        fim = EscrevePostgreSQL(espaco(e + 1), v, forma, tipo, false);
    } else {
        QByteArray texto;
        PoeTextoLento(texto, v, false);
        fim = std::copy(texto.cbegin(), texto.cend(), espaco(texto.size() + 1));
    }
    fecha(fim);
}

void ParametrosPostgreSQL::aponta()
{
    textos.truncate(usado_);
    ponteiros.assign(inicios_.size(), nullptr);
    for (size_t i = 0; i < inicios_.size(); ++i)
        if (inicios_[i] >= 0)
            ponteiros[i] = textos.constData() + inicios_[i];
}

QByteArray NumeraMarcadores(const QString& sql)
{
    const QByteArray texto = sql.toUtf8();
    QByteArray saida;
    saida.reserve(texto.size() + texto.size() / 4);
    // The text between markers is copied a stretch at a time, each marker written as its number.
    const char* const fim = texto.constData() + texto.size();
    const char* trecho = texto.constData();
    char aspa = 0;
    int n = 0;
    for (const char* p = trecho; p != fim; ++p) {
        const char c = *p;
        if (aspa) {
            if (c == aspa)
                aspa = 0;
        } else if (c == '\'' || c == '"') {
            aspa = c;
        } else if (c == '?') {
            saida.append(trecho, p - trecho);
            char numero[16] = {'$'};
            const char* const escrito = std::to_chars(numero + 1, numero + sizeof numero, ++n).ptr;
            saida.append(numero, escrito - numero);
            trecho = p + 1;
        }
    }
    saida.append(trecho, fim - trecho);
    return saida;
}

namespace {

// A connection keeps at most this many statements of each engine.
constexpr qsizetype MaximoComandosNativos = 48;

// A connection keeps the statements of this many of its last reads' texts.
constexpr qsizetype MaximoLeiturasGuardadas = 32;

struct LeituraGuardada {
    sqlite3_stmt* comando = nullptr;
    quint64 uso = 0; // when last asked, so the one asked longest ago gives its place
};

struct ComandosNativos {
    void* alca = nullptr; // the handle they were prepared on
    QHash<QByteArray, sqlite3_stmt*> sqlite;
    QHash<QByteArray, QByteArray> postgres; // text -> name
    QHash<QByteArray, LeituraGuardada> leituras;
    quint64 usos = 0;
};

QHash<QString, ComandosNativos>& TodosComandosNativos()
{
    static thread_local QHash<QString, ComandosNativos> comandos;
    return comandos;
}

void Finaliza(ComandosNativos& c)
{
    for (sqlite3_stmt* s : std::as_const(c.sqlite))
        sqlite3_finalize(s);
    c.sqlite.clear();
    for (const LeituraGuardada& l : std::as_const(c.leituras))
        sqlite3_finalize(l.comando);
    c.leituras.clear();
    c.postgres.clear();
}

// The connection's kept statements, forgotten first when its handle is not theirs.
ComandosNativos& ComandosDe(const QSqlDatabase& db, void* alca)
{
    ComandosNativos& c = TodosComandosNativos()[db.connectionName()];
    if (c.alca != alca) {
        Finaliza(c);
        c.alca = alca;
    }
    return c;
}

// A statement prepared to be kept for the connection; null with the engine's message.
sqlite3_stmt* PreparaPersistente(sqlite3* banco, const QByteArray& sql, QString& erro)
{
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v3(banco, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &s,
                           nullptr) != SQLITE_OK) {
        erro = QString::fromUtf8(sqlite3_errmsg(banco));
        sqlite3_finalize(s);
        return nullptr;
    }
    return s;
}

} // namespace

sqlite3_stmt* ComandoSqliteGuardado(const QSqlDatabase& db, const QByteArray& sql, bool& proprio,
                                    QString& erro)
{
    sqlite3* banco = AlcaSqlite(db);
    ComandosNativos& c = ComandosDe(db, banco);
    proprio = false;
    if (sqlite3_stmt* s = c.sqlite.value(sql))
        return s;
    sqlite3_stmt* s = PreparaPersistente(banco, sql, erro);
    if (!s)
        return nullptr;
    if (c.sqlite.size() < MaximoComandosNativos)
        c.sqlite.insert(sql, s);
    else
        proprio = true;
    return s;
}

sqlite3_stmt* LeituraSqliteGuardada(const QSqlDatabase& db, const QByteArray& sql, QString& erro)
{
    sqlite3* banco = AlcaSqlite(db);
    ComandosNativos& c = ComandosDe(db, banco);
    const auto it = c.leituras.find(sql);
    if (it != c.leituras.end()) {
        it->uso = ++c.usos;
        return it->comando;
    }
    sqlite3_stmt* s = PreparaPersistente(banco, sql, erro);
    if (!s)
        return nullptr;
    // No read of the connection is under way while another starts (RecusaDuranteLeitura): the
    // statement that gives its place is idle.
    if (c.leituras.size() >= MaximoLeiturasGuardadas) {
        auto antiga = c.leituras.begin();
        for (auto k = c.leituras.begin(); k != c.leituras.end(); ++k)
            if (k->uso < antiga->uso)
                antiga = k;
        sqlite3_finalize(antiga->comando);
        c.leituras.erase(antiga);
    }
    c.leituras.insert(sql, {s, ++c.usos});
    return s;
}

sqlite3_stmt* ComandoVersaoDados(const QSqlDatabase& db)
{
    bool proprio = false;
    QString erro;
    sqlite3_stmt* s =
        ComandoSqliteGuardado(db, QByteArrayLiteral("PRAGMA data_version"), proprio, erro);
    if (s && proprio) {
        sqlite3_finalize(s);
        return nullptr;
    }
    return s;
}

qint64 VersaoDados(sqlite3_stmt* comando)
{
    const qint64 versao =
        sqlite3_step(comando) == SQLITE_ROW ? sqlite3_column_int64(comando, 0) : -1;
    sqlite3_reset(comando);
    return versao;
}

QByteArray ComandoPostgreSQLGuardado(const QSqlDatabase& db, const QByteArray& sql, int parametros,
                                     QString& erro)
{
    PGconn* conexao = AlcaPostgreSQL(db);
    ComandosNativos& c = ComandosDe(db, conexao);
    if (const auto it = c.postgres.constFind(sql); it != c.postgres.cend())
        return *it;
    if (c.postgres.size() >= MaximoComandosNativos)
        return {};
    // Names of this process's own: prepared statements outlive transactions, and a name is
    // never taken twice on a connection.
    static thread_local quint64 contador = 0;
    const QByteArray nome = "quillon_nativo_" + QByteArray::number(++contador);
    PGresult* r = PQprepare(conexao, nome.constData(), sql.constData(), parametros, nullptr);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    if (!ok) {
        erro = QString::fromUtf8(PQerrorMessage(conexao)).trimmed();
        return {};
    }
    c.postgres.insert(sql, nome);
    return nome;
}

void EsqueceComandosNativos(const QString& nomeConexao)
{
    auto& todos = TodosComandosNativos();
    if (auto it = todos.find(nomeConexao); it != todos.end()) {
        Finaliza(*it);
        todos.erase(it);
    }
}
