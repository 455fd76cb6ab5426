#pragma once

#include "LeituraDireta.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <vector>

// Reads the rows of one table whose INTEGER column holds one of `codigos` (the notes' CdDoc,
// their entries' codes), through that column's index whatever statistics the server has: the
// codes, sorted and without repeats, in reads of up to CodigosPorLeitura each, every read
// listing its codes (`coluna IN (...)`) and bounded by its first and last code. PostgreSQL
// takes both to its index, so a planner without statistics, which takes a long list for half
// the table, still sees few rows and looks the codes up; the bounds are written as a cast of the
// column to its own type, which PostgreSQL reads as the column itself and SQLite as an
// expression no index answers, so SQLite looks the codes up too instead of walking the bounds'
// whole range where the codes are scattered through it. `selecao` is the read's SELECT and FROM
// ("SELECT i.CdDoc, ... FROM CLFNFItens i"), `coluna` the code's column as it names it
// ("i.CdDoc"); each read's rows go to `linha` in whatever order the engine gives them. Nothing
// is read without codes.
void PercorrePorCodigos(QSqlDatabase db, const QString& selecao, const QString& coluna,
                        std::vector<qint64> codigos,
                        const std::function<void(const LinhaLida&)>& linha);
