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
    QStringView campo; // the column, or "tabela.coluna" for one table's own
    FaixaCampo faixa;
};

// A rate in per cent with the layout's three whole digits and four decimals (999,9999 %): an
// IPI rate may pass 100 %.
constexpr FaixaCampo Aliquota{0, 999.9999, 4};
// A share or a reduction, in per cent of the whole.
constexpr FaixaCampo Porcentagem{0, 100, 2};
// A year of the dates the suite keeps.
constexpr FaixaCampo Ano{1900, 2100, 0};

// The fields whose range is not an amount's; few enough to be searched in order.
constexpr FaixaNomeada Faixas[] = {
    // A rate in per cent, up to the layout's three whole digits (999,9999 %).
    {u"VlAliquota", {0, 999.9999, 4}},
    // The transport: weights in kilograms with three decimals, whole volumes (as many as the
    // column, an INTEGER of both engines, holds).
    {u"PesoBruto", {0, 999'999'999'999.999, 3}},
    {u"PesoLiquido", {0, 999'999'999'999.999, 3}},
    {u"QuantidadeVolumes", {0, 2'147'483'647, 0}},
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
    // The products' rates and their reductions of the base.
    {u"AliquotaICMS", Aliquota},
    {u"AliquotaIPI", Aliquota},
    {u"ReducaoBaseICMS", Porcentagem},
    {u"ReducaoBaseIPI", Porcentagem},
    // The SELIC table: a month's rate in per cent, the month and its year.
    {u"selic.taxa", {0, 100, 4}},
    {u"selic.mes", {1, 12, 0}},
    {u"selic.ano", Ano},
    {u"upf.ano", Ano},
    {u"inventario.ano", Ano},
};

// The range an INTEGER column of both engines holds.
constexpr FaixaCampo Inteiro{-2'147'483'648.0, 2'147'483'647.0, 0};

// The columns the user types in a box, by the box's label.
struct NomeColuna {
    QStringView tabela;
    QStringView coluna;
    QStringView nome;
};
constexpr NomeColuna NomesColunas[] = {
    {u"Compensacao", u"Compensacao", u"Valor da Compensação"},
    {u"CInProduto", u"AliquotaICMS", u"Alíquota do ICMS"},
    {u"CInProduto", u"AliquotaIPI", u"Alíquota do IPI"},
    {u"CInProduto", u"ReducaoBaseICMS", u"Redução da base do ICMS (%)"},
    {u"selic", u"taxa", u"Taxa"},
};

// The tables the generic writers save, as the user knows them.
struct NomeTabela {
    QStringView tabela;
    QStringView onde;
};
constexpr NomeTabela NomesTabelas[] = {
    {u"Compensacao", u" da compensação de ISS"},       {u"CInProduto", u" do cadastro de produtos"},
    {u"CInUnidades", u" do cadastro de unidades"},     {u"CGePessoa", u" do cadastro de pessoas"},
    {u"filiais", u" do cadastro de estabelecimentos"}, {u"selic", u" da tabela SELIC"},
};

bool Igual(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

const FaixaCampo* FaixaNomeadaDe(QStringView campo)
{
    for (const FaixaNomeada& f : Faixas)
        if (Igual(f.campo, campo))
            return &f.faixa;
    return nullptr;
}

// Whether the value is a number inside the range.
bool NaFaixa(const FaixaCampo& f, double valor)
{
    return std::isfinite(valor) && valor >= f.minimo && valor <= f.maximo;
}

QString TextoLimite(double v, int decimais)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', decimais);
}

} // namespace

FaixaCampo FaixaDoCampo(QStringView campo)
{
    const FaixaCampo* f = FaixaNomeadaDe(campo);
    return f ? *f : FaixaCampo{0, MaiorValor, 2};
}

FaixaCampo FaixaDaColuna(QStringView tabela, QStringView coluna, bool inteira)
{
    for (const FaixaNomeada& f : Faixas) {
        const qsizetype ponto = f.campo.indexOf(u'.');
        if (ponto > 0 && Igual(f.campo.left(ponto), tabela) &&
            Igual(f.campo.mid(ponto + 1), coluna))
            return f.faixa;
    }
    if (const FaixaCampo* f = FaixaNomeadaDe(coluna))
        return *f;
    return inteira ? Inteiro : FaixaCampo{0, MaiorValor, 2};
}

QString NomeDaColuna(QStringView tabela, QStringView coluna)
{
    for (const NomeColuna& n : NomesColunas)
        if (Igual(n.tabela, tabela) && Igual(n.coluna, coluna))
            return n.nome.toString();
    return coluna.toString();
}

QString OndeDaTabela(QStringView tabela)
{
    for (const NomeTabela& n : NomesTabelas)
        if (Igual(n.tabela, tabela))
            return n.onde.toString();
    return {};
}

bool NumeroNoCampo(QStringView campo, double valor)
{
    return NaFaixa(FaixaDoCampo(campo), valor);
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
    return RecusaNumeroNaFaixa(FaixaDoCampo(campo), campo, valor, onde);
}

std::optional<QString> RecusaNumeroNaFaixa(const FaixaCampo& f, const QString& campo, double valor,
                                           const QString& onde)
{
    if (NaFaixa(f, valor))
        return std::nullopt;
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

void ExigeLinhasNaFaixa(const QString& tabela, const QStringList& colunas,
                        const QList<QVariantList>& linhas)
{
    // A column's ranges are worked out at its first number, once for all the rows.
    struct Faixas {
        std::optional<FaixaCampo> inteira, decimal;
    };
    QList<Faixas> faixas(colunas.size());
    for (const QVariantList& linha : linhas)
        for (qsizetype i = 0; i < linha.size() && i < colunas.size(); ++i) {
            const QVariant& v = linha[i];
            bool inteira = true;
            switch (v.typeId()) {
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                inteira = false;
                break;
            default:
                continue;
            }
            std::optional<FaixaCampo>& f = inteira ? faixas[i].inteira : faixas[i].decimal;
            if (!f)
                f = FaixaDaColuna(tabela, colunas[i], inteira);
            const double valor = v.toDouble();
            if (NaFaixa(*f, valor))
                continue;
            throw ErroBanco(*RecusaNumeroNaFaixa(*f, NomeDaColuna(tabela, colunas[i]), valor,
                                                 OndeDaTabela(tabela)));
        }
}

QString RecusaTextoNaoNumero(const QString& nome, const QString& texto, const QString& onde)
{
    const QString citado = texto.size() > 40 ? texto.left(40) + u"..."_s : texto;
    return u"Valor inválido no campo %1%2: \"%3\" não é um número."_s.arg(nome, onde, citado);
}

void ExigeNumerosNosCampos(std::initializer_list<std::pair<QString, double>> valores,
                           const QString& onde)
{
    for (const auto& [campo, valor] : valores)
        if (std::optional<QString> m = RecusaNumeroCampo(campo, valor, onde))
            throw ErroBanco(*m);
}
