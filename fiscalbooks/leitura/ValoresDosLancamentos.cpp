#include "ValoresDosLancamentos.h"
#include "CodigosLidos.h"

#include "core/banco/LeituraDireta.h"

using namespace Qt::StringLiterals;

QHash<qint64, double> ValoresDosLancamentos(QSqlDatabase db, std::vector<qint64> codigos,
                                            int empresa)
{
    QHash<qint64, double> valores;
    const CodigosLidos doLancamento(std::move(codigos), u"codigo"_s);
    for (qsizetype k = 0; k < doLancamento.leituras(); ++k)
        PercorreLeitura(db,
                        u"SELECT l.codigo, l.codempresa, COALESCE(l.valor, 0) FROM "_s +
                            doLancamento.origem(k, u"lancamentos"_s, u"l"_s),
                        doLancamento.valores(k), [&](const LinhaLida& q) {
                            if (!q.nula(1) && q.inteiro(1) == empresa)
                                valores.insert(q.inteiro(0), q.real(2));
                        });
    return valores;
}
