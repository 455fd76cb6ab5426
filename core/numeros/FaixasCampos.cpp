#include "FaixasCampos.h"

#include "core/banco/ErroBanco.h"
#include "core/interface/ValorDigitado.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The largest amount a column of money takes: 9.999.999.999.999,99.
constexpr double MaiorValor = double(MaiorValorCentavos) / 100.0;

struct FaixaNomeada {
    QStringView campo;
    FaixaCampo faixa;
};

// The fields whose range is not an amount's; few enough to be searched in order.
constexpr FaixaNomeada Faixas[] = {
    // A rate in per cent, up to the layout's three whole digits (999,9999 %).
    {u"VlAliquota", {0, 999.9999, 4}},
    // The transport: weights in kilograms with three decimals, whole volumes.
    {u"PesoBruto", {0, 999'999'999'999.999, 3}},
    {u"PesoLiquido", {0, 999'999'999'999.999, 3}},
    {u"QuantidadeVolumes", {0, 999'999'999'999'999, 0}},
    // The NF-e columns an import stores beside the note's own: rates in per cent (the
    // layout's three whole digits and four decimals), the contributions' quantities (four
    // decimals) and their amounts a unit (four decimals, eleven whole digits).
    {u"pBCOp", {0, 999.9999, 4}},
    {u"pCOFINSST", {0, 999.9999, 4}},
    {u"pCofins", {0, 999.9999, 4}},
    {u"pCredSN", {0, 999.9999, 4}},
    {u"pDevol", {0, 999.9999, 4}},
    {u"pDif", {0, 999.9999, 4}},
    {u"pICMSRet", {0, 999.9999, 4}},
    {u"pICMSST", {0, 999.9999, 4}},
    {u"pMVAST", {0, 999.9999, 4}},
    {u"pPIS", {0, 999.9999, 4}},
    {u"pPISST", {0, 999.9999, 4}},
    {u"pRedBCST", {0, 999.9999, 4}},
    {u"qBCCOFINSProdST", {0, 999'999'999'999.9999, 4}},
    {u"qBCPISProdST", {0, 999'999'999'999.9999, 4}},
    {u"qBCProdCOFINS", {0, 999'999'999'999.9999, 4}},
    {u"qBCProdPIS", {0, 999'999'999'999.9999, 4}},
    {u"vAliqCOFINSProdST", {0, 99'999'999'999.9999, 4}},
    {u"vAliqPISProdST", {0, 99'999'999'999.9999, 4}},
    {u"vAliqProdCOFINS", {0, 99'999'999'999.9999, 4}},
    {u"vAliqProdPIS", {0, 99'999'999'999.9999, 4}},
    // The inventory: whole quantities of the item rows.
    {u"quantidade", {0, 999'999'999'999, 0}},
    // The company's partners: a partner's share and a share in another company, in per cent.
    {u"participacao", {0, 100, 2}},
    {u"porcentual_empresa", {0, 100, 2}},
};

QString TextoLimite(double v, int decimais)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', decimais);
}

} // namespace

FaixaCampo FaixaDoCampo(QStringView campo)
{
    for (const FaixaNomeada& f : Faixas)
        if (f.campo == campo)
            return f.faixa;
    return {0, MaiorValor, 2};
}

bool NumeroNoCampo(QStringView campo, double valor)
{
    const FaixaCampo f = FaixaDoCampo(campo);
    return std::isfinite(valor) && valor >= f.minimo && valor <= f.maximo;
}

QString TextoNumeroDigitado(double valor)
{
    if (std::isnan(valor))
        return u"NaN"_s;
    if (std::isinf(valor))
        return valor > 0 ? u"infinito"_s : u"-infinito"_s;
    return QLocale(QLocale::Portuguese, QLocale::Brazil)
        .toString(valor, 'f', QLocale::FloatingPointShortest);
}

std::optional<QString> RecusaNumeroCampo(const QString& campo, double valor, const QString& onde)
{
    if (NumeroNoCampo(campo, valor))
        return std::nullopt;
    const FaixaCampo f = FaixaDoCampo(campo);
    // A value with more digits than the field holds (its whole digits and its decimals) is not
    // written out: its digits say nothing the user can read.
    const double limite = std::pow(
        10.0, std::floor(std::log10(std::max({std::fabs(f.maximo), std::fabs(f.minimo), 1.0}))) +
                  1 + f.decimais);
    const QString texto =
        std::isfinite(valor) && std::fabs(valor) >= limite
            ? (valor > 0 ? u"maior que o campo aceita"_s : u"menor que o campo aceita"_s)
            : TextoNumeroDigitado(valor);
    return u"Valor inválido no campo %1%2: %3 (aceito de %4 a %5)."_s.arg(
        campo, onde, texto, TextoLimite(f.minimo, f.decimais), TextoLimite(f.maximo, f.decimais));
}

void ExigeNumerosNosCampos(std::initializer_list<std::pair<QString, double>> valores,
                           const QString& onde)
{
    for (const auto& [campo, valor] : valores)
        if (std::optional<QString> m = RecusaNumeroCampo(campo, valor, onde))
            throw ErroBanco(*m);
}
