/*
 * Splits a set of integer codes into a few reads and runs them one after another, handing the rows
 * to one callback. The constructor fixes the grouping once; after that a read is just an index k,
 * with the ranges first and the slices of the loose codes after them. The condition and the values
 * for the same k are built separately and must agree on that numbering and on the order of the
 * placeholders.
 */
#include "LeituraPorCodigos.h"

#include "MarcadoresSQL.h"

#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

CodigosLidos::CodigosLidos(std::vector<qint64> codigos) : codigos_(std::move(codigos))
{
    // The sorted order is relied on later: the grouping takes differences of neighbours, contem()
    // does a binary search, and soltos_, filled group by group, stays ascending.
    std::sort(codigos_.begin(), codigos_.end());
    codigos_.erase(std::unique(codigos_.begin(), codigos_.end()), codigos_.end());
    // Ranges at least half made of the codes; those of many codes, nearly all of them asked,
    // are read as ranges, the codes of the others listed.
    size_t inicio = 0;
    const auto fecha = [&](size_t fim) {
        const qint64 largura = codigos_[fim - 1] - codigos_[inicio] + 1;
        // 32 codes spread over a width of 42 become a range (128 >= 126); over 43 they are listed
        // (128 < 129).
        if (fim - inicio >= CodigosPorFaixa && qint64(fim - inicio) * 4 >= largura * 3)
            faixas_.push_back(
                {codigos_[inicio], codigos_[fim - 1], qint64(fim - inicio) == largura});
        else
            soltos_.insert(soltos_.end(), codigos_.begin() + qsizetype(inicio),
                           codigos_.begin() + qsizetype(fim));
        inicio = fim;
    };
    // With 10, 11, 20 the code 20 would make a width of 11 for 3 codes, over the 6 allowed, so 10
    // and 11 close as a group and 20 starts the next.
    for (size_t i = 1; i < codigos_.size(); ++i)
        if (codigos_[i] - codigos_[inicio] + 1 > qint64(2 * (i - inicio + 1)))
            fecha(i);
    if (!codigos_.empty())
        fecha(codigos_.size());
}

qsizetype CodigosLidos::leituras() const
{
    // Rounds up: 1001 loose codes take two lists, none takes zero.
    return qsizetype(faixas_.size()) +
           (qsizetype(soltos_.size()) + CodigosPorLista - 1) / CodigosPorLista;
}

QString CodigosLidos::condicao(qsizetype k, const QString& coluna) const
{
    if (k < qsizetype(faixas_.size()))
        return u"%1 >= ? AND %1 <= ?"_s.arg(coluna);
    const qsizetype inicio = (k - qsizetype(faixas_.size())) * CodigosPorLista;
    const qsizetype fim = std::min(qsizetype(soltos_.size()), inicio + CodigosPorLista);
    return u"CAST(%1 AS INTEGER) >= ? AND CAST(%1 AS INTEGER) <= ? AND %1 IN ("_s.arg(coluna) +
           MarcadoresSQL(ValoresDaLista(fim - inicio, CodigosPorLista)) + u")"_s;
}

QVariantList CodigosLidos::valores(qsizetype k) const
{
    if (k < qsizetype(faixas_.size()))
        return {faixas_[size_t(k)].primeiro, faixas_[size_t(k)].ultimo};
    const qsizetype inicio = (k - qsizetype(faixas_.size())) * CodigosPorLista;
    const qsizetype fim = std::min(qsizetype(soltos_.size()), inicio + CodigosPorLista);
    const qsizetype listados = ValoresDaLista(fim - inicio, CodigosPorLista);
    // The bounds come first, as in condicao(); 9 codes give 12 listed values, the last code
    // repeated three times, and 14 in all.
    QVariantList v{soltos_[size_t(inicio)], soltos_[size_t(fim - 1)]};
    v.reserve(listados + 2);
    for (qsizetype i = inicio; i < fim; ++i)
        v << soltos_[size_t(i)];
    while (v.size() < listados + 2)
        v << soltos_[size_t(fim - 1)];
    return v;
}

bool CodigosLidos::comOutros(qsizetype k) const
{
    return k < qsizetype(faixas_.size()) && !faixas_[size_t(k)].inteira;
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
    // The rows of codes not asked inside a range are left out here; a list's rows and those of
    // a range of only codes asked are all asked for.
    const std::function<void(const LinhaLida&)> daFaixa = [&](const LinhaLida& q) {
        if (lidos.contem(q.inteiro(0)))
            linha(q);
    };
    // Each code falls in one read only, so no row is handed over twice; an ORDER BY in `termos`
    // sorts within a read, not across them.
    for (qsizetype k = 0; k < lidos.leituras(); ++k)
        PercorreLeitura(db, selecao + u" WHERE "_s + lidos.condicao(k, coluna) + termos,
                        lidos.valores(k) + valoresTermos, lidos.comOutros(k) ? daFaixa : linha);
}
