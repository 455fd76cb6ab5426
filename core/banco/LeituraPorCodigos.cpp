#include "LeituraPorCodigos.h"

#include "MarcadoresSQL.h"

#include <QVariantList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A month's notes of a busy company in a few reads; far below the engines' limits of values a
// statement.
constexpr size_t CodigosPorLeitura = 1000;

} // namespace

void PercorrePorCodigos(QSqlDatabase db, const QString& selecao, const QString& coluna,
                        std::vector<qint64> codigos,
                        const std::function<void(const LinhaLida&)>& linha)
{
    std::sort(codigos.begin(), codigos.end());
    codigos.erase(std::unique(codigos.begin(), codigos.end()), codigos.end());
    for (size_t k = 0; k < codigos.size(); k += CodigosPorLeitura) {
        const size_t fim = std::min(codigos.size(), k + CodigosPorLeitura);
        QVariantList valores{codigos[k], codigos[fim - 1]};
        valores.reserve(qsizetype(fim - k) + 2);
        for (size_t i = k; i < fim; ++i)
            valores << codigos[i];
        PercorreLeitura(
            db,
            selecao +
                u" WHERE CAST(%1 AS INTEGER) >= ? AND CAST(%1 AS INTEGER) <= ? AND %1 IN ("_s.arg(
                    coluna) +
                MarcadoresSQL(qsizetype(fim - k)) + u")"_s,
            valores, linha);
    }
}
