#pragma once

#include <QString>
#include <QStringView>

// The situations of a fiscal document (SituacaoNotaICMS_IPI) whose document adds no amount to
// any book, summary or file of its period: 02 cancelled, 03 cancelled late, 04 denied and 05
// number voided. Such a document is still listed where a book's or a file's layout asks for it,
// with its situation and every amount at zero. Every reader of the notes asks these two.
bool DocumentoSemValores(QStringView situacao);

// The same test as an SQL condition on `coluna` (a NULL situation adds its amounts).
QString DocumentoSemValoresSQL(const QString& coluna);

// The amount `valor` (an SQL expression) of the journal entry `lancamento` (its table's alias)
// that the books add: 0 when the entry's note is a document without values, whatever value the
// window that saved it left on the entry.
QString ValorDoLancamentoSQL(const QString& lancamento, const QString& valor);
