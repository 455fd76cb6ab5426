#include "ApoioLancamentos.h"
#include "entries/nucleo/Exclusao.h"
#include "entries/nucleo/Exercicio.h"
#include "entries/nucleo/Reabertura.h"
#include "entries/nucleo/TrocaContas.h"

using namespace Qt::StringLiterals;

namespace {

class Exercicio_ : public LancamentosTeste {};

// none, acpv, ecr, both × cost account or not.
TEST_P(Exercicio_, MatrizDeEncerramentos)
{
    struct Caso {
        bool linha, acpv, ecr;
        int conta;
        SituacaoExercicio esperado;
    };
    const Caso casos[] = {
        {false, false, false, 40, SituacaoExercicio::Aberto},
        {true, false, false, 40, SituacaoExercicio::Aberto},
        {true, false, true, 40, SituacaoExercicio::Aberto},
        {true, true, false, 30, SituacaoExercicio::Aberto},
        {true, true, false, 40, SituacaoExercicio::ContaDeCustos},
        {true, true, true, 30, SituacaoExercicio::Encerrado},
        {true, true, true, 40, SituacaoExercicio::Encerrado},
    };
    for (const Caso& c : casos) {
        sql("DELETE FROM encerramentos");
        if (c.linha)
            encerra(2023, c.acpv, c.ecr);
        const ResultadoExercicio r =
            VerificaExercicio(db(), Empresa, {QDate(2023, 6, 1)}, {5, c.conta});
        EXPECT_EQ(r.situacao, c.esperado) << c.acpv << c.ecr << c.conta;
        EXPECT_TRUE(VerificaExercicio(db(), Empresa, {QDate(2024, 6, 1)}, {c.conta}).aberto());
        EXPECT_TRUE(VerificaExercicio(db(), OutraEmpresa, {QDate(2023, 6, 1)}, {c.conta}).aberto());
    }
}

TEST_P(Exercicio_, TodasAsLinhasDoAnoContamNaoSoAPrimeira)
{
    sql("INSERT INTO encerramentos (codempresa, periodo, acpv, ecr) VALUES (?, ?, FALSE, FALSE)",
        {Empresa, QDate(2023, 6, 30)});
    encerra(2023, true, true);
    EXPECT_EQ(VerificaExercicio(db(), Empresa, {QDate(2023, 1, 5)}, {30}).situacao,
              SituacaoExercicio::Encerrado);
}

TEST_P(Exercicio_, CadaDataTestaSeuAnoEAContaDeCustosEncontradaVolta)
{
    encerra(2024, true, false);
    const ResultadoExercicio r =
        VerificaExercicio(db(), Empresa, {QDate(2023, 12, 28), QDate(2024, 1, 3)}, {30, 40});
    EXPECT_EQ(r.situacao, SituacaoExercicio::ContaDeCustos);
    EXPECT_EQ(r.contaCustos, 40);
}

TEST_P(Exercicio_, LancamentoGuardadoUsaSuaDataEContas)
{
    encerra(2023, true, false);
    const qint64 custos = lancamento(QDate(2023, 5, 5), 40, 5, 10);
    const qint64 vendas = lancamento(QDate(2023, 5, 5), 5, 30, 10);
    EXPECT_EQ(VerificaExercicioLancamento(db(), Empresa, custos).situacao,
              SituacaoExercicio::ContaDeCustos);
    EXPECT_TRUE(VerificaExercicioLancamento(db(), Empresa, vendas).aberto());
    EXPECT_TRUE(VerificaExercicioLancamento(db(), OutraEmpresa, custos).aberto());
}

TEST_P(Exercicio_, PeriodoDaListaSoRecusaComDataDeEncerramentoDentro)
{
    encerra(2023, false, true);
    EXPECT_TRUE(PeriodoComEncerramento(db(), Empresa, QDate(2023, 12, 1), QDate(2024, 1, 31)));
    EXPECT_FALSE(PeriodoComEncerramento(db(), Empresa, QDate(2023, 1, 1), QDate(2023, 11, 30)));
    EXPECT_FALSE(PeriodoComEncerramento(db(), OutraEmpresa, QDate(2023, 1, 1), QDate(2024, 1, 1)));
}

TEST_P(Exercicio_, ReaberturaApagaTodasAsLinhasDoAnoESeusLancamentosDeEncerramento)
{
    encerra(2022, true, true);
    sql("INSERT INTO encerramentos (codempresa, periodo, acpv, ecr) VALUES (?, ?, TRUE, TRUE)",
        {Empresa, QDate(2023, 6, 30)});
    encerra(2023, true, true);
    encerra(2023, true, true, OutraEmpresa);
    lancamento(QDate(2023, 12, 31), 30, 445, 5, Empresa, true);
    lancamento(QDate(2022, 12, 31), 30, 445, 5, Empresa, true);
    lancamento(QDate(2023, 12, 31), 30, 445, 5, Empresa, false);
    lancamento(QDate(2023, 12, 31), 30, 445, 5, OutraEmpresa, true);
    ASSERT_EQ(DatasEncerramento(db(), Empresa).size(), 3);

    ReabreExercicio(db(), Empresa, QDate(2023, 12, 31));
    EXPECT_EQ(DatasEncerramento(db(), Empresa), QList<QDate>{QDate(2022, 12, 31)});
    EXPECT_EQ(conta("lancamentos", "codempresa = ?", {Empresa}), 2);
    EXPECT_EQ(conta("encerramentos", "codempresa = ?", {OutraEmpresa}), 1);

    ReabreTodosExercicios(db(), Empresa);
    EXPECT_EQ(conta("encerramentos", "codempresa = ?", {Empresa}), 0);
    EXPECT_EQ(conta("lancamentos", "codempresa = ? AND encerramento = TRUE", {Empresa}), 0);
    EXPECT_EQ(conta("lancamentos"), 2);
}

TEST_P(Exercicio_, TrocaDeContasRecusaAnoEncerradoETrocaOsDoisLados)
{
    const qint64 a = lancamento(QDate(2023, 5, 5), 35, 35, 10);
    const qint64 outra = lancamento(QDate(2023, 5, 5), 35, 5, 10, OutraEmpresa);
    encerra(2023, true, true);
    EXPECT_EQ(TrocaContas(db(), Empresa).situacao, SituacaoExercicio::Encerrado);
    EXPECT_EQ(valor("SELECT codcdebito FROM lancamentos WHERE codigo = ?", {a}).toInt(), 35);

    sql("DELETE FROM encerramentos");
    EXPECT_TRUE(TrocaContas(db(), Empresa).aberto());
    EXPECT_EQ(
        valor("SELECT codcdebito || '/' || codccredito FROM lancamentos WHERE codigo = ?", {a})
            .toString(),
        u"374/216"_s);
    EXPECT_EQ(valor("SELECT codcdebito FROM lancamentos WHERE codigo = ?", {outra}).toInt(), 35);
}

INSTANCIA_MOTORES(Exercicio_);

} // namespace
