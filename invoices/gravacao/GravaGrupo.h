#pragma once

#include "gravacao/GravaNota.h"

#include <QList>

// Notes written together in one transaction on a server.
constexpr int NotasPorGrupo = 50;

// Writes many notes (an import). On PostgreSQL up to NotasPorGrupo notes share one transaction:
// new notes get their codes as one block and each table receives one multi-row INSERT, and the
// use counters of the group are summed and written once per row. A group that fails is written
// again note by note, so each note is saved whole or refused alone. On SQLite each note is its
// own transaction. `usos` is empty or has one entry per note. One result per note, in order; a
// note that the database refuses gets its description as the refusal.
QList<ResultadoNota> GravaNotas(QSqlDatabase db, QList<NotaFiscal>& notas,
                                const QList<ContagemUsos>& usos = {});
