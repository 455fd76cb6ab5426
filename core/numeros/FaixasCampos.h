#pragma once

#include <QString>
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

// The range of the field.
FaixaCampo FaixaDoCampo(QStringView campo);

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

// A number as typed, in the Brazilian notation: the shortest decimal that reads back as the same
// number, in full ("1.234,5", "-20", "0,0000001"); "NaN", "infinito", "-infinito".
QString TextoNumeroDigitado(double valor);

// The numbers of one save, each with its field, checked in order before anything is written:
// throws ErroBanco with the first refusal (RecusaNumeroCampo).
void ExigeNumerosNosCampos(std::initializer_list<std::pair<QString, double>> valores,
                           const QString& onde = {});
