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

    // Value of the current row; throws ErroBanco for an unknown field or no current row.
    QVariant field(const QString& nome) const;
    QVariant field(int indice) const;
    // The same as text, NULL as the empty text.
    QString text(const QString& nome) const;

    // Runs the statement with bound values and keeps its rows. Throws ErroBanco when the record
    // set is already open or the database refuses the statement.
    void open(QSqlDatabase db, const QString& sql, const QVariantList& valores = {});

private:
    int indice(const QString& nome) const;
    // Keeps the rows of the query just run, forward (the run starts over when it is run again).
    void guarda(QSqlQuery& q);
    // Whether no two fields share a name (letter case aside), found once on the first need.
    bool nomesDistintos() const;
    // The stored value of the current row, without a copy.
    const QVariant& valor(int indice) const;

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
    // Callers read a row's fields in the same order on every row: the field after the one last
    // asked is tried first, by an exact comparison, when no two fields share a name.
    mutable int palpite_ = 0;
    mutable int distintos_ = -1; // -1 not yet known, else 0 or 1
};
