#pragma once

#include "core/banco/InsercaoEmBloco.h"
#include "invoices/modelo/NotaFiscal.h"

#include <QList>
#include <array>
#include <vector>

// The stored rows of a group's new notes (their header, items, tax rows and transport row, as
// LinhasNota.h builds them), checked against the range table and converted for the engine
// (PreparaLinhas) apart from the connection's thread: a large group's notes are split in a few
// parts, each built on a thread of its own, so the connection's thread only binds and steps (or
// sends) them. The notes must not change until the rows are built.
class LinhasDoGrupo {
public:
    // Builds the rows; throws the first part's ErroBanco (a number out of its column's range).
    LinhasDoGrupo(Motor motor, const QList<const NotaFiscal*>& notas);
    // Writes the rows, the tables in their order (headers, items, tax rows, transport rows),
    // the rows of one table in one write per list of columns (in the order of each list's first
    // row), each in the notes' order: as the rows built and written one after another.
    void insere(QSqlDatabase db) const;

private:
    // Rows of one table that share a list of columns.
    struct DeColunas {
        QStringList colunas;
        QList<QVariantList> valores; // while they are built
        LinhasMotor preparadas;
    };
    static constexpr int Tabelas = 4;
    using Parte = std::array<std::vector<DeColunas>, Tabelas>;
    static Parte Prepara(Motor motor, const QList<const NotaFiscal*>& notas, qsizetype de,
                         qsizetype ate);
    std::vector<Parte> partes_;
};
