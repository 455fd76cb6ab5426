/*
 * Gives the statements' tests a database of their own and short helpers to fill and query it.
 * SetUp creates the database for the engine passed as test parameter, adds two companies and sets
 * the global program, company and chart flags. The helpers that read or write rows go through
 * db(), so they work only between SetUp and TearDown. lanca inserts a row directly, while posta
 * goes through the program's own saving code; conta and contaLP return account codes that can be
 * handed to either.
 */
#pragma once

#include "core/banco/ExecutaSQL.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "entries/nucleo/Gravacao.h"
#include "statements/impressao/ImpressaoBalanco.h"
#include "statements/modelos/Demonstrativo.h"
#include "statements/nucleo/ProgramaDemonstracoes.h"
#include "tests/apoio/BancoTeste.h"

#include <QDate>
#include <QSqlDatabase>
#include <gtest/gtest.h>
#include <memory>

// Fixtures of the statements' tests: a Tervano company on the shipped chart, entries and the
// shipped accounts the closing posts to.
namespace contas {
// These are the codes entries store in codcdebito and codccredito, not the chart numbers, which
// stand in the trailing comments. The two orders differ: code 348 sits at 4.2.1.1.1, after code
// 379 at 4.1.1.1.7.
constexpr int Caixa = 5;            // 1.1.1.1.1
constexpr int Estoque = 35;         // 1.1.4.1.1
constexpr int Estoque2 = 42;        // 1.1.4.1.2
constexpr int Resultado = 179;      // 2.4.5.1.1
constexpr int JurosAtivos = 308;    // 3.3.1.1.1
constexpr int Descontos = 309;      // 3.3.1.1.2
constexpr int EstoqueInicial = 373; // 4.1.1.1.1
constexpr int Compras = 374;        // 4.1.1.1.2
constexpr int CustoVendas = 378;    // 4.1.1.1.6
constexpr int EstoqueFinal = 379;   // 4.1.1.1.7
constexpr int Salarios = 348;       // 4.2.1.1.1
constexpr int ValeTransporte = 359; // 4.2.1.3.1
constexpr int Aluguel = 380;        // 4.2.2.1.1
constexpr int Provisao = 442;       // 7.1.1.1.1
} // namespace contas

// What sets an entry apart: OpcoesLancamento().encerrada().daEmpresa(502).
struct OpcoesLancamento {
    // lanca compares this text with "SS" and "LP" to set the two flags of the row, so another text
    // would leave both false.
    QString regime = QStringLiteral("SS");
    bool encerramento = false;
    QString filial;
    int empresa = 0; // 0: the test's company

    // Like the other setters it returns the object itself, so calls chain on a temporary. That
    // temporary lives until the end of the full expression, long enough for a call to lanca, but
    // the reference must not be kept.
    OpcoesLancamento& lp()
    {
        regime = QStringLiteral("LP");
        return *this;
    }
    OpcoesLancamento& encerrada()
    {
        encerramento = true;
        return *this;
    }
    OpcoesLancamento& daFilial(const QString& f)
    {
        filial = f;
        return *this;
    }
    OpcoesLancamento& daEmpresa(int e)
    {
        empresa = e;
        return *this;
    }
};

// The company's and signers' texts of the prints' golden pages.
inline AssinaturasBalanco AssinaturasExemplo()
{
    AssinaturasBalanco a;
    a.cnpj = QStringLiteral("12.345.678/0001-95");
    a.representante = QStringLiteral("JOÃO SÓCIO");
    a.cpfRepresentante = QStringLiteral("555.666.777-88");
    a.tratamento = QStringLiteral("Sócio Administrador");
    a.contador = QStringLiteral("MARIA CONTADORA");
    a.cpfContador = QStringLiteral("11122233344");
    a.crc = QStringLiteral("SC-012345/O-6");
    return a;
}

// Income-statement rows as "caption|amount in cents|N when bold".
inline QStringList TextoLinhas(const QVector<LinhaDemonstrativo>& linhas)
{
    // A row without an amount gives an empty middle field, unlike a zero: "CUSTOS||N" against
    // "DESPESAS COM VENDAS|0|" with its indent.
    QStringList t;
    for (const LinhaDemonstrativo& l : linhas)
        t << QStringLiteral("%1|%2|%3")
                 .arg(l.legenda, l.valor ? QString::number(*l.valor) : QString(),
                      l.negrito ? QStringLiteral("N") : QString());
    return t;
}

// Each TEST_P of a derived class runs once per engine, with a new fixture object every time.
class DemonstracoesTeste : public ::testing::TestWithParam<Motor> {
protected:
    static constexpr int Empresa = 501;
    static constexpr int OutraEmpresa = 502;

