#pragma once

#include <QDate>
#include <QString>

// The due day of a federal tax in a month: the month's last day (February 28 in every year),
// the 15th, or the fixed day tens x 10 + 5, moved back over Saturdays and Sundays (holidays are
// not considered). A month 13 becomes January of the next year, in the caller's variables too.
// 0 when no weekday is found before day 1.
int DiaDoVencimento(int& mes, int& ano, bool dia15, bool diaFixo, int dezena);

// The four taxes of the DARF slips, numbered as their computation windows ask for them.
enum class TributoDARF { IRPJ = 1, CSLL = 2, PIS = 3, COFINS = 4 };

bool Trimestral(TributoDARF tributo);
// The revenue code of box 04 ("2089", "2372", "8109", "2172").
QString CodigoReceita(TributoDARF tributo);
// The tax's name ("IRPJ", "CSLL", "PIS", "COFINS").
QString NomeTributo(TributoDARF tributo);

// The period of assessment and the due date of a tax: quarter 1 to 4 of the quarterly taxes,
// month 1 to 12 of the monthly ones. The period ends on the period's last day; IRPJ and CSLL
// fall due on the last weekday of the month after the quarter, PIS and COFINS on the 25th of
// the next month, moved back to a weekday.
struct PrazoDARF {
    QDate periodo;
    QDate vencimento;
};
PrazoDARF PrazoDoTributo(TributoDARF tributo, int periodo, int ano);
