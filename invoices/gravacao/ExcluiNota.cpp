#include "ExcluiNota.h"

#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"
#include "core/banco/Transacao.h"
#include "entries/nucleo/Exercicio.h"

using namespace Qt::StringLiterals;

ResultadoExclusaoNota ExcluiNota(QSqlDatabase db, int empresa, qint64 cdDoc)
{
    ResultadoExclusaoNota r;
    Transacao t(db);
    Recordset nota;
    nota.open(db,
              u"SELECT n.DtEntrada, n.CodNotaSS_LP, l.codigo FROM CLFNotasFiscais n "
              "LEFT JOIN lancamentos l ON l.codigo = n.CodNotaSS_LP AND l.codempresa = "
              "n.CodEmpresa WHERE n.CdDoc = ? AND n.CodEmpresa = ?"_s,
              {cdDoc, empresa});
    if (nota.eof())
        return r;
    const ResultadoExercicio exercicio =
        nota.field(2).isNull()
            ? VerificaExercicio(db, empresa, {nota.field(0).toDate()}, {})
            : VerificaExercicioLancamento(db, empresa, nota.field(2).toLongLong());
    if (!exercicio.aberto()) {
        r.recusa = MensagemExercicio(exercicio);
        return r;
    }
    for (const QString& tabela :
         {u"CLFNFItens"_s, u"CLFNFItensTrib"_s, u"LancamentoFrete"_s, u"CLFNotasFiscais"_s})
        ExecutaComando(db, u"DELETE FROM %1 WHERE CdDoc = ? AND CodEmpresa = ?"_s.arg(tabela),
                       {cdDoc, empresa});
    t.confirma();
    r.excluida = true;
    return r;
}
