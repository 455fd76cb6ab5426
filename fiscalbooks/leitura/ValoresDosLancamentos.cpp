#include "ValoresDosLancamentos.h"
#include "CodigosLidos.h"

#include "core/banco/LeituraDireta.h"

using namespace Qt::StringLiterals;

QHash<qint64, double> ValoresDosLancamentos(QSqlDatabase db, std::vector<qint64> codigos,
                                            int empresa)
{
    QHash<qint64, double> valores;
    PercorreCodigos(db, std::move(codigos),
                    {u"l.codigo, l.codempresa, COALESCE(l.valor, 0)"_s, u"lancamentos"_s, u"l"_s,
                     u"codigo"_s, {}, {}},
                    [&](const LinhaLida& q) {
                        if (!q.nula(1) && q.inteiro(1) == empresa)
                            valores.insert(q.inteiro(0), q.real(2));
                    });
    return valores;
}