    void SetUp() override
    {
        DefineProgramaAtual(Programa::Tervano);
        banco = std::make_unique<BancoTeste>(GetParam());
        // Both companies get the same data apart from the code, so only codempresa tells their
        // entries apart.
        for (int e : {Empresa, OutraEmpresa})
            sql("INSERT INTO empresas (codigo_empresa, nome_empresa, inicio_atividade, SS, "
                "email) VALUES (?, 'COMERCIO EXEMPLO LTDA', ?, TRUE, 'a@b.com.br')",
                {e, QDate(2020, 1, 1)});
        // These globals outlive the fixture, so they are set again before each test and a value
        // changed by an earlier one does not carry over.
        CodEmpresaAtual = Empresa;
        NomeEmpresaAtual = QStringLiteral("COMERCIO EXEMPLO LTDA");
        PlanoServicos = false;
        PlanoSemFins = false;
    }
    void TearDown() override { banco.reset(); }

    QSqlDatabase db() const { return banco->db(); }
    const ProgramaDemonstracoes& programa() const { return DemonstracoesTervano(); }

    QSqlQuery sql(const char* texto, const QVariantList& valores = {}) const
    {
        return ExecutaSQL(db(), QString::fromUtf8(texto), valores);
    }
    // It also serves INSERT ... RETURNING, which is how conta and contaLP obtain the code of the
    // row they add.
    QVariant valor(const char* texto, const QVariantList& valores = {}) const
    {
        return ValorSQL(db(), QString::fromUtf8(texto), valores);
    }

    void lanca(const QDate& data, int debito, int credito, double v,
               const OpcoesLancamento& o = {}) const
    {
        // The row skips the checks of GravaLancamento, so a test can place entries in a closed
        // year or mark them as closing entries. codencerramento is not set here, and an empty
        // branch is stored as NULL.
        sql("INSERT INTO lancamentos (codempresa, lancamento, codcdebito, codccredito, valor, "
            "historico, SS, LP, encerramento, codfilial) VALUES (?, ?, ?, ?, ?, 'HIST', ?, ?, ?, "
            "?)",
            {o.empresa ? o.empresa : Empresa, data, debito, credito, v,
             o.regime == QStringLiteral("SS"), o.regime == QStringLiteral("LP"), o.encerramento,
             o.filial.isEmpty() ? QVariant() : QVariant(o.filial)});
    }

    // An entry of the presumed-profit books of the company saved as the entry window saves it.
    void posta(const QDate& data, int debito, int credito, double v) const
    {
        Gravacao g;
        g.lancamento.empresa = Empresa;
        g.lancamento.regime = QStringLiteral("LP");
        g.lancamento.debito = debito;
        g.lancamento.credito = credito;
        g.lancamento.lancamento = data;
        g.lancamento.historico = QStringLiteral("HIST");
        g.lancamento.valor = v;
        g.contasUsadas = {debito, credito};
        GravaLancamento(db(), g);
    }

    // A chart row of a company (or shared with 0), visible in the plain chart; its code.
    int conta(const QList<int>& n, const char* descricao, int empresa) const
    {
        // n must hold five numbers, since each level is read by index: {3, 3, 1, 1, 50} becomes
        // account 3.3.1.1.50.
        return valor(
                   "INSERT INTO planoLPSS (codempresa, N1, N2, N3, N4, N5, Descricao, SS, "
                   "SSSERV, SSSF) VALUES (?, ?, ?, ?, ?, ?, ?, TRUE, TRUE, TRUE) RETURNING Codigo",
                   {empresa, n[0], n[1], n[2], n[3], n[4], QString::fromUtf8(descricao)})
            .toInt();
    }

    // A company account of the presumed-profit charts, seen in all three; its code.
    int contaLP(const QList<int>& n, const char* descricao) const
    {
        return valor("INSERT INTO planoLPSS (codempresa, N1, N2, N3, N4, N5, Descricao, LP, "
                     "LPSERV, LPSF) VALUES (?, ?, ?, ?, ?, ?, ?, TRUE, TRUE, TRUE) RETURNING "
                     "Codigo",
                     {Empresa, n[0], n[1], n[2], n[3], n[4], QString::fromUtf8(descricao)})
            .toInt();
    }

    // The number of rows of a table that meet the condition.
    int linhas(const char* tabela, const char* condicao = "1 = 1") const
    {
        // Table and condition are pasted into the SQL because a table name cannot be bound. The
        // count spans both companies unless the condition names one. The UTF-8 buffer is a
        // temporary that lasts until valor returns.
        return valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
                         .arg(QString::fromUtf8(tabela), QString::fromUtf8(condicao))
                         .toUtf8()
                         .constData())
            .toInt();
    }

    std::unique_ptr<BancoTeste> banco;
};

// Use it once per fixture class, after its tests; the engine's name becomes the suffix of each
// test's name.
#define INSTANCIA_MOTORES(Classe)                                                                  \
    INSTANTIATE_TEST_SUITE_P(Motores, Classe, ::testing::ValuesIn(MotoresDeTeste()),               \
                             [](const auto& info) { return NomeMotor(info.param).toStdString(); })
