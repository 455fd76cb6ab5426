/*
 * Lists the notes lacking book lines through a single INSERT from a SELECT, so no note passes
 * through the program.
 */
#include "NotasSemLinhasLivro.h"

#include "ExecutaSQL.h"

using namespace Qt::StringLiterals;

void ListaNotasSemLinhasLivro(QSqlDatabase db, const QString& notas, const QVariantList& valores)
{
    // NOT EXISTS leaves out notes already listed, so calling again adds no duplicates. The
    // placeholders `valores` fills come from `notas`.
    ExecutaSQL(db,
               u"INSERT INTO NotasSemLinhasLivro (CdDoc, CodEmpresa) SELECT n.CdDoc, "
               u"n.CodEmpresa FROM CLFNotasFiscais n WHERE n.LinhasLivro IS NULL AND NOT EXISTS "
               u"(SELECT 1 FROM NotasSemLinhasLivro s WHERE s.CdDoc = n.CdDoc)"_s +
                   (notas.isEmpty() ? QString()
                                    : u" AND n.CdDoc IN (SELECT CdDoc FROM "
                                      u"CLFNotasFiscais WHERE "_s +
                                          notas + u")"_s),
               valores);
}
