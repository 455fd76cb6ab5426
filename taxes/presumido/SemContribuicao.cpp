#include "SemContribuicao.h"

namespace {

LeituraSemContribuicao& Leitura()
{
    static LeituraSemContribuicao leitura;
    return leitura;
}

} // namespace

void DefineLeituraSemContribuicao(LeituraSemContribuicao leitura)
{
    Leitura() = std::move(leitura);
}

ReceitaSemContribuicao LeReceitaSemContribuicao(QSqlDatabase db, int empresa, int ano, int mes)
{
    if (mes < 1 || mes > 12)
        return {};
    if (!Leitura())
        qFatal("LeReceitaSemContribuicao: no reading of the EFD Contribuições was defined");
    const QDate inicio(ano, mes, 1);
    return Leitura()(db, empresa, inicio, inicio.addMonths(1).addDays(-1));
}
