#pragma once

#include "GravaNota.h"

#include <QList>
#include <QSet>
#include <optional>

// Notes written together in one savepoint of the call: blocks of NotasPorBloco, and when a
// block fails, groups of NotasPorGrupo.
constexpr int NotasPorBloco = 1000;
constexpr int NotasPorGrupo = 50;

// Writes many notes (an import), each with its use counters and, when it has one, its journal
// entry (written first, as GravaNota with an entry does), all in one transaction (a savepoint of
// the caller's when one is open), so a lost connection leaves none of them written. Up to
// NotasPorBloco notes share one savepoint of it: new notes get their codes as one
// block and each table receives one write of all their rows; the use counters of the notes the
// groups wrote are summed and lowered once per row at the end of the call (a refusal there, as a
// lost connection, leaves nothing of the call written). A block that fails is rolled back and
// written again in groups of NotasPorGrupo (each checked against the groups written before it), and
// a group that fails note by note, each note in a savepoint of its own, so each note is saved whole
// or refused alone and the others stay. `usos` and `lancamentos` are empty or have one entry per
// note. One result per note, in order; a note that the database refuses gets its description as the
// refusal. A call that opens its own transaction writes its blocks first without their
// savepoints, and when a write fails undoes the transaction and is made again as above. A lost
// connection is not a refusal: ErroConexaoPerdida reaches the caller. The stored
// keys are read once for the call and kept up to date with the notes its groups write. `respostas`,
// when given, holds what the caller read ahead in its transaction for these notes (an import's
// access keys), which the checks then take without reading it again; the stored keys it holds
// are forgotten when the call ends.
QList<ResultadoNota> GravaNotas(QSqlDatabase db, QList<NotaFiscal>& notas,
                                const QList<ContagemUsos>& usos = {},
                                const QList<std::optional<Gravacao>>& lancamentos = {},
                                RespostasNota* respostas = nullptr);
