#include "Encargos.h"

#include "core/banco/ExecutaSQL.h"
#include "taxes/comum/Arredondamento.h"

#include <algorithm>

namespace {

// The percentage of the principal, cut to cents.
qint64 Parcela(qint64 principal, double percentual)
{
    return InteiroArredondado(CortaDuasCasas(double(principal) / 100.0 * percentual / 100.0), 2);
}

} // namespace

Encargos CalculaEncargos(qint64 principal, const QDate& vencimento, const QDate& pagamento,
                         const TaxaSelicDoMes& taxa)
{
    Encargos e;
    const qint64 dias = vencimento.daysTo(pagamento);
    if (dias <= 0)
        return e;
    // The fine's percentage in hundredths, so 0,33 a day adds up exactly.
    const qint64 centesimos = std::min<qint64>(33 * dias, 2000);
    e.multa = Parcela(principal, double(centesimos) / 100.0);
    const int mesVencimento = vencimento.year() * 12 + vencimento.month() - 1;
    const int mesPagamento = pagamento.year() * 12 + pagamento.month() - 1;
    if (mesPagamento == mesVencimento)
        return e;
    double taxas = 1;
    for (int m = mesVencimento + 1; m < mesPagamento; ++m) {
        const auto t = taxa(m % 12 + 1, m / 12);
        if (!t) {
            e.erro = QStringLiteral("Não há taxa SELIC cadastrada para %1/%2; o DARF com encargos "
                                    "não pode ser emitido.")
                         .arg(m % 12 + 1, 2, 10, QLatin1Char('0'))
                         .arg(m / 12);
            e.multa = 0;
            return e;
        }
        taxas += *t;
    }
    e.juros = Parcela(principal, taxas);
    return e;
}

TaxaSelicDoMes TaxasDoBanco(QSqlDatabase db)
{
    return [db](int mes, int ano) -> std::optional<double> {
        const QVariant v = ValorSQL(
            db, QStringLiteral("SELECT taxa FROM selic WHERE mes = ? AND ano = ?"), {mes, ano});
        if (v.isNull())
            return std::nullopt;
        return v.toDouble();
    };
}
