#include "Exclusao.h"

#include "Exercicio.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"
#include "core/banco/Transacao.h"

using namespace Qt::StringLiterals;

bool ExcluiLancamento(QSqlDatabase db, int empresa, qint64 codigo)
{
    Transacao t(db);
    RecusaExercicioFechado(VerificaExercicioLancamento(db, empresa, codigo));
    Recordset notas;
    notas.open(db, u"SELECT CdDoc FROM CLFNotasFiscais WHERE CodNotaSS_LP = ? AND CodEmpresa = ?"_s,
               {codigo, empresa});
    for (; !notas.eof(); notas.moveNext()) {
        const QVariant doc = notas.field(u"CdDoc"_s);
        for (const QString& tabela : {u"CLFNFItens"_s, u"CLFNFItensTrib"_s, u"LancamentoFrete"_s})
            ExecutaComando(db, u"DELETE FROM %1 WHERE CdDoc = ? AND CodEmpresa = ?"_s.arg(tabela),
                           {doc, empresa});
    }
    ExecutaComando(db, u"DELETE FROM CLFNotasFiscais WHERE CodNotaSS_LP = ? AND CodEmpresa = ?"_s,
                   {codigo, empresa});
    const bool existia =
        ExecutaComando(db, u"DELETE FROM lancamentos WHERE codigo = ? AND codempresa = ?"_s,
                       {codigo, empresa}) > 0;
    if (existia)
        for (const QString& tabela : {u"LancamentoFrete"_s, u"LancamentosParcelas"_s})
            ExecutaComando(db, u"DELETE FROM %1 WHERE CodLancamento = ?"_s.arg(tabela), {codigo});
    t.confirma();
    return existia;
}
