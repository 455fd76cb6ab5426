#pragma once

#include "LeituraDireta.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <vector>

// Reads the rows of one table whose integer column holds one of `codigos` (the notes' CdDoc,
// their entries' codes), through that column's index whatever statistics the server has: the
// codes, sorted and without repeats, in reads of up to CodigosPorLeitura each, every read
// bounded by its first and last code as well as listing them, so that a planner without
// statistics, which takes a long list for half the table, still sees few rows and goes through
// the index, and one with statistics looks the codes up. `selecao` is the read's SELECT and
// FROM ("SELECT i.CdDoc, ... FROM CLFNFItens i"), `coluna` the code's column as it names it
// ("i.CdDoc"); each read's rows go to `linha` in whatever order the engine gives them. Nothing
// is read without codes.
void PercorrePorCodigos(QSqlDatabase db, const QString& selecao, const QString& coluna,
                        std::vector<qint64> codigos,
                        const std::function<void(const LinhaLida&)>& linha);
