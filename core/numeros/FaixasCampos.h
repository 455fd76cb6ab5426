#pragma once

#include "core/numeros/NumeroDigitado.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <initializer_list>
#include <optional>
#include <utility>

// The range each stored number's field means, one table for every save (the entry save, the note
// saves, the imports): a number outside it, or not a number at all (NaN, infinite), is refused
// before anything is written. Fields are named by their columns ("valor" of an entry,
// "VlAliquota", "PesoBruto", ...); a field the table does not hold takes the range of an amount,
// 0,00 to 9.999.999.999.999,99.

struct FaixaCampo {
    double minimo = 0;
    double maximo = 0;
    int decimais = 2; // the decimals its limits are shown with

    // Whether the value is a number inside the range (NaN and the infinities never are); forms
    // no text, for checks run on every stored number.
    constexpr bool contem(double valor) const { return valor >= minimo && valor <= maximo; }
};

// The table itself, in the header so a field the code names finds its range when the program is
// compiled (CampoNumerico).
namespace TabelaFaixas {

struct FaixaNomeada {
    QStringView campo; // the column, or "tabela.coluna" for one table's own
    FaixaCampo faixa;
};

// An amount: 0,00 to 9.999.999.999.999,99.
inline constexpr FaixaCampo Valor{0, double(MaiorValorCentavos) / 100.0, 2};
// The range an INTEGER column of both engines holds.
inline constexpr FaixaCampo Inteiro{-2'147'483'648.0, 2'147'483'647.0, 0};
// A rate in per cent with the layout's three whole digits and four decimals (999,9999 %): an
// IPI rate may pass 100 %.
inline constexpr FaixaCampo Aliquota{0, 999.9999, 4};
// A share or a reduction, in per cent of the whole.
inline constexpr FaixaCampo Porcentagem{0, 100, 2};
// A year of the dates the suite keeps.
inline constexpr FaixaCampo Ano{1900, 2100, 0};

// The fields whose range is not an amount's; few enough to be searched in order.
inline constexpr FaixaNomeada Faixas[] = {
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

// Whether two names are the same, the letter case of A-Z ignored (every name the table holds is
// of those letters, digits, '_' and '.').
constexpr bool MesmoNome(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    const auto minuscula = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    for (qsizetype i = 0; i < a.size(); ++i)
        if (minuscula(a[i].unicode()) != minuscula(b[i].unicode()))
            return false;
    return true;
}

// The range the table names for the field or "tabela.coluna", none when it names none. Answered
// by value: a constant expression may not compare an address (the sanitizers' builds keep every
// address of the table unknown at compile time).
constexpr std::optional<FaixaCampo> Nomeada(QStringView campo)
{
    for (const FaixaNomeada& f : Faixas)
        if (MesmoNome(f.campo, campo))
            return f.faixa;
    return std::nullopt;
}

} // namespace TabelaFaixas

// The range of the field (its name's letter case ignored).
constexpr FaixaCampo FaixaDoCampo(QStringView campo)
{
    return TabelaFaixas::Nomeada(campo).value_or(TabelaFaixas::Valor);
}

// A field the code names, with its range found when the program is compiled: the checks of every
// stored number take it, so no value looks its field up by name. Made from the name's literal
// (u"VlFrete").
struct CampoNumerico {
    consteval CampoNumerico(const char16_t* campo) : nome(campo), faixa(FaixaDoCampo(nome)) {}
    QStringView nome;
    FaixaCampo faixa;
};

// The range of a table's column, for the writers every window and import saves through: the
// table's own range for it ("selic" "taxa"), else the field's named one, else the range of its
// kind: a whole-number column the range an INTEGER column of both engines holds
// (-2.147.483.648 to 2.147.483.647), a decimal one an amount's.
FaixaCampo FaixaDaColuna(QStringView tabela, QStringView coluna, bool inteira);

// The ranges of a list of a table's columns, a whole-number column's and a decimal one's
// (FaixaDaColuna), worked out once for each list: rows built alike share their list of names
// (their storage tells them apart), so a save resolves a column once, not at each value.
struct FaixasDaColuna {
    FaixaCampo inteira, decimal;
};
QList<FaixasDaColuna> FaixasResolvidas(const QString& tabela, const QStringList& colunas);

// A column as the user knows it: the label of the box he types it in ("Valor da Compensação"),
// else the column's own name.
QString NomeDaColuna(QStringView tabela, QStringView coluna);
// A field a save names (a column, or "tabela.coluna") as the user knows it; a name that is no
// column of the names table (a box's label) stays as it is. Every refusal names its field so.
QString NomeDoCampo(const QString& campo);
// Where a table's rows are, as the user knows them: " da compensação de ISS", " do cadastro de
// produtos"; empty for a table without such a name.
QString OndeDaTabela(QStringView tabela);

// The refusal of the field's value, none when the value is finite and inside the field's range:
// "Valor inválido no campo <campo><onde>: <valor> (aceito de <mínimo> a <máximo>)." The value is
// written as it was typed, without an exponent, when its whole digits are no more than the digits
// the field holds (whole and decimal: 14 for an amount); a longer one reads "maior que o campo
// aceita" ("menor ..." below zero); `onde`
// names where the field is (" (item 2) da nota 15"), empty for none.
std::optional<QString> RecusaNumeroCampo(const QString& campo, double valor,
                                         const QString& onde = {});
// The same against a range given, the field named by nome.
std::optional<QString> RecusaNumeroNaFaixa(const FaixaCampo& faixa, const QString& nome,
                                           double valor, const QString& onde = {});
// The same for a field the code names, its place given by `onde`, called (as every text of the
// refusal is formed) only when the value is refused.
template <typename Onde>
std::optional<QString> RecusaNumeroDoCampo(const CampoNumerico& campo, double valor,
                                           const Onde& onde)
{
    if (campo.faixa.contem(valor))
        return std::nullopt;
    return RecusaNumeroNaFaixa(campo.faixa, campo.nome.toString(), valor, onde());
}

// The numbers among the typed values of a table's rows (whole ones by the range of a
// whole-number column), each checked against its column's range (FaixaDaColuna), the ranges
// worked out once for the columns: throws ErroBanco with the first refusal, the column and the
// table named as the user knows them. Texts, dates and nulls are left to their columns.
void ExigeLinhasNaFaixa(const QString& tabela, const QStringList& colunas,
                        const QList<QVariantList>& linhas);
// The same for one row, its columns' ranges resolved by the caller (FaixasResolvidas, once per
// statement text); no text is formed unless a value is refused.
void ExigeLinhaNasFaixas(const QString& tabela, const QStringList& colunas,
                         const QList<FaixasDaColuna>& faixas, const QVariantList& linha);

// The refusal of a text that is no number where the field takes one: "Valor inválido no campo
// <nome><onde>: "abc" não é um número."
QString RecusaTextoNaoNumero(const QString& nome, const QString& texto, const QString& onde = {});

// A number as typed, in the Brazilian notation: the shortest decimal that reads back as the same
// number, in full ("1.234,5", "-20", "0,0000001"); "NaN", "infinito", "-infinito".
QString TextoNumeroDigitado(double valor);

// The numbers of one save, each with its field, checked in order before anything is written:
// throws ErroBanco with the first refusal (RecusaNumeroCampo).
void ExigeNumerosNosCampos(std::initializer_list<std::pair<QString, double>> valores,
                           const QString& onde = {});
