#pragma once

#include "core/banco/ExecutaSQL.h"

#include <QSqlDatabase>

// Minimal forms of tables that other areas own (the chart of accounts, the invoices), for tests
// of the services that read them. A table that exists already is kept.

inline void CriaTabelaPlano(QSqlDatabase db)
{
    ExecutaSQL(db, QStringLiteral("DELETE FROM planoLPSS"));
}

inline void CriaTabelasNotas(QSqlDatabase db)
{
    ExecutaSQL(db, QStringLiteral("CREATE TABLE IF NOT EXISTS CLFNotasFiscais (CdDoc INTEGER, "
                                  "CodEmpresa INTEGER, CdPessoa TEXT, EspecieDoc TEXT, "
                                  "IndicadorES TEXT, NrDoc TEXT, VlAdm DOUBLE PRECISION, "
                                  "CodNotaSS_LP INTEGER, DtEmissao DATE, DtEntrada DATE)"));
    ExecutaSQL(db, QStringLiteral("CREATE TABLE IF NOT EXISTS CLFNFItensTrib (CdDoc INTEGER, "
                                  "CdTributo TEXT, DtLancamento DATE)"));
}
