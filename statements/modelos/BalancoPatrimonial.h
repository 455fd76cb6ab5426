#pragma once

#include "statements/nucleo/ProgramaDemonstracoes.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

// The rows of a balance sheet: assets (chart class 1) and liabilities and equity (class 2), each
// row a group or an analytic account with its amounts at the balance sheet's date and at the
// end of the year before, as the screens show and the prints print them.

enum class EstiloBalanco { Normal, Negrito, Conta };

struct LinhaBalanco {
    QString conta; // caption, indented with blanks
    QString valor;
    QString valorAnterior;
    EstiloBalanco estilo = EstiloBalanco::Normal;
};

struct BalancoPatrimonial {
    QVector<LinhaBalanco> ativo;
    QVector<LinhaBalanco> passivo;
};

// The closed year's sheet shows the company's account names the program's record gives for it.
BalancoPatrimonial MontaBalanco(QSqlDatabase db, int empresa, const ProgramaDemonstracoes& programa,
                                TipoPlano variante, const QDate& data, const QDate& dataAnterior);
// With the given rule of the company's names (the sheet at a date).
BalancoPatrimonial MontaBalanco(QSqlDatabase db, int empresa, const ProgramaDemonstracoes& programa,
                                TipoPlano variante, const QDate& data, const QDate& dataAnterior,
                                const NomesBalanco& nomes);
