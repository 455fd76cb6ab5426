#include "LeituraPorCodigos.h"

#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

CodigosLidos::CodigosLidos(std::vector<qint64> codigos) : codigos_(std::move(codigos))
{
    std::sort(codigos_.begin(), codigos_.end());
    codigos_.erase(std::unique(codigos_.begin(), codigos_.end()), codigos_.end());
    qint64 naFaixa = 0;
    for (const qint64 d : codigos_) {
        if (!faixas_.empty() && d - faixas_.back().first + 1 <= 2 * (naFaixa + 1)) {
            faixas_.back().second = d;
            ++naFaixa;
            continue;
        }
        faixas_.push_back({d, d});
        naFaixa = 1;
    }
}

qsizetype CodigosLidos::leituras() const
{
    return (qsizetype(faixas_.size()) + FaixasPorLeitura - 1) / FaixasPorLeitura;
}

qsizetype CodigosLidos::fimDa(qsizetype k) const
{
    return std::min(qsizetype(faixas_.size()), (k + 1) * FaixasPorLeitura);
}

QString CodigosLidos::condicao(qsizetype k, const QString& coluna) const
{
    QStringList termos;
    for (qsizetype i = k * FaixasPorLeitura; i < fimDa(k); ++i)
        termos << u"(%1 >= ? AND %1 <= ?)"_s.arg(coluna);
    return u"("_s + termos.join(u" OR "_s) + u")"_s;
}

QVariantList CodigosLidos::valores(qsizetype k) const
{
    QVariantList v;
    for (qsizetype i = k * FaixasPorLeitura; i < fimDa(k); ++i)
        v << faixas_[size_t(i)].first << faixas_[size_t(i)].second;
    return v;
}

bool CodigosLidos::contem(qint64 codigo) const
{
    return std::binary_search(codigos_.cbegin(), codigos_.cend(), codigo);
}

void PercorrePorCodigos(QSqlDatabase db, const QString& selecao, const QString& coluna,
                        std::vector<qint64> codigos,
                        const std::function<void(const LinhaLida&)>& linha, const QString& termos,
                        const QVariantList& valoresTermos)
{
    const CodigosLidos lidos(std::move(codigos));
    for (qsizetype k = 0; k < lidos.leituras(); ++k)
        PercorreLeitura(db, selecao + u" WHERE "_s + lidos.condicao(k, coluna) + termos,
                        lidos.valores(k) + valoresTermos, [&](const LinhaLida& q) {
                            if (lidos.contem(q.inteiro(0)))
                                linha(q);
                        });
}
