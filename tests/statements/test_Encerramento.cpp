/*
 * Closes and reopens years on a test database and checks what is left in it. A request built by
 * pedido() goes to PlanejaEncerramento, which computes the balances without writing, and the plan
 * then goes to ExecutaEncerramento, which writes it only if it still matches the balances and the
 * year is open; ReabreExercicio undoes it. Balances are integer cents with debits positive, so
 * revenue is negative. The later tests run these steps on two connections at once, where the
 * outcome of a race may vary but each year must end whole.
 */
#include "ApoioDemonstracoes.h"
#include "core/banco/Conexao.h"
#include "core/banco/ErroBanco.h"
#include "entries/nucleo/Exercicio.h"
#include "entries/nucleo/Gravacao.h"
#include "entries/nucleo/Reabertura.h"
#include "statements/encerramento/Encerramentos.h"
#include "statements/encerramento/PlanoEncerramento.h"
#include "statements/nucleo/Saldos.h"
#include "tests/apoio/DoisPCs.h"

#include <atomic>
#include <latch>
#include <thread>

using namespace contas;

namespace {

// Hoje is handed to the closing as the current day, so the tests do not depend on the clock.
const QDate Fim(2024, 12, 31);
const QDate Hoje(2025, 1, 15);

// One chart to close: the label shown when a check fails, the variant and its stock account, which
// has a different code in each chart.
struct Variante {
    const char* nome;
    TipoPlano variante;
    int estoque; // the stock account of the chart
};

class Encerramento : public DemonstracoesTeste {
protected:
    // Opening stock 1.000,00, purchases 8.000,00, closing inventory 1.500,00 (cost 7.500,00);
    // revenue -1.500,00; expenses 800,25 and 123,456.
    void ano(int estoque)
    {
        // Level 50 and 51 accounts belong to the company alone, so the tests know every entry
        // posted to them.
        compras = conta({4, 1, 1, 1, 50}, "COMPRAS TESTE", Empresa);
        receita = conta({3, 3, 1, 1, 50}, "RECEITA TESTE", Empresa);
        despesa = conta({4, 2, 2, 1, 50}, "DESPESA TESTE", Empresa);
        miuda = conta({4, 2, 2, 1, 51}, "DESPESA MIUDA", Empresa);
        lanca(QDate(2023, 6, 1), estoque, Caixa, 1000.00);
        lanca(QDate(2024, 2, 1), compras, Caixa, 8000.00);
        lanca(QDate(2024, 3, 1), Caixa, receita, 1500.00);
        lanca(QDate(2024, 4, 1), despesa, Caixa, 800.25);
        // The third decimal is there for the rounding: 123.456 has to become 12346 cents in the
        // plan and in the entry, or the account would not close to zero.
        lanca(QDate(2024, 5, 1), miuda, Caixa, 123.456);
        sql("INSERT INTO inventario (codempresa, ano, unico, descricao, unidade, quantidade, "
            "valor) VALUES (?, 2024, TRUE, 'Valor final do estoque', '-', 1, 1500)",
            {Empresa});
    }
    // The closing stock is read from inventario at the moment of the call, so ano() must have run
    // before. The opening stock is fixed at the 1.000,00 that ano() posts in 2023.
    PedidoEncerramento pedido(TipoPlano v = TipoPlano::Comum) const
    {
        PedidoEncerramento p;
        p.empresa = Empresa;
        p.programa = &programa();
        p.variante = v;
        p.data = Fim;
        p.dataProposta = Fim;
        p.estoqueInicial = 100000;
        p.estoqueFinal = ValorInventario(db(), Empresa, 2024);
        return p;
    }
    // Covers 2024 only and by default counts closing entries too, which is why a closed result
    // class comes out as zero.
    qint64 saldo(const QList<int>& grupo, FiltroEncerramento f = FiltroEncerramento::Todos) const
    {
        return SaldoGrupoContas(db(), Empresa, programa(), {QDate(2024, 1, 1), Fim, f}, grupo);
    }
    int compras = 0, receita = 0, despesa = 0, miuda = 0;
};

// The closing of every chart variant: the plan shows what the wizard shows, the result
// accounts are zero afterwards and their balances sit in the variant's result account.
TEST_P(Encerramento, EncerraCadaVarianteDoPlano)
{
    const Variante variantes[] = {{"comum", TipoPlano::Comum, Estoque},
                                  {"servicos", TipoPlano::Servicos, 3014},
                                  {"sem fins", TipoPlano::SemFins, 3330}};
    for (const Variante& v : variantes) {
        SCOPED_TRACE(v.nome);
        // The variants share one database within the test, so entries, closings, inventory and the
        // company's own accounts are cleared before ano() adds them again. Only rows of Empresa
        // leave the chart; the shipped accounts stay.
        sql("DELETE FROM lancamentos");
        sql("DELETE FROM encerramentos");
        sql("DELETE FROM inventario");
        sql("DELETE FROM planoLPSS WHERE codempresa = ?", {Empresa});
        ano(v.estoque);
        const ContasFixas fixas = ContasDaVariante(v.variante);
        const PedidoEncerramento p = pedido(v.variante);
        const PlanoEncerramento plano = PlanejaEncerramento(db(), p);
        EXPECT_EQ(linhas("lancamentos", "encerramento = TRUE"), 0) << "planning writes nothing";

        // Indexing the rows by account code keeps the checks independent of the order of the plan.
        // An account missing from it would read as 0 and fail, since each expected balance is
        // non-zero.
        QHash<int, qint64> lista;
        for (const LinhaResultado& l : plano.resultado)
            lista.insert(l.codigo, l.saldo);
        // The cost already joins stock and purchases: 1.000,00 + 8.000,00 - 1.500,00 = 7.500,00.
        EXPECT_EQ(lista.value(fixas.custoVendas), 750000);
        EXPECT_EQ(lista.value(receita), -150000);
        EXPECT_EQ(lista.value(despesa), 80025);
        EXPECT_EQ(lista.value(miuda), 12346) << "the entry carries the amount shown";
        // The sum is 692371 cents. It is positive, so the year ends in a loss of 6.923,71.
        EXPECT_EQ(plano.total(), 750000 - 150000 + 80025 + 12346);

        const ResultadoEncerramento r = ExecutaEncerramento(db(), p, plano, Hoje);
        ASSERT_EQ(r.situacao, SituacaoEncerramento::Encerrado);
        EXPECT_TRUE(ExercicioEncerrado(db(), Empresa, 2024));
        EXPECT_EQ(DataEncerramentoDoAno(db(), Empresa, 2024), Fim);
        for (const QList<int>& classe : {QList<int>{3}, {4}, {5}, {7}})
            EXPECT_EQ(saldo(classe), 0) << classe[0];
        // Without a start date the balance runs from the first entry. The 1.000,00 bought in 2023
        // must have been replaced by the 1.500,00 of the inventory, not added to it.
        EXPECT_EQ(SaldoGrupoContas(db(), Empresa, programa(), {std::nullopt, Fim}, {1, 1, 4}),
                  150000)
            << "the closing inventory is in stock";
        // Debits to the result account count as positive and credits as negative, the same sign as
        // the plan, so the loss has to arrive there as a net debit of the same amount.
        EXPECT_EQ(valor("SELECT ROUND(SUM(CASE WHEN codcdebito = ? THEN valor ELSE -valor END) "
                        "* 100) FROM lancamentos WHERE encerramento = TRUE AND (codcdebito = ? "
                        "OR codccredito = ?)",
                        {fixas.resultado, fixas.resultado, fixas.resultado})
                      .toLongLong(),
                  plano.total());
        EXPECT_EQ(linhas("lancamentos", "encerramento = TRUE AND codencerramento IS NULL"), 0);
        // MIN ignores NULLs, so it proves nothing about unlinked entries; the count before it does
        // that.
        EXPECT_EQ(valor("SELECT MIN(codencerramento) FROM lancamentos WHERE encerramento = TRUE")
                      .toLongLong(),
                  r.codigo);
    }
}

// Reopening removes that closing and the unlinked closing entries of its year, nothing else.
TEST_P(Encerramento, ReaberturaRemoveExatamenteOEncerramento)
{
    ano(Estoque);
    // Three closing entries without a link to a closing: one in the year to be reopened, one in
    // the year before and one of the other company. Only the first may disappear.
    lanca(QDate(2024, 12, 31), receita, Resultado, 1.00, OpcoesLancamento().encerrada());
    lanca(QDate(2023, 12, 31), receita, Resultado, 2.00, OpcoesLancamento().encerrada());
    lanca(QDate(2024, 12, 31), receita, Resultado, 3.00,
          OpcoesLancamento().encerrada().daEmpresa(OutraEmpresa));
    const int antes = linhas("lancamentos");
    const PedidoEncerramento p = pedido();
    ASSERT_EQ(ExecutaEncerramento(db(), p, PlanejaEncerramento(db(), p), Hoje).situacao,
              SituacaoEncerramento::Encerrado);
    ReabreExercicio(db(), Empresa, Fim);
    // antes was counted with the three loose entries in place. The closing's own entries come and
    // go, and the 1,00 of 2024 goes with them, which gives antes - 1 and leaves two closing
    // entries.
    EXPECT_EQ(linhas("lancamentos"), antes - 1);
    EXPECT_EQ(linhas("lancamentos", "encerramento = TRUE"), 2);
    EXPECT_EQ(linhas("encerramentos"), 0);
    EXPECT_FALSE(ExercicioEncerrado(db(), Empresa, 2024));
    EXPECT_EQ(PropoeDataEncerramento(db(), Empresa, programa()), QDate(2023, 12, 31))
        << "with no closing left, the year of the first entry";
}

// A plan that no longer matches the balances, a year closed meanwhile, and a failure half-way
// all leave the database as it was.
TEST_P(Encerramento, NadaGravadoQuandoNaoPode)
{
    ano(Estoque);
    const PedidoEncerramento p = pedido();
    const PlanoEncerramento plano = PlanejaEncerramento(db(), p);
    const int antes = linhas("lancamentos");

    // This moves the expense from 800,25 to 801,25 after the plan was made, so the plan is stale
    // and must be refused. The one additional row counted below is this entry, not a closing
    // entry.
    lanca(QDate(2024, 7, 1), despesa, Caixa, 1.00);
    EXPECT_EQ(ExecutaEncerramento(db(), p, plano, Hoje).situacao, SituacaoEncerramento::Divergente);
    EXPECT_EQ(linhas("lancamentos"), antes + 1);
    EXPECT_EQ(linhas("encerramentos"), 0);

    // The trigger refuses only the entry with this history text and lets the others through, so
    // the failure comes from inside the closing's writes. The two engines need different SQL:
    // SQLite puts the condition and the error in the trigger, PostgreSQL in a function that the
    // trigger calls.
    if (GetParam() == Motor::SQLite)
        sql("CREATE TRIGGER falha BEFORE INSERT ON lancamentos WHEN NEW.historico = "
            "'SALDO DE INVENTÁRIO' BEGIN SELECT RAISE(ABORT, 'falha simulada'); END");
    else {
        sql("CREATE FUNCTION falha() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF "
            "NEW.historico = 'SALDO DE INVENTÁRIO' THEN RAISE EXCEPTION 'falha simulada'; END "
            "IF; RETURN NEW; END $$");
        sql("CREATE TRIGGER falha BEFORE INSERT ON lancamentos FOR EACH ROW EXECUTE FUNCTION "
            "falha()");
    }
    // A new plan is needed because the first one no longer matches. With the stale plan the call
    // would stop at Divergente and never reach the trigger.
    const PlanoEncerramento novo = PlanejaEncerramento(db(), p);
    EXPECT_THROW(ExecutaEncerramento(db(), p, novo, Hoje), ErroBanco);
    // The counts are those from before the attempt, so the rows written ahead of the failing one
    // were rolled back.
    EXPECT_EQ(linhas("lancamentos"), antes + 1);
    EXPECT_EQ(linhas("encerramentos"), 0);
    // PostgreSQL requires the table in DROP TRIGGER, while SQLite does not accept it.
    sql(GetParam() == Motor::SQLite ? "DROP TRIGGER falha" : "DROP TRIGGER falha ON lancamentos");

    // The same plan still fits, because the failed attempt left the balances untouched.
    ASSERT_EQ(ExecutaEncerramento(db(), p, novo, Hoje).situacao, SituacaoEncerramento::Encerrado);
    const int depois = linhas("lancamentos");
    // The balances have changed by now, yet the answer is JaEncerrado and not Divergente: a closed
    // year is reported as such even when the plan is out of date.
    EXPECT_EQ(ExecutaEncerramento(db(), p, novo, Hoje).situacao, SituacaoEncerramento::JaEncerrado);
    EXPECT_EQ(linhas("lancamentos"), depois);
    EXPECT_EQ(linhas("encerramentos"), 1);
}

// Two PCs confirm the same closing at the same moment: one closes the year, the other writes
// nothing.
TEST_P(Encerramento, DoisPCsEncerramAoMesmoTempo)
{
    ano(Estoque);
    const PedidoEncerramento p = pedido();
    const PlanoEncerramento plano = PlanejaEncerramento(db(), p);
    const QString descricao = StringConexao;
    // Each thread waits here until the other has its connection open, so that the time taken to
    // connect does not separate the two closings.
    std::latch largada(2);
    SituacaoEncerramento situacoes[2];
    QString erros[2];
    // Each thread opens its own connection, because Qt allows a connection to be used only in the
    // thread that created it. The side number gives it a distinct name and its own slot in the
    // arrays, so the results need no lock.
    auto pc = [&](int lado) {
        const QString nome = QStringLiteral("pc_%1").arg(lado);
        try {
            QSqlDatabase conexao = AbreConexao(descricao, nome);
            largada.arrive_and_wait();
            situacoes[lado] = ExecutaEncerramento(conexao, p, plano, Hoje).situacao;
        } catch (const std::exception& e) {
            // An exception leaving a std::thread would end the whole process, so its text is kept
            // and checked after both threads are joined.
            erros[lado] = QString::fromUtf8(e.what());
        }
        FechaConexao(nome);
    };
    std::thread a(pc, 0);
    std::thread b(pc, 1);
    a.join();
    b.join();
    ASSERT_TRUE(erros[0].isEmpty() && erros[1].isEmpty())
        << erros[0].toStdString() << erros[1].toStdString();
    EXPECT_NE(situacoes[0], situacoes[1]);
    EXPECT_EQ(linhas("encerramentos"), 1);
    // Nine is the number of closing entries one closing of ano() writes; a second closing getting
    // through would add its own.
    EXPECT_EQ(linhas("lancamentos", "encerramento = TRUE"), 9);
}

// "Não possuo estoques" adds the zero inventory row of the proposed closing year, once: closed
// again after a reopening, the year keeps its one row (two would value the stock by quantity).
TEST_P(Encerramento, SemEstoqueGravaInventarioZeroUmaVez)
{
    ano(Estoque);
    sql("DELETE FROM inventario");
    PedidoEncerramento p = pedido();
    p.estoqueFinal = 0;
    p.semEstoque = true;
    // The first pass finds no inventory row and plans one. The reopening leaves that row in place,
    // so the second pass must plan none, and the total stays at one.
    for (int vez = 0; vez < 2; ++vez) {
        const PlanoEncerramento plano = PlanejaEncerramento(db(), p);
        EXPECT_EQ(plano.linhaInventarioZero, vez == 0);
        ASSERT_EQ(ExecutaEncerramento(db(), p, plano, Hoje).situacao,
                  SituacaoEncerramento::Encerrado);
        EXPECT_EQ(
            linhas("inventario", "ano = 2024 AND unico = TRUE AND valor = 0 AND quantidade = 1"),
            1);
        EXPECT_EQ(linhas("inventario"), 1);
        EXPECT_EQ(ValorInventario(db(), Empresa, 2024), 0);
        ReabreExercicio(db(), Empresa, p.data);
    }
}

// With no closing recorded the proposal is the end of the year of the first entry, and invalid
// while there is none. The LP entry does not count for the program's modality; the same entry
// under SS does.
TEST_P(Encerramento, DataProposta)
{
    EXPECT_FALSE(PropoeDataEncerramento(db(), Empresa, programa()).isValid());
    lanca(QDate(2019, 3, 12), Caixa, JurosAtivos, 1.00, OpcoesLancamento().lp());
    EXPECT_FALSE(ExistemLancamentosModalidade(db(), Empresa, programa()));
    lanca(QDate(2019, 3, 12), Caixa, JurosAtivos, 1.00);
    EXPECT_EQ(PropoeDataEncerramento(db(), Empresa, programa()), QDate(2019, 12, 31));
    // The last closing decides once there is one. After 31/12/2022 comes the end of 2023; a
    // closing in the middle of 2007 leads to the end of that same year, whereas one in August 2020
    // leads to the end of 2021.
    for (const auto& [ultimo, proposta] : {std::pair{QDate(2007, 6, 30), QDate(2007, 12, 31)},
                                           std::pair{QDate(2022, 12, 31), QDate(2023, 12, 31)},
                                           std::pair{QDate(2020, 8, 15), QDate(2021, 12, 31)}}) {
        // The previous case's closing is removed so that a later date from it cannot influence the
        // next one.
        sql("DELETE FROM encerramentos");
        sql("INSERT INTO encerramentos (codempresa, periodo, acpv, ecr) VALUES (?, ?, TRUE, "
            "TRUE)",
            {Empresa, ultimo});
        EXPECT_EQ(PropoeDataEncerramento(db(), Empresa, programa()), proposta);
    }
}

// PC A closes years while PC B posts entries dated in the year being closed, as the entry window
// does (the closed-year check, then the save). Every closed year ends with its result accounts at
// zero, and every entry refused after the closing says why.
TEST_P(Encerramento, DoisPCsEncerramentoELancamentosAoMesmoTempo)
{
    const int receita = conta({3, 3, 1, 1, 50}, "RECEITA TESTE", Empresa);
    // Each round has its own year, from 2001 to 2012, and in it PC B tries 20 entries of 1,00.
    constexpr int Rodadas = 12;
    constexpr int Lancamentos = 20;
    const auto pedidoDoAno = [this](int ano) {
        PedidoEncerramento p;
        p.empresa = Empresa;
        p.programa = &programa();
        p.data = QDate(ano, 12, 31);
        p.dataProposta = p.data;
        return p;
    };
    // Each year starts with revenue of its own, so every closing has something to close.
    for (int r = 0; r < Rodadas; ++r)
        lanca(QDate(2001 + r, 1, 2), Caixa, receita, 10.00);
    // PC B's refusals are collected under the lock and compared on the main thread once the rounds
    // are over.
    QStringList recusas;
    std::mutex guarda;
    const QStringList erros =
        EmThreadsAoMesmoTempo(*banco, 2, Rodadas, [&](QSqlDatabase conexao, int pc, int rodada) {
            const int ano = 2001 + rodada;
            if (pc == 0) {
                const PedidoEncerramento p = pedidoDoAno(ano);
                // A plan the entries changed meanwhile is planned again, as the user would.
                for (int vez = 0; vez < 50; ++vez)
                    if (ExecutaEncerramento(conexao, p, PlanejaEncerramento(conexao, p), Hoje)
                            .situacao == SituacaoEncerramento::Encerrado)
                        return;
                // Only a change of balances makes a plan stale, and PC B can add at most 20
                // entries to the year, so 50 attempts are enough. Running out of them is raised as
                // an error, which the check on erros reports.
                throw ErroBanco(QStringLiteral("ano %1 não encerrado").arg(ano));
            }
            for (int i = 0; i < Lancamentos; ++i) {
                const QDate data(ano, 6, 1 + i);
                // The check and the save are separate steps, so the year may be closed between
                // them. A refusal can therefore come from either place: here as a result, or below
                // as an exception from GravaLancamento.
                ResultadoExercicio r = VerificaExercicio(conexao, Empresa, {data}, {Caixa});
                if (r.aberto()) {
                    Gravacao g;
                    g.lancamento.empresa = Empresa;
                    g.lancamento.regime = QStringLiteral("SS");
                    g.lancamento.debito = Caixa;
                    g.lancamento.credito = receita;
                    g.lancamento.lancamento = data;
                    g.lancamento.valor = 1.00;
                    try {
                        GravaLancamento(conexao, g);
                        continue;
                    } catch (const ErroExercicioEncerrado& e) {
                        // The exception carries the same kind of result as the check, so both
                        // refusals end in the same message.
                        r = e.resultado();
                    }
                }
                const std::lock_guard trava(guarda);
                recusas << MensagemExercicio(r);
            }
        });
    ASSERT_EQ(erros, QStringList());
    // An entry saved after its year was closed would leave class 3 at -100 cents instead of zero.
    for (int r = 0; r < Rodadas; ++r) {
        const int ano = 2001 + r;
        SCOPED_TRACE(ano);
        EXPECT_TRUE(ExercicioEncerrado(db(), Empresa, ano));
        for (const QList<int>& classe : {QList<int>{3}, {4}, {5}, {7}})
            EXPECT_EQ(SaldoGrupoContas(db(), Empresa, programa(),
                                       {QDate(ano, 1, 1), QDate(ano, 12, 31)}, classe),
                      0)
                << "class " << classe[0];
    }
    // Timing decides how many entries are refused, so the number is not checked, only that each
    // refusal gives the closed-year message.
    for (const QString& m : recusas)
        EXPECT_EQ(m, MensagemExercicio({SituacaoExercicio::Encerrado, 0}));
}

// PC A closes a year while PC B reopens it, again and again, until A's closing is done. Each
// year ends whole: closed with its closing row and entries and its result accounts at zero, or
// open with no closing entry left.
TEST_P(Encerramento, DoisPCsEncerramEReabremAoMesmoTempo)
{
    const int receita = conta({3, 3, 1, 1, 50}, "RECEITA TESTE", Empresa);
    const int despesa = conta({4, 2, 2, 1, 50}, "DESPESA TESTE", Empresa);
    constexpr int Rodadas = 10;
    // Every year gets 3.600,00 of revenue and 360,00 of expense spread over eight months, so both
    // accounts have a balance to close.
    for (int r = 0; r < Rodadas; ++r)
        for (int mes = 1; mes <= 8; ++mes) {
            lanca(QDate(2001 + r, mes, 2), Caixa, receita, 100.00 * mes);
            lanca(QDate(2001 + r, mes, 3), despesa, Caixa, 10.00 * mes);
        }
    // Counts the years PC A is done with and tells PC B when to stop. It is atomic because both
    // threads use it without a lock.
    std::atomic<int> encerrados = 0;
    const QStringList erros =
        EmThreadsAoMesmoTempo(*banco, 2, Rodadas, [&](QSqlDatabase conexao, int pc, int rodada) {
            PedidoEncerramento p;
            p.empresa = Empresa;
            p.programa = &programa();
            p.data = QDate(2001 + rodada, 12, 31);
            p.dataProposta = p.data;
            if (pc == 0) {
                // Only a stale plan is tried again. A closing, or the news that the year is
                // already closed, ends the attempts.
                for (int vez = 0; vez < 50; ++vez)
                    if (ExecutaEncerramento(conexao, p, PlanejaEncerramento(conexao, p), Hoje)
                            .situacao != SituacaoEncerramento::Divergente)
                        break;
                ++encerrados;
                return;
            }
            // In round 0 the loop runs while the counter is 0 and ends once PC A raises it to 1. A
            // reopening may still land after the last closing, so the year can end open; the limit
            // of 30 bounds the loop.
            for (int vez = 0; vez < 30 && encerrados <= rodada; ++vez)
                ReabreExercicio(conexao, Empresa, p.data);
        });
    ASSERT_EQ(erros, QStringList());
    for (int r = 0; r < Rodadas; ++r) {
        const int ano = 2001 + r;
        SCOPED_TRACE(ano);
        // The same three values are bound to both counts, so closing rows and closing entries are
        // compared over the same year.
        const QVariantList periodo{Empresa, QDate(ano, 1, 1), QDate(ano, 12, 31)};
        const int linhasEncerramento =
            valor("SELECT COUNT(*) FROM encerramentos WHERE codempresa = ? AND periodo >= ? AND "
                  "periodo <= ?",
                  periodo)
                .toInt();
        const int lancamentosEncerramento =
            valor("SELECT COUNT(*) FROM lancamentos WHERE codempresa = ? AND encerramento = TRUE "
                  "AND lancamento >= ? AND lancamento <= ?",
                  periodo)
                .toInt();
        EXPECT_LE(linhasEncerramento, 1);
        if (linhasEncerramento == 0) {
            EXPECT_EQ(lancamentosEncerramento, 0) << "closing entries left in an open year";
            continue;
        }
        // One entry for the revenue account and one for the expense account; no stock is involved
        // in this request. More than two would mean that entries of an undone closing had
        // survived.
        EXPECT_EQ(lancamentosEncerramento, 2);
        for (const QList<int>& classe : {QList<int>{3}, {4}})
            EXPECT_EQ(SaldoGrupoContas(db(), Empresa, programa(),
                                       {QDate(ano, 1, 1), QDate(ano, 12, 31)}, classe),
                      0)
                << "class " << classe[0];
    }
    // Looks across all years for closing entries that point to a closing no longer there. An entry
    // with a NULL link is not caught by NOT IN, but the counts per year above include it.
    EXPECT_EQ(linhas("lancamentos", "encerramento = TRUE AND codencerramento NOT IN (SELECT "
                                    "codigo FROM encerramentos)"),
              0);
}

INSTANCIA_MOTORES(Encerramento);

} // namespace
