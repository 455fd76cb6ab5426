/*
 * Reads the rows by ranges of codes and filters out those that only happen to lie inside a range.
 */
#include "CodigosLidos.h"

#include "core/banco/LeituraDireta.h"

using namespace Qt::StringLiterals;

void PercorreCodigos(QSqlDatabase db, std::vector<qint64> codigos, const LeituraPorCodigos& l,
                     const std::function<void(const LinhaLida&)>& linha)
{
    // The binary search below needs this order; CodigosLidos takes the list separately for its
    // ranges.
    std::sort(codigos.begin(), codigos.end());
    codigos.erase(std::unique(codigos.begin(), codigos.end()), codigos.end());
    const CodigosLidos lidos(codigos, l.coluna);
    for (qsizetype k = 0; k < lidos.leituras(); ++k)
        PercorreLeitura(db,
                        u"SELECT "_s + l.colunas + u" FROM "_s + lidos.origem(k, l.tabela, l.alias) +
                            l.condicao,
                        lidos.valores(k) + l.valores, [&](const LinhaLida& q) {
                            // Column 0 must therefore be the code, whatever other columns are
                            // read.
                            if (std::binary_search(codigos.cbegin(), codigos.cend(), q.inteiro(0)))
                                linha(q);
                        });
}
