#pragma once

#include "core/banco/ExecutaSQL.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "tests/apoio/BancoTeste.h"

#include <QDate>
#include <QSqlDatabase>
#include <gtest/gtest.h>

// Fixtures of the tax tests: a simplified-regime company with establishments, revenue
// accounts of the chart and their entries.

inline constexpr int EmpresaTeste = 901;

// The company, active since inicio, its head office in Ceará (sublimit 1.800.000,00).
inline void EmpresaSimples(QSqlDatabase db, const QDate& inicio)
{
    ExecutaSQL(db, QStringLiteral("DELETE FROM empresas WHERE codigo_empresa = ?"), {EmpresaTeste});
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO empresas (codigo_empresa, nome_empresa, cnpj, "
                              "inicio_atividade) VALUES (?, 'COMERCIO SIMPLES LTDA', "
                              "'11222333000181', ?)"),
               {EmpresaTeste, inicio});
    CodEmpresaAtual = EmpresaTeste;
    NomeEmpresaAtual = QStringLiteral("COMERCIO SIMPLES LTDA");
    DefineProgramaAtual(Programa::Tervano);
}

// An establishment of the company; its entries carry codigo in codfilial.
inline void Filial(QSqlDatabase db, const QString& tipo, const QString& numero,
                   const QString& codigo, const QString& uf = QStringLiteral("CE"))
{
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO filiais (cnpj_matriz, cnpj_filial, estado, tipo, "
                              "cnpj_cgcte) VALUES ('11222333000181', ?, ?, ?, ?)"),
               {QStringLiteral("11222333") + numero + QStringLiteral("00"), uf, tipo, codigo});
}

// A revenue account of the simplified-regime chart, shared by every company.
inline void ContaReceitaSS(QSqlDatabase db, int codigo, const QList<int>& niveis,
                           const QString& descricao, const QString& anexo, bool icms = true,
                           bool iss = false)
{
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO planoLPSS (Codigo, codempresa, N1, N2, N3, N4, N5, "
                              "Descricao, Anexo, IRPJ, CSSL, COFINS, PIS, INSS, ICMS, ISS, SS) "
                              "VALUES (?, 0, ?, ?, ?, ?, ?, ?, ?, TRUE, TRUE, TRUE, TRUE, TRUE, "
                              "?, ?, TRUE)"),
               {codigo, niveis[0], niveis[1], niveis[2], niveis[3], niveis[4], descricao, anexo,
                icms, iss});
}

// The accounts of the tests: cash, sales (annex I, ICMS), services (annex III, ISS), annex V
// services and salaries (group 4.2.1.1).
namespace ContasTeste {
inline constexpr int Caixa = 70001;
inline constexpr int Vendas = 70002;
inline constexpr int Servicos = 70003;
inline constexpr int ServicosV = 70004;
inline constexpr int Salarios = 70005;
} // namespace ContasTeste

inline void PlanoTeste(QSqlDatabase db)
{
    using namespace ContasTeste;
    const QString outra = QStringLiteral("INSERT INTO planoLPSS (Codigo, codempresa, N1, N2, N3, "
                                         "N4, N5, Descricao, SS) VALUES (?, 0, ?, ?, 1, 1, 9, ?, "
                                         "TRUE)");
    ExecutaSQL(db, outra, {Caixa, 1, 1, QStringLiteral("CAIXA")});
    ExecutaSQL(db, outra, {Salarios, 4, 2, QStringLiteral("SALARIOS")});
    ContaReceitaSS(db, Vendas, {3, 2, 1, 1, 9}, QStringLiteral("VENDAS"), QStringLiteral("anexo1"));
    ContaReceitaSS(db, Servicos, {3, 2, 3, 1, 9}, QStringLiteral("SERVICOS"),
                   QStringLiteral("anexo3"), false, true);
    ContaReceitaSS(db, ServicosV, {3, 2, 5, 1, 9}, QStringLiteral("SERVICOS V"),
                   QStringLiteral("anexo5"), false, true);
}

// An entry of the simplified-regime books of the company.
inline void LancaSS(QSqlDatabase db, const QDate& data, int debito, int credito, double valor,
                    const QString& filial = {}, bool encerramento = false)
{
    ExecutaSQL(db,
               QStringLiteral("INSERT INTO lancamentos (codempresa, lancamento, codcdebito, "
                              "codccredito, valor, historico, codfilial, SS, LP, encerramento) "
                              "VALUES (?, ?, ?, ?, ?, 'HIST', ?, TRUE, FALSE, ?)"),
               {EmpresaTeste, data, debito, credito, valor, filial, encerramento});
}

inline void HistoricoGuardado(QSqlDatabase db, const QDate& data, double valor)
{
    ExecutaSQL(
        db, QStringLiteral("INSERT INTO HistFatSS (CodEmpresa, Data, RecBruta) VALUES (?, ?, ?)"),
        {EmpresaTeste, data, valor});
}

// Engines as test names.
inline std::string NomeDoMotor(const ::testing::TestParamInfo<Motor>& info)
{
    return NomeMotor(info.param).toStdString();
}
