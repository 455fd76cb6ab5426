#pragma once

#include "core/banco/ExecutaSQL.h"
#include "core/programa/EstadoPrograma.h"
#include "entries/nucleo/Gravacao.h"
#include "tests/apoio/BancoTeste.h"
#include "tests/apoio/FormularioTeste.h"

#include <QDate>
#include <QSqlDatabase>
#include <gtest/gtest.h>
#include <memory>

// Fixtures of the entry tests: two companies and a few chart accounts (5 cash, 30 sales, 40 costs
// in the cost group 4.1.1 of the legacy chart, 445 the opening-balances counter-account, 35, 374
// and 216 of the swap tool); the first company becomes the current one.
constexpr int EmpresaTeste = 77;
constexpr int OutraEmpresaTeste = 78;

inline void PreparaEmpresaEContas(QSqlDatabase db)
{
    struct Conta {
        int codigo;
        const char* nome;
        int n[5];
    };
    const Conta contas[] = {
        {5, "CAIXA", {1, 1, 1, 1, 1}},    {30, "VENDAS", {3, 1, 1, 1, 1}},
        {40, "CUSTOS", {4, 1, 1, 1, 1}},  {445, "SALDOS", {2, 4, 6, 1, 1}},
        {35, "ANTIGA", {1, 1, 2, 1, 1}},  {374, "NOVA D", {1, 1, 2, 1, 2}},
        {216, "NOVA C", {1, 1, 2, 1, 3}},
    };
    const auto sql = [db](const char* texto, const QVariantList& valores = {}) {
        ExecutaSQL(db, QString::fromUtf8(texto), valores);
    };
    for (const Conta& c : contas) {
        sql("DELETE FROM planoLPSS WHERE codigo = ?", {c.codigo});
        sql("INSERT INTO planoLPSS (codigo, codEmpresa, Descricao, N1, N2, N3, N4, N5, SS, NUso) "
            "VALUES (?, 0, ?, ?, ?, ?, ?, ?, TRUE, 0)",
            {c.codigo, QString::fromUtf8(c.nome), c.n[0], c.n[1], c.n[2], c.n[3], c.n[4]});
    }
    sql("DELETE FROM plano WHERE codigo IN (30, 40) OR (idnivel1 = 4 AND idnivel2 = 1 AND "
        "idnivel3 = 1)");
    sql("INSERT INTO plano (codigo, idnivel1, idnivel2, idnivel3) VALUES (40, 4, 1, 1)");
    sql("INSERT INTO plano (codigo, idnivel1, idnivel2, idnivel3) VALUES (30, 3, 1, 1)");
    for (int e : {EmpresaTeste, OutraEmpresaTeste})
        // IPI payers: their books credit the IPI of their purchases.
        sql("INSERT INTO empresas (codigo_empresa, nome_empresa, inicio_atividade, SS, ipi) "
            "VALUES (?, 'EMPRESA', ?, TRUE, TRUE)",
            {e, QDate(2020, 1, 1)});
    CodEmpresaAtual = EmpresaTeste;
}

// A sale of the company on 10/03/2024 (cash 5 against sales 30, 100,00) with its note, in the
// accounts above.
inline Gravacao VendaComNota(int empresa, int debito = 5, int credito = 30)
{
    Gravacao g;
    g.lancamento.empresa = empresa;
    g.lancamento.regime = QStringLiteral("SS");
    g.lancamento.debito = debito;
    g.lancamento.credito = credito;
    g.lancamento.lancamento = QDate(2024, 3, 10);
    g.lancamento.historico = QStringLiteral("VENDA");
    g.lancamento.valor = 100;
    g.lancamento.noDoc = QStringLiteral("123");
    g.lancamento.situacaoNota = QStringLiteral("00");
    g.lancamento.cfop = QStringLiteral("5102");
    g.lancamento.tipo = QStringLiteral("CLIE");
    g.contasUsadas = {credito};
    DadosNota n;
    n.emitente = QStringLiteral("9");
    n.destinatario = QStringLiteral("12");
    n.cdPessoa = QStringLiteral("9");
    n.indicadorES = QStringLiteral("S");
    n.dtEmissao = QDate(2024, 3, 10);
    n.dtEntrada = QDate(2024, 3, 12);
    n.especie = QStringLiteral("551");
    g.nota = n;
    return g;
}

// The same on a fresh database of each engine.
class LancamentosTeste : public ::testing::TestWithParam<Motor> {
protected:
    static constexpr int Empresa = EmpresaTeste;
    static constexpr int OutraEmpresa = OutraEmpresaTeste;

    void SetUp() override
    {
        banco = std::make_unique<BancoTeste>(motorDoBanco());
        PreparaEmpresaEContas(db());
    }
    void TearDown() override { banco.reset(); }

    // The engine of the test's database: the test's parameter, unless a test that compares the
    // engines chooses it.
    virtual Motor motorDoBanco() const { return GetParam(); }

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
};

#define INSTANCIA_MOTORES(Classe)                                                                  \
    INSTANTIATE_TEST_SUITE_P(Motores, Classe, ::testing::ValuesIn(MotoresDeTeste()),               \
                             [](const auto& info) { return NomeMotor(info.param).toStdString(); })
