#pragma once

#include "tests/entries/ApoioLancamentos.h"

#include <QVariant>

// The company of the dashboard tests: the entries tests' company and accounts (cash 5, revenue
// 30, cost 40 in the legacy chart's group 4.1.1), with a CNPJ written with punctuation, one
// head-office establishment and one standard history.
inline constexpr int EmpresaDashboard = EmpresaTeste;

inline void PreparaEmpresaDashboard(QSqlDatabase db, const QVariant& enquadramento = QVariant())
{
    PreparaEmpresaEContas(db);
    ExecutaSQL(db,
               QStringLiteral("UPDATE empresas SET cnpj = '12.345.678/0001-90', EnquadramentoE = ? "
                              "WHERE codigo_empresa = ?"),
               {enquadramento, EmpresaDashboard});
    ExecutaSQL(db, QStringLiteral("INSERT INTO filiais (cnpj_matriz, tipo, cnpj_cgcte) VALUES "
                                  "('12345678000190', 'M', '1234567890')"));
    ExecutaSQL(db, QStringLiteral("INSERT INTO historico (identificacao, descricao) VALUES ('VD', "
                                  "'VENDA A VISTA')"));
}
