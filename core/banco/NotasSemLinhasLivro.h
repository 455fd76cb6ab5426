#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

// Lists in NotasSemLinhasLivro the notes without their kept book lines (LinhasLivro NULL) that
// are not listed yet, so that the books' next read of their company keeps them again: the door
// of every path that leaves notes so other than the note save (a text dump restored, a database
// script over their items or tax rows). `notas`, when given, limits them to a term on the notes'
// CdDoc ("CdDoc IN (...)", with its values); without it, every note.
void ListaNotasSemLinhasLivro(QSqlDatabase db, const QString& notas = {},
                              const QVariantList& valores = {});
