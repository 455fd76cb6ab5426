#pragma once

#include "LeituraDireta.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <functional>
#include <utility>
#include <vector>

// The one read of a table's rows by the codes of one of its INTEGER columns (the notes' CdDoc,
// their entries' codes), through the column's index whatever statistics the engine has. The
// codes, sorted and without repeats, are grouped in ranges each at least half made of the codes
// asked: a range of many codes, three in four of its codes asked or more (a company's notes
// saved one after another), is read as the range (`col >= ? AND col <= ?`, which both engines
// take to the index, reading few rows besides those asked for); the other codes are listed, up to
// CodigosPorLista a read (`col IN (...)`, bounded by the list's first and last code written as a
// cast of the column to its own type, which PostgreSQL takes to its index, so a planner without
// statistics sees few rows and looks the codes up, while SQLite sees an expression no index answers
// and looks the codes up too instead of walking the bounds' whole range). Each statement keeps one
// shape, cheap to plan. A row of another code inside a range is read and left out by its code.
class CodigosLidos {
public:
    explicit CodigosLidos(std::vector<qint64> codigos);

    // The reads the codes take: the ranges first, then the lists.
    qsizetype leituras() const;
    // The WHERE term of the read k on the code's column as the read names it (`coluna`
    // "i.CdDoc"), and its values.
    QString condicao(qsizetype k, const QString& coluna) const;
    QVariantList valores(qsizetype k) const;
    // Whether the read k is a range's with codes not asked inside, which may give their rows.
    bool comOutros(qsizetype k) const;
    // Whether the code is one of those asked.
    bool contem(qint64 codigo) const;

private:
    // A range read whole holds this many codes at least; a list at most CodigosPorLista.
    static constexpr size_t CodigosPorFaixa = 32;
    static constexpr qsizetype CodigosPorLista = 1000;
    std::vector<qint64> codigos_, soltos_;
    struct Faixa {
        qint64 primeiro, ultimo;
        bool inteira; // every code of the range asked
    };
    std::vector<Faixa> faixas_;
};

// Hands `linha` each row of the read whose code is one of `codigos`, read as CodigosLidos reads
// them, in no set order. `selecao` is the read's SELECT and FROM ("SELECT i.CdDoc, ... FROM
// CLFNFItens i"), its first column the code; `coluna` the code's column as it names it ("i.CdDoc");
// `termos` further terms (" AND ...", " ORDER BY ...") with their values. Nothing is read without
// codes.
void PercorrePorCodigos(QSqlDatabase db, const QString& selecao, const QString& coluna,
                        std::vector<qint64> codigos,
                        const std::function<void(const LinhaLida&)>& linha,
                        const QString& termos = {}, const QVariantList& valoresTermos = {});
