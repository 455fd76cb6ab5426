#pragma once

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
};

// The range of the field (its name's letter case ignored).
FaixaCampo FaixaDoCampo(QStringView campo);

// The range of a table's column, for the writers every window and import saves through: the
// table's own range for it ("selic" "taxa"), else the field's named one, else the range of its
// kind: a whole-number column the range an INTEGER column of both engines holds
// (-2.147.483.648 to 2.147.483.647), a decimal one an amount's.
FaixaCampo FaixaDaColuna(QStringView tabela, QStringView coluna, bool inteira);

// A column as the user knows it: the label of the box he types it in ("Valor da Compensação"),
// else the column's own name.
QString NomeDaColuna(QStringView tabela, QStringView coluna);
// Where a table's rows are, as the user knows them: " da compensação de ISS", " do cadastro de
// produtos"; empty for a table without such a name.
QString OndeDaTabela(QStringView tabela);

// Whether the value is finite and inside the field's range; forms no text, for checks run on
// every stored number.
bool NumeroNoCampo(QStringView campo, double valor);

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

// The numbers among the typed values of a table's rows (whole ones by the range of a
// whole-number column), each checked against its column's range (FaixaDaColuna), the ranges
// worked out once for the columns: throws ErroBanco with the first refusal, the column and the
// table named as the user knows them. Texts, dates and nulls are left to their columns.
void ExigeLinhasNaFaixa(const QString& tabela, const QStringList& colunas,
                        const QList<QVariantList>& linhas);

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
