#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Amounts as the windows and books show them: "1.234,56" (points between thousands, decimal
// comma), and numbers as plain regional text ("1234,5"), read through the one reader of typed
// numbers (up to six decimals); nothing for a text that is no number.
std::optional<double> LeNumero(const QString& texto);
QString TextoCentavos(qint64 valor);
QString TextoNumero(double valor);

// A quantity or a unit price as its box takes it: an amount of at most `decimais` decimals
// (LeValorDigitado), never an exponent or a value beyond the largest amount.
std::optional<double> LeValorDaCaixa(const QString& texto, int decimais);
// The same number as its box writes it ("2,5000" for 2,5 of 4 decimals), and as a list shows
// it: its decimals as stored, at least two ("2,50", "0,415", "1.234,5678").
QString TextoDaCaixa(double valor, int decimais);
QString TextoDecimais(double valor, int decimais);
