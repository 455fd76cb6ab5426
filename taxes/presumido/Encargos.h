#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>

// The charges of a tax paid late, in cents. Days late are the days from the due date to the
// payment; paid on or before the due date there are none. The fine is 0,33 % a day, at most
// 20 %; the interest is the SELIC rates of the months after the due month and before the
// payment month, plus 1 % for the payment month (none when paid within the due month). Both
// are cut to cents as the tax slips cut (a lone 5 after the cents goes to the even cent).
struct Encargos {
    qint64 multa = 0;
    qint64 juros = 0;
    // Set when a month's rate is missing; the charges cannot be computed.
    QString erro;
};

// The SELIC rate of a month (percent), or none when the table has no row for it.
using TaxaSelicDoMes = std::function<std::optional<double>(int mes, int ano)>;

Encargos CalculaEncargos(qint64 principal, const QDate& vencimento, const QDate& pagamento,
                         const TaxaSelicDoMes& taxa);

// The rates of the selic table.
TaxaSelicDoMes TaxasDoBanco(QSqlDatabase db);
