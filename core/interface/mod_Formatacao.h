#pragma once

#include <QString>

class QLineEdit;

// Masks for what users type into text boxes, and the Brazilian notation of stored values.
// Nothing here validates: the functions only shape the text.

// Key codes the key filters test.
namespace CodigoTecla {
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Virgula = 44;
constexpr int Hifen = 45;
constexpr int Ponto = 46;
constexpr int Digito0 = 48;
constexpr int Digito9 = 57;
} // namespace CodigoTecla

// Pattern functions. Each removes its separators from texto (the caller's variable keeps the
// cleaned text) and lays what is left into the pattern for its length, from the right. A text
// longer than the function's limit, or with more characters than the longest pattern takes,
// comes back unchanged and texto is left as it was. An empty text gives the empty text.
QString FormataCNPJ(QString& texto);              // 12.345.678/0001-95
QString FormataCPF(QString& texto);               // 123.456.789-01
QString FormataInscricaoEstadual(QString& texto); // 123/4567890
QString FormataCEP(QString& texto);               // 12345-678
QString FormataData(QString& texto);              // 01/02/2024
QString FormataNaturezaJuridica(QString& texto);  // 206-2
QString FormataCNAE(QString& texto);              // 4711-3/02

// A state registration as the windows and books show it: its digits in the pattern
// (FormataInscricaoEstadual), a text with letters ("ISENTO") as it stands.
QString InscricaoEstadualMostrada(QString ie);

// An amount: the digits are cents, shown with points between thousands and a comma before the
// cents (123456 -> 1.234,56; 5 -> 0,05; empty -> 0,00); a leading "-" of a non-zero amount is
// kept in front. Points and commas are removed from texto, an empty texto becomes "0" and a
// negative one loses its "-". A text of more than 20 characters, of more than 15 digits, or that
// is not a whole number once points and commas are gone, comes back unchanged.
QString FormataValor(QString& texto);

// The ASCII digits of a text, in their order (documents, codes and numbers kept as digits only).
QString SoDigitos(const QString& texto);

// Key filters: given the box and the typed key's code, they return the code the box is to
// process (0 swallows it). Any key but Tab and Enter first empties a wholly selected box. A
// digit is added at the end of the text, the whole text is reshaped by the filter's pattern
// function and the caret goes to the end. Backspace and "." pass (the amount and number filters
// also let "-" pass); every other key is swallowed.
int MascaraValorKeyPress(QLineEdit* caixa, int tecla);
int MascaraNumeroKeyPress(QLineEdit* caixa, int tecla); // digits added as typed, no pattern
int MascaraCNPJKeyPress(QLineEdit* caixa, int tecla);
int MascaraCPFKeyPress(QLineEdit* caixa, int tecla);
int MascaraInscricaoEstadualKeyPress(QLineEdit* caixa, int tecla);
int MascaraCEPKeyPress(QLineEdit* caixa, int tecla);
int MascaraDataKeyPress(QLineEdit* caixa, int tecla);
int MascaraNaturezaJuridicaKeyPress(QLineEdit* caixa, int tecla);
int MascaraCNAEKeyPress(QLineEdit* caixa, int tecla);

// Selects the whole text of the box.
void SelecionaTexto(QLineEdit* caixa);

// For a date box's change event: writes the slashes after the day and the month as the digits
// arrive, removes a last character that is neither a digit nor "/", puts the caret at the end
// and returns the box's text.
QString InsereBarrasData(QLineEdit* caixa);

// True for a leap year; the number is first taken to the nearest whole year, halves to even.
bool AnoBissexto(double ano);
