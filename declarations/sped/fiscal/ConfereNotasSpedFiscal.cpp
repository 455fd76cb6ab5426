#include "ConfereNotasSpedFiscal.h"

#include "core/banco/ExecutaSQL.h"
#include "invoices/modelo/SituacaoDocumento.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

QStringList NotasComSaidaAntesDaEmissao(QSqlDatabase db, int empresa, const QDate& inicio,
                                        const QDate& fim)
{
    QSqlQuery q = ExecutaSQL(db,
                             u"SELECT EspecieDoc, Serie, NrDoc, DtEmissao, DtEntrada "
                             u"FROM CLFNotasFiscais WHERE CodEmpresa = ? AND DtEmissao >= ? AND "
                             u"DtEmissao <= ? AND NOT "_s +
                                 DocumentoSemValoresSQL(u"SituacaoNotaICMS_IPI"_s) +
                                 u" ORDER BY DtEmissao, CdDoc"_s,
                             {empresa, inicio, fim});
    QStringList notas;
    while (q.next()) {
        const QDate emissao = q.value(3).toDate(), entrada = q.value(4).toDate();
        if (emissao.isValid() && entrada.isValid() && entrada < emissao)
            notas << u"%1/%2/%3 (emissão %4, entrada/saída %5)"_s.arg(
                q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                emissao.toString(u"dd/MM/yyyy"_s), entrada.toString(u"dd/MM/yyyy"_s));
    }
    return notas;
}
