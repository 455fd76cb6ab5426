#include "ValoresDosLancamentos.h"

#include "core/banco/LeituraPorCodigos.h"

using namespace Qt::StringLiterals;

QHash<qint64, double> ValoresDosLancamentos(QSqlDatabase db, std::vector<qint64> codigos,
                                            int empresa)
{
    QHash<qint64, double> valores;
    PercorrePorCodigos(db,
                       u"SELECT l.codigo, l.codempresa, COALESCE(l.valor, 0) FROM lancamentos l"_s,
                       u"l.codigo"_s, std::move(codigos), [&](const LinhaLida& q) {
                           if (!q.nula(1) && q.inteiro(1) == empresa)
                               valores.insert(q.inteiro(0), q.real(2));
                       });
    return valores;
}
