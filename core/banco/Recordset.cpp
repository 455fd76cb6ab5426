#include "Recordset.h"

#include "ErroBanco.h"
#include "ExecutaSQL.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <bit>
#ifdef __GLIBC__
#include <malloc.h>
#endif

void Recordset::close()
{
    aberto_ = false;
    posicao_ = 0;
    nomes_.clear();
    blocos_.clear();
    linhas_ = 0;
    palpite_ = 0;
    distintos_ = -1;
}

void Recordset::moveNext()
{
    if (posicao_ < linhas_)
        ++posicao_;
}

void Recordset::movePrevious()
{
    if (posicao_ >= 0)
        --posicao_;
}

namespace {

// Whether two names of the same length match without regard to letter case. Field names are
// nearly always ASCII: those compare here, a pair with any other letter goes to Qt's folding.
bool MesmoNome(const QString& a, const QString& b)
{
    const QChar* x = a.constData();
    const QChar* y = b.constData();
    for (qsizetype i = 0, n = a.size(); i < n; ++i) {
        const char16_t p = x[i].unicode();
        const char16_t q = y[i].unicode();
        if (p == q)
            continue;
        if (p >= 0x80 || q >= 0x80)
            return a.compare(b, Qt::CaseInsensitive) == 0;
        const char16_t c = p | 0x20;
        if (c != (q | 0x20) || c < u'a' || c > u'z')
            return false;
    }
    return true;
}

// The field of that name, the last one when a select repeats a name; -1 when there is none. A
// scan of the few names costs less than hashing the name on every read of a value.
int ProcuraCampo(const QVector<QString>& nomes, const QString& nome)
{
    for (qsizetype i = nomes.size() - 1; i >= 0; --i)
        if (nomes[i].size() == nome.size() && MesmoNome(nomes[i], nome))
            return int(i);
    return -1;
}

// Whether no two of the names match, letter case aside.
bool NomesDistintos(const QVector<QString>& nomes)
{
    for (qsizetype i = 1; i < nomes.size(); ++i)
        for (qsizetype j = 0; j < i; ++j)
            if (nomes[i].size() == nomes[j].size() && MesmoNome(nomes[i], nomes[j]))
                return false;
    return true;
}

} // namespace

bool Recordset::hasField(const QString& nome) const
{
    return ProcuraCampo(nomes_, nome) >= 0;
}

int Recordset::procura(const QString& nome) const
{
    const int i = ProcuraCampo(nomes_, nome);
    if (i < 0)
        throw ErroBanco(
            QStringLiteral("O campo '%1' não existe no conjunto de registros.").arg(nome));
    const int campos = int(nomes_.size());
    palpite_ = i + 1 < campos ? i + 1 : 0;
    if (distintos_ < 0 && linhas_ > 1)
        distintos_ = NomesDistintos(nomes_) ? 1 : 0;
    return i;
}

void Recordset::recusaValor(int i) const
{
    if (eof() || bof())
        throw ErroBanco(QStringLiteral("Não há registro atual."));
    throw ErroBanco(QStringLiteral("Índice de campo fora do intervalo: %1.").arg(i));
}

QString Recordset::text(const QString& nome) const
{
    const QVariant& v = field(nome);
    // A text column's value holds its text, a null one for NULL: taken without a conversion.
    if (v.typeId() == QMetaType::QString)
        return *static_cast<const QString*>(v.constData());
    return v.isNull() ? QString() : v.toString();
}

namespace {

// A record set holds all its rows, and the program reads one set after another. The C library
// returns freed memory at the top of the heap to the system beyond 128 KB, so each large read
// would fault its memory in again page by page: keep up to 32 MB of it for the next read.
void MantemMemoriaLiberada()
{
#ifdef __GLIBC__
    static const bool feito = mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024) == 1;
    Q_UNUSED(feito);
#endif
}

} // namespace

void Recordset::open(QSqlDatabase db, const QString& sql, const QVariantList& valores)
{
    MantemMemoriaLiberada();
    if (aberto_)
        throw ErroBanco(QStringLiteral("O conjunto de registros já está aberto."));
    try {
        LeituraInteira(db, sql, valores, [this](QSqlQuery& q) { guarda(q); });
    } catch (...) {
        close();
        throw;
    }
    posicao_ = 0;
    aberto_ = true;
}

void Recordset::guarda(QSqlQuery& q)
{
    close();
    const QSqlRecord r = q.record();
    const int campos = r.count();
    for (int i = 0; i < campos; ++i)
        nomes_.append(r.fieldName(i));
    // Blocks of about 64 KB; the first one grows with the rows, so a small select stays small.
    const unsigned linhasPorBloco =
        std::bit_floor(std::max(1u, 2048u / unsigned(std::max(1, campos))));
    bitsPorBloco_ = std::countr_zero(linhasPorBloco);
    for (; q.next(); ++linhas_) {
        if (unsigned(linhas_) % linhasPorBloco == 0) {
            blocos_.emplace_back();
            if (linhas_ > 0)
                blocos_.back().reserve(size_t(linhasPorBloco) * campos);
        }
        std::vector<Valor>& bloco = blocos_.back();
        for (int i = 0; i < campos; ++i)
            bloco.emplace_back(q, i);
    }
}
