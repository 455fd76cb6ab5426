#pragma once

#include <QStringView>
#include <optional>

// The widest integer part of the layouts' decimals (13) with room to spare.
constexpr int DigitosInteirosMaximos = 15;

// An amount as the layouts write it in whole cents, read digit by digit from its text and never
// through a binary floating number: an optional sign, digits and an optional "." with digits
// after it; decimals past the cent round it half away from zero ("333.335" is 33334). Anything
// else ("NaN", "1e5", "12,5", "", more than DigitosInteirosMaximos integer digits) is no amount.
std::optional<qint64> CentavosDoTexto(QStringView texto);
