#pragma once

#include "LeituraDireta.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <functional>
#include <utility>
#include <vector>

// The one read of a table's rows by the codes of one of its INTEGER columns (the notes' CdDoc,
// their entries' codes): the codes, sorted and without repeats, grouped in ranges through the
// column's index, each range at least half made of the codes asked, up to FaixasPorLeitura
// ranges a read. Both engines take a range of an indexed column to its index whatever statistics
// they have (SQLite and PostgreSQL alike answer `col >= ? AND col <= ?` from the index), so a read
// costs at most twice the rows asked for, whatever else the table holds and however the codes are
// scattered. A row of another code inside a range is read and left out by its code.
class CodigosLidos {
public:
    explicit CodigosLidos(std::vector<qint64> codigos);

    // The reads the ranges take, in the codes' order.
    qsizetype leituras() const;
    // The WHERE term of the read k on the code's column as the read names it (`coluna`
    // "i.CdDoc": "(i.CdDoc >= ? AND i.CdDoc <= ?) OR ..." in parentheses), and its values.
    QString condicao(qsizetype k, const QString& coluna) const;
    QVariantList valores(qsizetype k) const;
    // Whether the code is one of those asked.
    bool contem(qint64 codigo) const;

private:
    static constexpr qsizetype FaixasPorLeitura = 32;
    qsizetype fimDa(qsizetype k) const;
    std::vector<qint64> codigos_;
    std::vector<std::pair<qint64, qint64>> faixas_;
};

// Hands `linha` each row of the read whose code is one of `codigos`, read by the codes' ranges
// in no set order. `selecao` is the read's SELECT and FROM ("SELECT i.CdDoc, ... FROM CLFNFItens
// i"), its first column the code; `coluna` the code's column as it names it ("i.CdDoc"); `termos`
// further terms (" AND ...", " ORDER BY ...") with their values. Nothing is read without codes.
void PercorrePorCodigos(QSqlDatabase db, const QString& selecao, const QString& coluna,
                        std::vector<qint64> codigos,
                        const std::function<void(const LinhaLida&)>& linha,
                        const QString& termos = {}, const QVariantList& valoresTermos = {});
