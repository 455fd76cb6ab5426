#pragma once

#include <algorithm>

// The period of a presumed-profit computation: a quarter of the year, or one month of it when
// mes is not 0. Quarter 0 without a month covers no month. A quarter with ateMes other than 0
// covers its months up to that one (the quarter so far), its tax still assessed on the quarter.
struct PeriodoApuracao {
    int ano = 0;
    int trimestre = 0;
    int mes = 0;
    int ateMes = 0;

    int primeiroMes() const { return mes != 0 ? mes : 3 * trimestre - 2; }
    int ultimoMes() const
    {
        if (mes != 0)
            return mes;
        return ateMes != 0 ? std::min(3 * trimestre, ateMes) : 3 * trimestre;
    }
};
