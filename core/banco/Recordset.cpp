#include "banco/Recordset.h"

#include "banco/ErroBanco.h"
#include "banco/ExecutaSQL.h"

#include <QSqlQuery>
#include <QSqlRecord>

void Recordset::close()
{
    aberto_ = false;
    posicao_ = 0;
    nomes_.clear();
    indices_.clear();
    linhas_.clear();
}

void Recordset::moveNext()
{
    if (posicao_ < linhas_.size())
        ++posicao_;
}

void Recordset::movePrevious()
{
    if (posicao_ >= 0)
        --posicao_;
}

bool Recordset::hasField(const QString& nome) const
{
    return indices_.contains(nome.toLower());
}

int Recordset::indice(const QString& nome) const
{
    const auto it = indices_.constFind(nome.toLower());
    if (it == indices_.constEnd())
        throw ErroBanco(
            QStringLiteral("O campo '%1' não existe no conjunto de registros.").arg(nome));
    return it.value();
}

QVariant Recordset::field(int i) const
{
    if (eof() || bof())
        throw ErroBanco(QStringLiteral("Não há registro atual."));
    if (i < 0 || i >= nomes_.size())
        throw ErroBanco(QStringLiteral("Índice de campo fora do intervalo: %1.").arg(i));
    return linhas_[posicao_][i];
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
    for (int i = 0; i < r.count(); ++i) {
        nomes_.append(r.fieldName(i));
        indices_.insert(r.fieldName(i).toLower(), i);
    }
    while (q.next()) {
        QVector<QVariant> linha(r.count());
        for (int i = 0; i < r.count(); ++i)
            linha[i] = q.value(i);
        linhas_.append(std::move(linha));
    }
    posicao_ = 0;
    aberto_ = true;
}
