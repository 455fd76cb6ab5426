#include "Aliquotas.h"

#include "taxes/comum/Arredondamento.h"

#include <array>

namespace {

// Paraná's ICMS share by twelve-month revenue, from 360.000,00 upwards in steps of
// 120.000,00; above the annual limit the last step applies.
double EscadaParana(qint64 receita)
{
    static constexpr std::array<double, 17> degraus{0.67, 1.07, 1.33, 1.52, 1.83, 2.07,
                                                    2.27, 2.42, 2.56, 2.67, 2.76, 2.84,
                                                    2.92, 3.06, 3.19, 3.30, 3.40};
    constexpr qint64 inicio = 36000000, passo = 12000000;
    if (receita <= inicio)
        return 0;
    const qint64 degrau = (receita - inicio - 1) / passo;
    return degraus[std::min<qint64>(degrau, qint64(degraus.size()) - 1)];
}

// The ICMS share a state adds for a revenue figure, from the bracket row of that figure.
double ParcelaICMS(const QString& uf, qint64 receita, const FaixaAnexo& faixa)
{
    if (uf == QLatin1String("PR"))
        return EscadaParana(receita);
    qint64 isento = -1;
    if (uf == QLatin1String("AL"))
        isento = 4800000;
    else if (uf == QLatin1String("BA"))
        isento = 14400000;
    else if (uf == QLatin1String("AM"))
        isento = 15000000;
    return receita <= isento ? 0 : faixa.icms;
}

// The bracket of a value: the row with the greatest lower bound at or below it.
const FaixaAnexo* FaixaDe(const TabelaAnexo& tabela, qint64 valor)
{
    const FaixaAnexo* achada = nullptr;
    for (const FaixaAnexo& f : tabela)
        if (f.minimo <= valor)
            achada = &f;
    return achada;
}

} // namespace

std::optional<double> BuscaAliquotasAnexo(const ContaReceita& conta, const ArgumentosAliquota& a,
                                          const QHash<QString, TabelaAnexo>& tabelas)
{
    const QString anexo = conta.anexo.trimmed().toUpper();
    const auto tabela = tabelas.constFind(anexo);
    if (tabela == tabelas.constEnd())
        return std::nullopt;
    const bool anexoI = anexo == QLatin1String("ANEXO1");

    qint64 x = a.receitaBruta12Meses;
    if (a.receitaFaixa > LimiteAnualCentavos || a.receitaBruta12Meses > LimiteAnualCentavos)
        x = LimiteAnualCentavos;
    const FaixaAnexo* faixa = FaixaDe(*tabela, x);
    if (!faixa)
        return std::nullopt;

    double r = 0;
    if (conta.irpj)
        r += faixa->irpj;
    if (conta.cssl)
        r += faixa->csll;
    if (conta.cofins)
        r += faixa->cofins;
    if (conta.pis)
        r += faixa->pis;
    if (conta.inss)
        r += faixa->inss;
    if (conta.ipi)
        r += faixa->ipi;

    if (anexo == QLatin1String("ANEXO5")) {
        // Payroll over revenue; with no revenue, any payroll is a high ratio and none a low one.
        const double razao = a.receitaBruta12Meses > 0
                                 ? double(a.folhaSalarios12Meses) / double(a.receitaBruta12Meses)
                                 : (a.folhaSalarios12Meses > 0 ? 1.0 : 0.0);
        if (razao < 0.30)
            r = 15.0;
        else if (razao < 0.35)
            r = 14.5;
        else if (razao < 0.40)
            r = 14.0;
    }

    const double icms = conta.icms ? ParcelaICMS(a.uf, a.receitaBruta12Meses, *faixa) : 0;
    r += icms;
    if (conta.iss)
        r += faixa->iss;

    // The share paid outside the regime leaves the rate at most once.
    bool icmsRetirado = false, issRetirado = false;
    const auto retiraICMS = [&] {
        if (conta.icms && !icmsRetirado) {
            r -= icms;
            icmsRetirado = true;
        }
    };
    const auto retiraISS = [&] {
        if (conta.iss && !issRetirado) {
            r -= faixa->iss;
            issRetirado = true;
        }
    };
    const auto retiraParcelaFora = [&] {
        if (anexoI)
            retiraICMS();
        else
            retiraISS();
    };

    if (a.sublimite * a.mesesAnoAnterior < a.receitaAnoAnterior * 12)
        retiraParcelaFora();
    if (a.receitaAnoAnterior <= 12000000) {
        if (a.icmsValorFixo)
            retiraICMS();
        else if (a.issValorFixo)
            retiraISS();
    }

    if (a.fracaoExcedente <= 0)
        return r;

    if (a.sublimite < LimiteAnualCentavos) {
        retiraParcelaFora();
        if (a.receitaAcumulada > a.sublimite && a.receitaAcumulada * 10 < a.sublimite * 12) {
            const FaixaAnexo* noSublimite = FaixaDe(*tabela, a.sublimite);
            double devolvida = 0;
            if (anexoI && conta.icms)
                devolvida = ParcelaICMS(a.uf, a.sublimite, *noSublimite);
            else if (!anexoI && conta.iss)
                devolvida = noSublimite->iss;
            r += a.receitaAcumulada <= LimiteAnualCentavos ? devolvida * 1.2 : devolvida;
        }
    }
    if (a.receitaAcumulada > LimiteAnualCentavos)
        r *= 1.2;
    return CortaDuasCasas(r);
}
