#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QtGlobal>
#include <functional>

// The revenue of a period's notes whose items carry no PIS or no COFINS (CST 04 to 09), in
// cents, as the EFD Contribuições declares it (M400 and M800). The file's reading lives with
// the declarations, which define it here when they register their windows; the PIS/COFINS
// computation takes it off its base.
struct ReceitaSemContribuicao {
    qint64 pis = 0, cofins = 0;
};

using LeituraSemContribuicao = std::function<ReceitaSemContribuicao(
    QSqlDatabase db, int empresa, const QDate& inicio, const QDate& fim)>;

void DefineLeituraSemContribuicao(LeituraSemContribuicao leitura);

// The month's revenue without contribution; month 0 (none chosen) covers no month. A program
// that defined no reading stops here: its PIS and COFINS would be wrong.
ReceitaSemContribuicao LeReceitaSemContribuicao(QSqlDatabase db, int empresa, int ano, int mes);
