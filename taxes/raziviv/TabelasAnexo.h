#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <optional>

// The annex rate tables of the simplified regime, read into memory. Each row is one bracket
// of twelve-month revenue (bounds in cents, both inclusive) with the share of each tax in
// percent of the revenue.
struct FaixaAnexo {
    qint64 minimo = 0;
    qint64 maximo = 0;
    double irpj = 0, csll = 0, cofins = 0, pis = 0, inss = 0, ipi = 0, icms = 0, iss = 0;
};

// A table whose brackets run without gap or overlap, in whole cents, from 0,00 to the annual
// limit, with every share filled.
using TabelaAnexo = QVector<FaixaAnexo>;

// The top of the last bracket: the regime's annual limit, in cents.
inline constexpr qint64 LimiteAnualCentavos = 240000000;

// The tables the chart's accounts may name, as the chart writes them ("Anexo1" ... "Anexo5").
const QStringList& NomesTabelasAnexo();

// The table of that name (any letter case) when it is one of the five, holds brackets and is
// valid; no value when it is empty, invalid or not one of the five.
std::optional<TabelaAnexo> LeTabelaAnexo(QSqlDatabase db, const QString& nome);

// Whether the brackets are contiguous in cents from 0,00 to the annual limit.
bool TabelaAnexoValida(const TabelaAnexo& tabela);

// Every valid table of the five, by upper-case name ("ANEXO1").
QHash<QString, TabelaAnexo> LeTabelasAnexo(QSqlDatabase db);
