#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>
#include <optional>

// The amounts of the presumed-profit computations are exact: book sums and typed amounts are
// whole cents, and every rate of these taxes (1,6 %, 8 %, 15 %, 0,65 % ...) applied to cents
// gives a whole number of millionths of a real. So a row holds millionths and nothing is
// rounded until an amount is shown or paid.
using Milionesimos = qint64;
inline constexpr Milionesimos MilionesimosPorCentavo = 10000;

constexpr Milionesimos DeCentavos(qint64 centavos)
{
    return centavos * MilionesimosPorCentavo;
}

// The share numerador / denominador of an amount (a rate such as 32 / 100), exact: the product is
// formed in 128 bits, so amounts up to the boxes' 999.999.999.999,99 never overflow.
constexpr Milionesimos Fracao(Milionesimos valor, int numerador, int denominador)
{
    return Milionesimos(static_cast<__int128>(valor) * numerador / denominador);
}

// The amount rounded to cents, an exact half to the even cent.
qint64 EmCentavos(Milionesimos valor);

// One row of a computation: its caption, its amount (none on heading and blank rows) and
// whether it is shown in bold.
struct LinhaApuracao {
    QString legenda;
    std::optional<Milionesimos> valor;
    bool negrito = false;
};
using TabelaApuracao = QVector<LinhaApuracao>;

// The amount of a row as the computation windows show it: rounded to cents, "#,##0.00"
// (1.234,50; 0,65; -12,50); empty for a row without amount.
QString TextoApuracao(const std::optional<Milionesimos>& valor);
