#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Shared routines of every program: date literals for SQL, check digits of CNPJ and CPF,
// amounts typed in masked boxes, month names, the word wrap of printed terms, the test for
// entries after a date, and the unloading of every window.

// A date the program computes, as a quoted SQL literal both engines read: '2023-03-01'. NULL
// for an invalid date.
QString FormataDataSQL(const QDate& data);

// The same with the time of day: '2024-01-05 23:59:59'; a missing time is written 00:00:00.
QString FormataDataHoraSQL(const QDateTime& dataHora);

// True when texto is a CNPJ with correct check digits. Points, slashes and hyphens are removed
// from the caller's variable; anything but 14 digits is refused.
bool ValidaCNPJ(QString& texto);

// True when texto is a CPF with correct check digits. Points and hyphens are removed from the
// caller's variable; it must then have 11 characters, a non-digit counting as 0 in the sums.
bool ValidaCPF(QString& texto);

// The amount or percentage a text shows, read through the one reader of typed numbers
// ("1.234,56" -> 1234.56, "12,50%" -> 12.5, "1500" -> 1500, "5.50" -> 5.5); an empty text is 0.
// A text that is no amount throws ErroBanco naming the field the user typed it into, `campo`
// (a box's label, or a column as NomeDoCampo names it) where `onde` ("Valor inválido no campo
// Capital social da empresa: maior que o campo aceita ..."), as a box's own reading
// (ValorDaCaixa) names the box.
double ConverteValor(const QString& texto, const QString& campo, const QString& onde = {});

// 1 to 12 for a Portuguese month name in any letter case ("março"), 0 otherwise.
int NumeroMes(const QString& texto);

// Wraps texto into lines no wider than larguraMaxima_mm in the report font of that name and
// size (in points), joined by CR LF. CR LF pairs of texto become blanks, in the caller's
// variable too. A line breaks at the last blank that fits; a word wider than the width stands
// alone on its line. When the font is not available each character counts 2.3 mm.
QString QuebraTextoLinhas(QString& texto, int larguraMaxima_mm, const QString& fonte, int tamanho);

// True when the current company has entries after the start date: up to the 31 December of the
// end date's year, or with no limit. Never after a start date that is a 31 December. Runs on
// ConexaoBanco; database errors reach the caller as ErroBanco.
bool ExistemLancamentosApos(const QDate& inicio, const QDate& fim, bool semLimite);

// Closes and deletes every top-level window of the application (deleted when control returns
// to the event loop).
void DescarregaFormularios();
