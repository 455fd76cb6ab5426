#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <array>
#include <optional>

// The yearly income of a company's partners (RendimentosSocios): one row per partner, company
// and year, dated 31 December. Amounts are kept in cents while the program works with them.
// Database errors reach the caller as ErroBanco.

// Remuneration for work, profits and dividends, interest on own capital, other income, income
// tax withheld: the order of the columns and of the window's boxes.
using ValoresRendimentos = std::array<qint64, 5>;

struct RendimentosSocio {
    qint64 codigo = 0;
    ValoresRendimentos centavos{};
};

// The year the window records: the one before the date's year.
int AnoRendimentos(const QDate& hoje);

// True when the company has a closing with ecr set in that year.
bool AnoEncerrado(QSqlDatabase db, int empresa, int ano);

// The partner's row of that company and year.
std::optional<RendimentosSocio> LeRendimentos(QSqlDatabase db, qint64 socio, int empresa, int ano);

// Writes the partner's row of that company and year: updates the row when there is one,
// otherwise inserts it. True when a row was updated.
bool GravaRendimentos(QSqlDatabase db, qint64 socio, int empresa, int ano,
                      const ValoresRendimentos& centavos);
