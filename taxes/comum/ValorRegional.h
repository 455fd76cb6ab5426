#pragma once

#include <QString>
#include <optional>

// An amount written with the regional separators (points between thousands, a decimal comma:
// "1.234,56", "1234,5", "-3"), in cents; no value for a text that is no amount. An empty
// text is no amount either.
std::optional<qint64> LeValorRegional(const QString& texto);
