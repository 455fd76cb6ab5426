#include "banco/Recordset.h"

#include "banco/ErroBanco.h"
#include "banco/ExecutaSQL.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

void Recordset::close()
{
    aberto_ = false;
    posicao_ = 0;
    nomes_.clear();
    blocos_.clear();
    linhas_ = 0;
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

// The field of that name, the last one when a select repeats a name; -1 when there is none. A
// scan of the few names costs less than hashing the name on every read of a value.
int ProcuraCampo(const QVector<QString>& nomes, const QString& nome)
{
    for (qsizetype i = nomes.size() - 1; i >= 0; --i)
        if (nomes[i].size() == nome.size() &&
            (nomes[i] == nome || nomes[i].compare(nome, Qt::CaseInsensitive) == 0))
            return int(i);
    return -1;
}

} // namespace

bool Recordset::hasField(const QString& nome) const
{
    return ProcuraCampo(nomes_, nome) >= 0;
}

int Recordset::indice(const QString& nome) const
{
    const int i = ProcuraCampo(nomes_, nome);
    if (i < 0)
        throw ErroBanco(
            QStringLiteral("O campo '%1' não existe no conjunto de registros.").arg(nome));
    return i;
}

QVariant Recordset::field(int i) const
{
    if (eof() || bof())
        throw ErroBanco(QStringLiteral("Não há registro atual."));
    if (i < 0 || i >= nomes_.size())
        throw ErroBanco(QStringLiteral("Índice de campo fora do intervalo: %1.").arg(i));
    return blocos_[posicao_ / linhasPorBloco_][(posicao_ % linhasPorBloco_) * nomes_.size() + i];
}

QVariant Recordset::field(const QString& nome) const
{
    return field(indice(nome));
}

QString Recordset::text(const QString& nome) const
{
    const QVariant v = field(nome);
    return v.isNull() ? QString() : v.toString();
}

void Recordset::open(QSqlDatabase db, const QString& sql, const QVariantList& valores)
{
    if (aberto_)
        throw ErroBanco(QStringLiteral("O conjunto de registros já está aberto."));
    QSqlQuery q = ExecutaSQL(db, sql, valores);
    const QSqlRecord r = q.record();
    const int campos = r.count();
    for (int i = 0; i < campos; ++i)
        nomes_.append(r.fieldName(i));
    // Blocks of about 64 KB; the first one grows with the rows, so a small select stays small.
    linhasPorBloco_ = std::max(1, 2048 / std::max(1, campos));
    for (; q.next(); ++linhas_) {
        if (linhas_ % linhasPorBloco_ == 0) {
            blocos_.emplace_back();
            if (linhas_ > 0)
                blocos_.back().reserve(size_t(linhasPorBloco_) * campos);
        }
        std::vector<QVariant>& bloco = blocos_.back();
        for (int i = 0; i < campos; ++i)
            bloco.push_back(q.value(i));
    }
    posicao_ = 0;
    aberto_ = true;
}
