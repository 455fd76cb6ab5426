#pragma once

// The period of a presumed-profit computation: a quarter of the year, or one month of it when
// mes is not 0. Quarter 0 without a month covers no month.
struct PeriodoApuracao {
    int ano = 0;
    int trimestre = 0;
    int mes = 0;

    int primeiroMes() const { return mes != 0 ? mes : 3 * trimestre - 2; }
    int ultimoMes() const { return mes != 0 ? mes : 3 * trimestre; }
};
