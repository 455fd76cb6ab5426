/*
 * Gives month lengths from a fixed table, with the leap February handled on top of it.
 */
#include "comum/Calendario.h"

int DiasDoMesSemBissexto(int mes)
{
    switch (mes) {
    case 0:
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return 28;
    default:
        return 0;
    }
}

int DiasDoMes(int mes, int ano)
{
    // 1900 and 2024 both give 29; 2023 falls through to 28.
    if (mes == 2 && ano % 4 == 0)
        return 29;
    return DiasDoMesSemBissexto(mes);
}
