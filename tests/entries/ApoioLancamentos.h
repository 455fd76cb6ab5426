#pragma once

#include "BancoTeste.h"
#include "FormularioTeste.h"
#include "banco/ExecutaSQL.h"
#include "programa/EstadoPrograma.h"

#include <QDate>
#include <QSqlDatabase>
#include <gtest/gtest.h>
#include <memory>

// Fixtures of the entry tests: a company, a few chart accounts (5 cash, 30 sales, 40 costs in the
// cost group 4.1.1 of the legacy chart, 445 the opening-balances counter-account) on a fresh
// database of each engine.
class LancamentosTeste : public ::testing::TestWithParam<Motor> {
protected:
    static constexpr int Empresa = 77;
    static constexpr int OutraEmpresa = 78;

    void SetUp() override
    {
        banco = std::make_unique<BancoTeste>(GetParam());
        CriaTabelasDoPlano();
        for (int e : {Empresa, OutraEmpresa})
            sql("INSERT INTO empresas (codigo_empresa, nome_empresa, inicio_atividade, SS) "
                "VALUES (?, 'EMPRESA', ?, TRUE)",
                {e, QDate(2020, 1, 1)});
        for (const Conta& c : Contas)
            sql("INSERT INTO planoLPSS (codigo, codEmpresa, Descricao, N1, N2, N3, N4, N5, SS, "
                "NUso) VALUES (?, 0, ?, ?, ?, ?, ?, ?, TRUE, 0)",
                {c.codigo, QString::fromUtf8(c.nome), c.n[0], c.n[1], c.n[2], c.n[3], c.n[4]});
        sql("INSERT INTO plano (codigo, idnivel1, idnivel2, idnivel3) VALUES (40, 4, 1, 1)");
        sql("INSERT INTO plano (codigo, idnivel1, idnivel2, idnivel3) VALUES (30, 3, 1, 1)");
        CodEmpresaAtual = Empresa;
    }
    void TearDown() override { banco.reset(); }

    QSqlDatabase db() const { return banco->db(); }
    QSqlQuery sql(const char* texto, const QVariantList& valores = {}) const
    {
        return ExecutaSQL(db(), QString::fromUtf8(texto), valores);
    }
    QVariant valor(const char* texto, const QVariantList& valores = {}) const
    {
        return ValorSQL(db(), QString::fromUtf8(texto), valores);
    }
    int conta(const char* tabela, const char* condicao = "1 = 1",
              const QVariantList& valores = {}) const
    {
        return ValorSQL(db(),
                        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
                            .arg(QString::fromLatin1(tabela), QString::fromLatin1(condicao)),
                        valores)
            .toInt();
    }
    void encerra(int ano, bool acpv, bool ecr, int empresa = Empresa) const
    {
        sql("INSERT INTO encerramentos (codempresa, periodo, acpv, ecr) VALUES (?, ?, ?, ?)",
            {empresa, QDate(ano, 12, 31), acpv, ecr});
    }
    qint64 lancamento(const QDate& data, int debito, int credito, double valor,
                      int empresa = Empresa, bool encerramento = false) const
    {
        QSqlQuery q = sql("INSERT INTO lancamentos (codempresa, lancamento, dateEntrada, "
                          "codcdebito, codccredito, valor, SS, encerramento, cfop) VALUES (?, ?, "
                          "?, ?, ?, ?, TRUE, ?, '0000') RETURNING codigo",
                          {empresa, data, data, debito, credito, valor, encerramento});
        q.next();
        return q.value(0).toLongLong();
    }

    std::unique_ptr<BancoTeste> banco;

private:
    struct Conta {
        int codigo;
        const char* nome;
        int n[5];
    };
    static constexpr Conta Contas[] = {
        {5, "CAIXA", {1, 1, 1, 1, 1}},    {30, "VENDAS", {3, 1, 1, 1, 1}},
        {40, "CUSTOS", {4, 1, 1, 1, 1}},  {445, "SALDOS", {2, 4, 6, 1, 1}},
        {35, "ANTIGA", {1, 1, 2, 1, 1}},  {374, "NOVA D", {1, 1, 2, 1, 2}},
        {216, "NOVA C", {1, 1, 2, 1, 3}},
    };

    // The chart's tables as far as these tests use them (kept when the schema has them).
    void CriaTabelasDoPlano() const
    {
        sql("CREATE TABLE IF NOT EXISTS planoLPSS (codigo INTEGER, codEmpresa INTEGER, Descricao "
            "TEXT, N1 INTEGER, N2 INTEGER, N3 INTEGER, N4 INTEGER, N5 INTEGER, SS BOOLEAN, LP "
            "BOOLEAN, SSSF BOOLEAN, SSSERV BOOLEAN, LPSF BOOLEAN, LPSERV BOOLEAN, NUso INTEGER)");
        sql("CREATE TABLE IF NOT EXISTS plano (codigo INTEGER, idnivel1 INTEGER, idnivel2 "
            "INTEGER, idnivel3 INTEGER, idnivel4 INTEGER, codempresa INTEGER, descricao TEXT)");
        sql("DELETE FROM planoLPSS WHERE codigo IN (5, 30, 40, 445, 35, 374, 216)");
        sql("DELETE FROM plano WHERE codigo IN (30, 40)");
    }
};

#define INSTANCIA_MOTORES(Classe)                                                                  \
    INSTANTIATE_TEST_SUITE_P(Motores, Classe, ::testing::ValuesIn(MotoresDeTeste()),               \
                             [](const auto& info) { return NomeMotor(info.param).toStdString(); })
