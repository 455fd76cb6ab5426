#pragma once

#include "TabelasAnexo.h"

#include <QHash>
#include <QString>
#include <optional>

// A revenue account of the simplified regime: its annex table and the taxes its revenue bears.
struct ContaReceita {
    int codigo = 0;
    QString descricao;
    QString anexo;
    bool irpj = false, cssl = false, cofins = false, pis = false, inss = false, ipi = false,
         icms = false, iss = false;
};

// What the computation of a month knows when it asks for an account's rate. Amounts in cents.
struct ArgumentosAliquota {
    qint64 receitaBruta12Meses = 0; // the bracket value, the state thresholds, annex V's ratio
    qint64 receitaFaixa = 0;        // above the annual limit, the top bracket applies
    qint64 folhaSalarios12Meses = 0;
    double fracaoExcedente = 0; // 0 or less: no sublimit rule, no cut
    qint64 sublimite = 0;       // the annual limit switches the current-year sublimit rule off
    qint64 receitaAcumulada = 0;
    qint64 receitaAnoAnterior = 0;
    int mesesAnoAnterior = 0;
    bool icmsValorFixo = false;
    bool issValorFixo = false;
    QString uf;
};

// The rate, in percent of the account's revenue, from the bracket of its annex table: the
// shares of the taxes the account bears, annex V's payroll rule, the state rules of the ICMS
// share, the shares paid outside the regime (previous year or current year above the
// sublimit, a fixed monthly ICMS or ISS), the 20 % above the annual limit and the cut to two
// decimals. No value when the account's annex table is not among the tables given.
std::optional<double> BuscaAliquotasAnexo(const ContaReceita& conta, const ArgumentosAliquota& a,
                                          const QHash<QString, TabelaAnexo>& tabelas);
