#pragma once

#include "banco/ExecutaSQL.h"
#include "programa/EstadoPrograma.h"

#include <QDate>
#include <QSqlDatabase>
#include <QVariant>

// The company of the dashboard tests: its CNPJ with punctuation, one head-office establishment,
// the cash account 5, a revenue account 30 and a cost account 40 (group 4.1.1 of the legacy
// chart), and one standard history.
inline constexpr int EmpresaDashboard = 7;

inline void PreparaEmpresaDashboard(QSqlDatabase db, const QVariant& enquadramento = QVariant())
{
    const auto sql = [db](const char* texto, const QVariantList& valores = {}) {
        ExecutaSQL(db, QString::fromUtf8(texto), valores);
    };
    const struct {
        int codigo;
        const char* nome;
        int n[5];
    } contas[] = {{5, "CAIXA", {1, 1, 1, 1, 1}},
                  {30, "VENDAS", {3, 1, 1, 1, 1}},
                  {40, "CUSTOS", {4, 1, 1, 1, 1}}};
    for (const auto& c : contas) {
        sql("DELETE FROM planoLPSS WHERE codigo = ?", {c.codigo});
        sql("INSERT INTO planoLPSS (codigo, codEmpresa, Descricao, N1, N2, N3, N4, N5, SS, NUso) "
            "VALUES (?, 0, ?, ?, ?, ?, ?, ?, TRUE, 0)",
            {c.codigo, QString::fromUtf8(c.nome), c.n[0], c.n[1], c.n[2], c.n[3], c.n[4]});
    }
    sql("DELETE FROM plano WHERE codigo IN (30, 40) OR (idnivel1 = 4 AND idnivel2 = 1 AND "
        "idnivel3 = 1)");
    sql("INSERT INTO plano (codigo, idnivel1, idnivel2, idnivel3) VALUES (40, 4, 1, 1)");
    sql("INSERT INTO empresas (codigo_empresa, nome_empresa, inicio_atividade, SS, cnpj, "
        "EnquadramentoE) VALUES (?, 'EMPRESA DO PAINEL', ?, TRUE, '12.345.678/0001-90', ?)",
        {EmpresaDashboard, QDate(2020, 1, 1), enquadramento});
    sql("INSERT INTO filiais (cnpj_matriz, tipo, cnpj_cgcte) VALUES ('12345678000190', 'M', "
        "'1234567890')");
    sql("INSERT INTO historico (identificacao, descricao) VALUES ('VD', 'VENDA A VISTA')");
    CodEmpresaAtual = EmpresaDashboard;
}
