#pragma once

#include "Calculo.h"

#include <QDate>
#include <QSqlDatabase>
#include <QVector>
#include <optional>

// What the computation window reads from the database for the current company: the entries of
// the simplified regime (closing entries left out of every monthly sum), the histories, the
// establishments and the annex tables. Amounts in cents.

// The company's start of activity; none when it has none or the company has no row.
std::optional<QDate> InicioAtividade(QSqlDatabase db, int empresa);

// Revenue of a month: the absolute value of the balance of the revenue accounts (group 3).
ReceitaCentavos ReceitaDoMes(QSqlDatabase db, int empresa, int mes, int ano);

// The revenue history of the twelve months before the month (from the start of activity when
// later): the stored months in date order, then the other months from the entries in month
// order. A month before the month of the company's first entry, with no stored row, is left
// out.
QVector<MesHistorico> HistoricoFaturamento(QSqlDatabase db, int empresa, int mes, int ano,
                                           const QDate& inicio);

// The payroll of the twelve months before the month: each month's stored total, or else the
// absolute balances of the payroll groups 4.2.1.1 and 4.1.1.2 added.
QVector<MesHistorico> HistoricoSalarios(QSqlDatabase db, int empresa, int mes, int ano);

// Stores the payroll of the month whose last day is data, replacing a stored total.
void GravaSalario(QSqlDatabase db, int empresa, const QDate& data, qint64 valor);

// Removes the stored payroll of the month whose last day is data.
void RemoveSalario(QSqlDatabase db, int empresa, const QDate& data);

// Whether an entry of the month debits or credits a revenue account of annex V (group 3.2.5).
bool ExisteReceitaAnexoV(QSqlDatabase db, int empresa, int mes, int ano);

// Whether anything is known of the payroll of the twelve months before the month: a stored
// total from the same month a year earlier to the month itself, or a non-zero balance of a
// payroll group over the twelve months.
bool VerificaFolhaSalarios(QSqlDatabase db, int empresa, int mes, int ano);

// The head office and then the branches (by their CNPJ), with their states' sublimits.
QVector<Estabelecimento> Estabelecimentos(QSqlDatabase db, int empresa,
                                          QStringList* outros = nullptr);

// Fills what the month's computation reads from the database: the company's revenue of the
// month, the revenue accounts with entries in it and their balances per establishment, the
// establishments and the annex tables. e.mes and e.ano say the month.
void LeDadosMes(QSqlDatabase db, int empresa, EntradaCalculo& e);
