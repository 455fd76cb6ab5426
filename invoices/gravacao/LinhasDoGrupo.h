#pragma once

#include "PartesEmFios.h"
#include "core/banco/InsercaoEmBloco.h"
#include "invoices/modelo/NotaFiscal.h"

#include <QList>
#include <memory>
#include <vector>

// The stored rows of a group's new notes (their header, items, tax rows and transport row, as
// LinhasNota.h builds them), each written from the note straight into the engine's form and
// checked against the range table (LinhasMotor::acrescenta) apart from the connection's thread: a
// large group's rows are built on the save's threads (PartesEmFios), each table's in a few parts of
// the notes, the headers' first, so the connection's thread writes each table as soon as its rows
// are ready, while the next tables' are built, and only binds and steps (or sends) them. The notes
// must not change until the object is gone.
class LinhasDoGrupo {
public:
    LinhasDoGrupo(Motor motor, const QList<const NotaFiscal*>& notas);
    // Writes the rows, the tables in their order (headers, items, tax rows, transport rows),
    // the rows of one table in one write per list of columns (in the order of each list's first
    // row), each in the notes' order: as the rows built and written one after another. Throws
    // ErroBanco for a number out of its column's range, at its table.
    void insere(QSqlDatabase db);

private:
    static constexpr int Tabelas = 4;
    // Rows of one table that share a list of columns.
    struct DeColunas {
        QStringList colunas;
        LinhasMotor preparadas;
    };
    // One table's rows of a part of the notes, by list of columns in the order of their first
    // row.
    using Parte = std::vector<DeColunas>;
    void prepara(qsizetype parte);

    const Motor motor_;
    // Const: the parts read it at once, and a non-const access would detach it.
    const QList<const NotaFiscal*> notas_;
    qsizetype quantas_;         // parts of the notes
    std::vector<Parte> partes_; // table after table, each table's parts in the notes' order
    std::unique_ptr<PartesEmFios> fios_; // last: its parts use the members above
};
