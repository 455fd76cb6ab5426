#pragma once

#include "core/numeros/ColunasNomeadas.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <initializer_list>
#include <optional>
#include <utility>

// The range of a field a save names by its column ("valor" of an entry, "VlAliquota",
// "selic.taxa"), its name's letter case ignored; a field the table gives no range takes an
// amount's, 0,00 to 9.999.999.999.999,99.
constexpr FaixaCampo FaixaDoCampo(QStringView campo)
{
    return TabelaFaixas::Coluna(campo).faixa.value_or(TabelaFaixas::Valor);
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

// The width of a table's text column in characters (core/numeros/LargurasTextos.h): its row's,
// else what a box with no limit of its own takes.
qsizetype LarguraDaColuna(QStringView tabela, QStringView coluna);

// The ranges of a list of a table's columns, a whole-number column's and a decimal one's
// (FaixaDaColuna), and the width of a text in it (LarguraDaColuna), worked out once for each
// list: rows built alike share their list of names (their storage tells them apart), so a save
// resolves a column once, not at each value.
struct FaixasDaColuna {
    FaixaCampo inteira, decimal;
    qsizetype largura = 0;
};
QList<FaixasDaColuna> FaixasResolvidas(const QString& tabela, const QStringList& colunas);

// A column as the user knows it, its row's name (TabelaFaixas::Colunas: "Valor da Compensação");
// a column without a row keeps its own name.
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
// whole-number column), each checked against its column's range (FaixaDaColuna), and their texts
// against their columns' widths (LarguraDaColuna), the ranges worked out once for the columns:
// throws ErroBanco with the first refusal, the column and the table named as the user knows
// them. Dates and nulls are left to their columns.
void ExigeLinhasNaFaixa(const QString& tabela, const QStringList& colunas,
                        const QList<QVariantList>& linhas);
// The same for one row, its columns' ranges resolved by the caller (FaixasResolvidas, once per
// statement text); no text is formed unless a value is refused.
void ExigeLinhaNasFaixas(const QString& tabela, const QStringList& colunas,
                         const QList<FaixasDaColuna>& faixas, const QVariantList& linha);
// The same for the number of column i of such a row, a whole number's (`inteiro`) or a
// decimal's, as the row's writer in the engine's form records them.
inline void ExigeNumeroNaColuna(const QString& tabela, const QStringList& colunas,
                                const QList<FaixasDaColuna>& faixas, qsizetype i, double valor,
                                bool inteiro);

// The refusal of a text longer than its field's width: "Texto longo demais no campo
// <nome><onde>: 31.457.293 caracteres, e o campo aceita até 32.767." The text itself is not
// quoted: its length is what is wrong.
QString RecusaTextoLongo(const QString& nome, qsizetype tamanho, qsizetype largura,
                         const QString& onde = {});
// A text column as the user knows it: its row among the widths, else among the ranges' names,
// else its own name.
QString NomeDoTexto(QStringView tabela, QStringView coluna);

// The refusal ExigeTextoNaColuna throws, formed only for a text past its width.
[[noreturn]] void RecusaTextoLongoNaColuna(const QString& tabela, const QString& coluna,
                                           qsizetype largura, qsizetype tamanho);
// The same for the text of column i of a row whose columns' widths the caller resolved
// (FaixasResolvidas): a length compared with a number, no text formed unless it is refused.
inline void ExigeTextoNaColuna(const QString& tabela, const QStringList& colunas,
                               const QList<FaixasDaColuna>& faixas, qsizetype i, qsizetype tamanho)
{
    if (i < colunas.size() && i < faixas.size() && tamanho > faixas[i].largura) [[unlikely]]
        RecusaTextoLongoNaColuna(tabela, colunas[i], faixas[i].largura, tamanho);
}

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

// The refusal ExigeNumeroNaColuna throws, formed only for a value out of its range.
[[noreturn]] void RecusaNumeroNaColuna(const QString& tabela, const QString& coluna,
                                       const FaixaCampo& faixa, double valor);

inline void ExigeNumeroNaColuna(const QString& tabela, const QStringList& colunas,
                                const QList<FaixasDaColuna>& faixas, qsizetype i, double valor,
                                bool inteiro)
{
    if (i >= colunas.size() || i >= faixas.size())
        return;
    const FaixaCampo& f = inteiro ? faixas[i].inteira : faixas[i].decimal;
    if (!f.contem(valor))
        RecusaNumeroNaColuna(tabela, colunas[i], f, valor);
}
