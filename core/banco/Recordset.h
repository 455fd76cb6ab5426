#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVector>
#include <vector>

// The rows of a select, read whole when opened, so callers move in both directions and know the
// record count on every engine. Field names match without regard to letter case.
class Recordset {
public:
    bool isOpen() const { return aberto_; }
    void close();

    bool eof() const { return !aberto_ || posicao_ >= linhas_; }
    bool bof() const { return !aberto_ || posicao_ < 0 || linhas_ == 0; }
    int recordCount() const { return linhas_; }
    int position() const { return posicao_; }

    void moveFirst() { posicao_ = 0; }
    void moveLast() { posicao_ = linhas_ - 1; }
    void moveNext();
    void movePrevious();
    void move(int posicao) { posicao_ = posicao; }

    int fieldCount() const { return int(nomes_.size()); }
    QString fieldName(int i) const { return nomes_.value(i); }
    bool hasField(const QString& nome) const;

    // Value of the current row, held until the record set is closed or opened again; throws
    // ErroBanco for an unknown field or no current row. Inline: a list reads every value by it.
    const QVariant& field(const QString& nome) const { return valor(indice(nome)); }
    const QVariant& field(int i) const { return valor(i); }
    // The same as text, NULL as the empty text.
    QString text(const QString& nome) const;

    // Runs the statement with bound values and keeps its rows. Throws ErroBanco when the record
    // set is already open or the database refuses the statement.
    void open(QSqlDatabase db, const QString& sql, const QVariantList& valores = {});

private:
    // Callers read a row's fields in the same order on every row: the field after the one last
    // asked is tried first, letter for letter, once the names are known to be distinct; any other
    // name is searched.
    int indice(const QString& nome) const
    {
        const int i = palpite_;
        if (distintos_ == 1 && MesmoTexto(nomes_[i], nome)) {
            palpite_ = i + 1 < int(nomes_.size()) ? i + 1 : 0;
            return i;
        }
        return procura(nome);
    }
    // The field of that name by a search of the names, letter case aside; throws ErroBanco when
    // there is none.
    int procura(const QString& nome) const;
    // Whether two names are the same text, letter for letter: a name a caller asks is short, and
    // a loop of its letters costs less than the library's general comparison.
    static bool MesmoTexto(const QString& a, const QString& b)
    {
        const qsizetype n = a.size();
        if (n != b.size())
            return false;
        const QChar* x = a.constData();
        const QChar* y = b.constData();
        for (qsizetype i = 0; i < n; ++i)
            if (x[i] != y[i])
                return false;
        return true;
    }
    // Keeps the rows of the query just run, forward (the run starts over when it is run again).
    void guarda(QSqlQuery& q);
    // The stored value of the current row, without a copy.
    const QVariant& valor(int i) const
    {
        if (!aberto_ || posicao_ < 0 || posicao_ >= linhas_ ||
            unsigned(i) >= unsigned(nomes_.size()))
            recusaValor(i);
        const unsigned linha = unsigned(posicao_);
        return blocos_[linha >> bitsPorBloco_]
                      [qsizetype(linha & ((1u << bitsPorBloco_) - 1)) * nomes_.size() + i]
                          .v;
    }
    // Throws ErroBanco for a read of field i without a current row or out of the fields.
    [[noreturn]] void recusaValor(int i) const;

    // One stored value, built in place from the query's result with no temporary to move and
    // destroy.
    struct Valor {
        Valor(const QSqlQuery& q, int campo) : v(q.value(campo)) {}
        QVariant v;
    };

    bool aberto_ = false;
    int posicao_ = 0;
    QVector<QString> nomes_;
    // The rows one after another, fieldCount() values each, in blocks of a power of two of rows, so
    // a large select is never copied while it is read.
    std::vector<std::vector<Valor>> blocos_;
    int bitsPorBloco_ = 0; // 2^bitsPorBloco_ rows per block
    int linhas_ = 0;
    // The field tried first (indice), and whether no two fields share a name (letter case
    // aside): -1 not yet known, found on the first search in a record set of more than one row
    // (one of one row is read once), else 0 or 1.
    mutable int palpite_ = 0;
    mutable int distintos_ = -1;
};
