#pragma once

#include "entries/nucleo/Gravacao.h"
#include "invoices/modelo/NotaFiscal.h"

class RespostasNota;
struct TiposDasTabelas;

#include <QSqlDatabase>
#include <QString>
#include <optional>

enum class SituacaoGravacao { Salva, Atualizada, Recusada };
enum class RecusaNota {
    Nenhuma,
    DirecaoEmBranco,
    CodigoInvalido,
    NotaRepetida,
    ValorInvalido,      // an amount, quantity, price or rate out of its range
    DataInvalida,       // a date before 1900 or after 2100
    EmpresaInexistente, // the note's company
    PessoaInexistente,  // a person of the note not registered in its company
    SemTributos         // no tax row, so no CFOP
};

struct ResultadoNota {
    SituacaoGravacao situacao = SituacaoGravacao::Recusada;
    RecusaNota recusa = RecusaNota::Nenhuma;
    QString mensagem; // the refusal, or "Registro salvo/atualizado com sucesso."
    QString campo;    // the column a refusal of the note's data names
    qint64 cdDoc = 0;
    qint64 codLancamento = -1; // the entry written with the note, -1 without one
    bool gravada() const { return situacao != SituacaoGravacao::Recusada; }
};

// The message of a note whose key (establishment, kind, series, number, issuer) or electronic
// access key (NrXML) another note of the company already has.
QString MensagemNotaRepetida();

// Writes the note in one transaction, a savepoint of the caller's when one is open (an import
// writes its entry, note and counters as one; a refused note leaves the caller's earlier writes
// whole): the header is updated in place (a new note is numbered
// by InsereRegistroComCodigo; the entry's CFOP and the columns not written are kept), the items,
// tax rows and transport row are replaced, and the uses are counted. A blank direction, a CFOP
// or CST that the reference tables refuse and a repeated note key are refused with nothing
// written. A failure of the database rolls back and throws ErroBanco. The note receives its code.
ResultadoNota GravaNota(QSqlDatabase db, NotaFiscal& nota, const ContagemUsos& usos = {});

// The same with the note's journal entry written first in the same transaction (a Gravacao
// without a note of its own, checked against the closed years): the note and its transport row
// take the entry's code, and its CfopSS_LP the entry's CFOP when the note names none.
ResultadoNota GravaNota(QSqlDatabase db, NotaFiscal& nota, const ContagemUsos& usos,
                        const Gravacao& lancamento);

// The checks the save makes before writing (the note's data, the numbers of the entry written
// with it, direction, codes and keys): a refusal, or Salva when the note may be written.
ResultadoNota RecusaAntesDeGravar(QSqlDatabase db, const NotaFiscal& nota,
                                  const Gravacao* lancamento = nullptr);
// The same with the answers of a call (a group's, read ahead).
ResultadoNota RecusaAntesDeGravar(RespostasNota& respostas, const NotaFiscal& nota,
                                  const Gravacao* lancamento = nullptr);

// The refusals of the checks that read nothing, each where RecusaAntesDeGravar takes it: the
// note's data (RecusaValoresNota) before its company and persons; its further columns' kinds
// (RecusaTiposNota), the numbers of the entry written with it and its direction after them.
// They may be found on any thread and ahead (GravaNotas finds a call's on a few threads while
// it reads the keys).
struct RecusasSemLeitura {
    std::optional<ResultadoNota> dados, demais;
};
RecusasSemLeitura ConfereSemLeitura(const TiposDasTabelas& tipos, const NotaFiscal& nota,
                                    const Gravacao* lancamento);
// RecusaAntesDeGravar with those refusals found.
ResultadoNota RecusaAntesDeGravar(RespostasNota& respostas, const NotaFiscal& nota,
                                  const RecusasSemLeitura& semLeitura);

// The writes of one note inside the caller's transaction; true when its header existed.
bool EscreveNota(QSqlDatabase db, NotaFiscal& nota);

// Lowers the use counters (NUso) of accounts, persons and products, one statement per table
// (and per 500 rows).
void GravaUsos(QSqlDatabase db, const ContagemUsos& usos);

// Whether a failure of the database is one of the unique note keys (another PC saved the same
// note, or the same electronic invoice).
bool ErroDeNotaRepetida(QSqlDatabase db, const QString& descricao);

// Writes the entries of notes inside the caller's transaction, all in one batch, and links each
// note to its entry; when it throws, the caller's transaction undoes what it wrote.
void EscreveLancamentosDasNotas(QSqlDatabase db,
                                const QList<std::pair<NotaFiscal*, const Gravacao*>>& notas);
