#pragma once

#include "modelo/NotaFiscal.h"

#include <QString>

// Amounts as the invoice windows show them: "1.234,56" (points between thousands, decimal
// comma), and numbers as plain regional text ("1234,5").
std::optional<double> LeNumero(const QString& texto);
Centavos LeCentavos(const QString& texto); // 0 when the text is no number
QString TextoCentavos(Centavos valor);
QString TextoNumero(double valor);
