#pragma once

#include "ImpostosTeste.h"

#include <QDate>
#include <QSqlDatabase>
#include <initializer_list>

// Fixtures of the presumed-profit tests: a company of the presumed-profit books and revenue
// accounts of the chart named by their levels.

inline void EmpresaPresumida(QSqlDatabase db, const QDate& inicio)
{
    ExecutaSQL(db, QStringLiteral("DELETE FROM empresas WHERE codigo_empresa = ?"), {EmpresaTeste});
    ExecutaSQL(
        db,
        QStringLiteral("INSERT INTO empresas (codigo_empresa, nome_empresa, cnpj, telefone1, "
                       "inicio_atividade) VALUES (?, 'COMERCIO PRESUMIDO LTDA', "
                       "'11222333000181', '(48) 3333-4444', ?)"),
        {EmpresaTeste, inicio});
    CodEmpresaAtual = EmpresaTeste;
    NomeEmpresaAtual = QStringLiteral("COMERCIO PRESUMIDO LTDA");
    CNPJEmpresaAtual = QStringLiteral("11.222.333/0001-81");
    DefineProgramaAtual(Programa::Brevant);
}

// The account of those levels (code 80000 + a running number), and the cash account it is
// credited against.
inline constexpr int CaixaPresumido = 79999;

inline int ContaPresumida(QSqlDatabase db, std::initializer_list<int> niveis)
{
    static int proxima = 80000;
    const int codigo = ++proxima;
    const auto n = niveis.begin();
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO planoLPSS (Codigo, codempresa, N1, N2, N3, N4, N5, "
                              "Descricao, LP) VALUES (?, 0, ?, ?, ?, ?, ?, 'CONTA', TRUE)"),
               {codigo, n[0], n[1], n[2], n[3], n[4]});
    return codigo;
}

// An entry of the company; credito false puts the account on the debit side.
inline void LancaLP(QSqlDatabase db, const QDate& data, int conta, double valor, bool lp = true,
                    bool credito = true)
{
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO lancamentos (codempresa, lancamento, codcdebito, "
                              "codccredito, valor, historico, SS, LP) "
                              "VALUES (?, ?, ?, ?, ?, 'HIST', FALSE, ?)"),
               {EmpresaTeste, data, credito ? CaixaPresumido : conta,
                credito ? conta : CaixaPresumido, valor, lp});
}
