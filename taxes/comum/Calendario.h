#pragma once

// Month lengths of the tax computations and slips.

// Days of the month without the leap-year rule: February always 28; month 0 counts as
// December (31); months above 12 or below 0 give 0.
int DiasDoMesSemBissexto(int mes);

// Days of the month: February 29 in every year divisible by 4 (no century rule); otherwise as
// DiasDoMesSemBissexto.
int DiasDoMes(int mes, int ano);
