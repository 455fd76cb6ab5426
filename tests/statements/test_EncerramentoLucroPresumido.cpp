#include "ApoioDemonstracoes.h"
#include "ApoioJanelas.h"
#include "core/interface/Mensagens.h"
#include "entries/nucleo/Reabertura.h"
#include "statements/JanelasDemonstracoes.h"
#include "statements/JanelasMutacoesFluxo.h"
#include "statements/encerramento/Encerramentos.h"
#include "statements/encerramento/PlanoEncerramento.h"
#include "statements/janelas/frmACPV.h"
#include "statements/janelas/frmECR.h"
#include "statements/janelas/frmResultados.h"
#include "statements/modelos/Demonstrativo.h"
#include "statements/mutacoes/MutacoesPatrimonio.h"
#include "statements/mutacoes/frmDMPL.h"
#include "statements/nucleo/Saldos.h"
#include "tests/apoio/DoisPCs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

using namespace contas;
using namespace Qt::StringLiterals;

// The year-end closing of the presumed-profit programs: their LP books and chart flags on the
// shared closing plan and windows.

namespace {

const QDate Fim(2024, 12, 31);
const QDate Hoje(2025, 1, 15);

class EncerramentoLucroPresumido : public DemonstracoesTeste {
protected:
    const OpcoesLancamento LP = OpcoesLancamento().lp();

    void SetUp() override
    {
        DemonstracoesTeste::SetUp();
        DefineProgramaAtual(Programa::Brevant);
        RegistraJanelasDemonstracoes();
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        QTest::qWait(10);
        DemonstracoesTeste::TearDown();
    }

    // Revenue of 1.000,00 and expenses of 400,00 in 2024 in the LP books; an older entry of
    // Tervano's books, which the closing must not see.
    void receitaEDespesa()
    {
        receita = contaLP({3, 3, 1, 1, 90}, "RECEITA TESTE");
        despesa = contaLP({4, 2, 2, 1, 90}, "DESPESA TESTE");
        lanca(QDate(2024, 3, 1), Caixa, receita, 1000.00, LP);
        lanca(QDate(2024, 4, 1), despesa, Caixa, 400.00, LP);
        lanca(QDate(2022, 5, 1), Caixa, JurosAtivos, 50.00);
    }
    qint64 saldoAno(const QList<int>& grupo) const
    {
        return SaldoGrupoContas(db(), Empresa, DemonstracoesBrevant(), {QDate(2024, 1, 1), Fim},
                                grupo);
    }
    PedidoEncerramento pedido(const ProgramaDemonstracoes& programa,
                              TipoPlano variante = TipoPlano::Comum) const
    {
        PedidoEncerramento p;
        p.empresa = Empresa;
        p.programa = &programa;
        p.variante = variante;
        p.data = p.dataProposta = Fim;
        return p;
    }
    // Makes every insert into the table fail, as a broken disk or a lost server would.
    void falhaAoInserir(const char* tabela) const
    {
        const QString t = QString::fromUtf8(tabela);
        if (GetParam() == Motor::SQLite) {
            ExecutaSQL(db(), u"CREATE TRIGGER falha BEFORE INSERT ON "_s + t +
                                 u" BEGIN SELECT RAISE(ABORT, 'falha simulada'); END"_s);
            return;
        }
        sql("CREATE FUNCTION falha() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE "
            "EXCEPTION 'falha simulada'; END $$");
        ExecutaSQL(db(), u"CREATE TRIGGER falha BEFORE INSERT ON "_s + t +
                             u" FOR EACH ROW EXECUTE FUNCTION falha()"_s);
    }
    void semFalha(const char* tabela) const
    {
        if (GetParam() == Motor::SQLite)
            sql("DROP TRIGGER falha");
        else
            ExecutaSQL(db(), u"DROP TRIGGER falha ON "_s + QString::fromUtf8(tabela));
    }
    // The closing through its two windows, as the user opens them: question 1 answered, then the
    // stored inventory (or "Não possuo estoques"); the second step's window, not yet confirmed.
    QPointer<frmECR> registra(bool comInventario = false) const
    {
        QList<QWidget*> abertas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                abertas << w;
        QPointer<frmACPV> acpv = abre<frmACPV>(u"frmACPV"_s);
        if (!acpv)
            return nullptr;
        acpv->opt1Sim->setChecked(true);
        (comInventario ? acpv->opt2Sim : acpv->opt2SemEstoque)->setChecked(true);
        acpv->cmdRegistrar_Click();
        const auto nova = [&abertas]() -> frmECR* {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* ecr = qobject_cast<frmECR*>(w);
                    ecr && ecr->isVisible() && !abertas.contains(w))
                    return ecr;
            return nullptr;
        };
        static_cast<void>(QTest::qWaitFor([&] { return nova() != nullptr; }, 10000));
        return nova();
    }

    int receita = 0, despesa = 0;
    RoteiroMensagens mensagens;
};

// Both presumed-profit programs on the three charts: each stock and cost account moves by the
// sign of its balance, the result accounts end at zero in the LP books, and every entry is an
// LP closing entry linked to its closing row.
TEST_P(EncerramentoLucroPresumido, EncerraCadaVarianteDoPlano)
{
    const int estoque = contaLP({1, 1, 4, 1, 90}, "ESTOQUE A");
    const int estoqueCredor = contaLP({1, 1, 4, 1, 91}, "ESTOQUE D'ÁGUA");
    const int compras = contaLP({4, 1, 1, 1, 90}, "COMPRAS TESTE");
    const int devolucoes = contaLP({4, 1, 1, 1, 91}, "DEVOLUÇÕES TESTE");
    const int vendas = contaLP({3, 1, 1, 1, 90}, "VENDAS TESTE");
    const int despesas = contaLP({4, 2, 2, 1, 90}, "DESPESA TESTE");
    lanca(QDate(2023, 6, 1), estoque, Caixa, 1000.00, LP);
    lanca(QDate(2023, 7, 1), Caixa, estoqueCredor, 200.00, LP);
    lanca(QDate(2024, 2, 1), compras, Caixa, 8000.00, LP);
    lanca(QDate(2024, 3, 1), Caixa, devolucoes, 300.00, LP);
    lanca(QDate(2024, 4, 1), Caixa, vendas, 10000.00, LP);
    lanca(QDate(2024, 4, 2), Caixa, vendas, 999.00); // Tervano's books
    lanca(QDate(2024, 5, 1), despesas, Caixa, 400.00, LP);
    sql("INSERT INTO inventario (codempresa, ano, unico, descricao, unidade, quantidade, valor) "
        "VALUES (?, 2024, TRUE, 'Valor final do estoque', '-', 1, 500)",
        {Empresa});
    const auto descricao = [&](int conta) {
        return u"SALDO DA CONTA: "_s +
               valor("SELECT Descricao FROM planoLPSS WHERE Codigo = ?", {conta}).toString();
    };
    const auto texto = [](const LancamentoEncerramento& l) {
        return u"%1>%2 %3 %4"_s.arg(l.debito).arg(l.credito).arg(l.valor).arg(l.historico);
    };

    const struct {
        const char* nome;
        TipoPlano variante;
    } variantes[] = {{"comum", TipoPlano::Comum},
                     {"servicos", TipoPlano::Servicos},
                     {"sem fins", TipoPlano::SemFins}};
    for (const ProgramaDemonstracoes* programa : {&DemonstracoesBrevant(), &DemonstracoesOrlumo()})
        for (const auto& v : variantes) {
            SCOPED_TRACE(programa == &DemonstracoesBrevant() ? "Brevant" : "Orlumo");
            SCOPED_TRACE(v.nome);
            const ContasFixas f = ContasDaVariante(v.variante);
            PedidoEncerramento p = pedido(*programa, v.variante);
            p.estoqueInicial = 80000;
            p.estoqueFinal = ValorInventario(db(), Empresa, 2024);
            const PlanoEncerramento plano = PlanejaEncerramento(db(), p);
            QStringList lancamentos;
            for (const LancamentoEncerramento& l : plano.inventario)
                lancamentos << texto(l);
            lancamentos.sort();
            QStringList esperados{
                texto({f.estoqueInicial, estoque, 100000, u"SALDO DA CONTA: ESTOQUE A"_s}),
                texto(
                    {estoqueCredor, f.estoqueInicial, 20000, u"SALDO DA CONTA: ESTOQUE D'ÁGUA"_s}),
                texto({f.estoque, f.estoqueFinal, 50000, u"SALDO DE INVENTÁRIO"_s}),
                texto({f.custoVendas, f.estoqueInicial, 80000, descricao(f.estoqueInicial)}),
                texto({f.estoqueFinal, f.custoVendas, 50000, descricao(f.estoqueFinal)}),
                texto({f.custoVendas, compras, 800000, u"SALDO DA CONTA: COMPRAS TESTE"_s}),
                texto({devolucoes, f.custoVendas, 30000, u"SALDO DA CONTA: DEVOLUÇÕES TESTE"_s})};
            esperados.sort();
            EXPECT_EQ(lancamentos, esperados);

            QHash<int, qint64> lista;
            for (const LinhaResultado& l : plano.resultado)
                lista.insert(l.codigo, l.saldo);
            EXPECT_EQ(lista, (QHash<int, qint64>{
                                 {f.custoVendas, 800000}, {vendas, -1000000}, {despesas, 40000}}));
            EXPECT_EQ(plano.total(), -160000);

            const ResultadoEncerramento r = ExecutaEncerramento(db(), p, plano, Hoje);
            ASSERT_EQ(r.situacao, SituacaoEncerramento::Encerrado);
            for (const QList<int>& classe : {QList<int>{3}, {4}, {5}, {7}})
                EXPECT_EQ(saldoAno(classe), 0) << classe[0];
            EXPECT_EQ(saldoAno({2, 4, 5, 1, 1}), -160000) << "the result in the result account";
            EXPECT_EQ(linhas("lancamentos", "encerramento = TRUE"), 10);
            EXPECT_EQ(valor("SELECT COUNT(*) FROM lancamentos WHERE encerramento = TRUE AND "
                            "LP = TRUE AND NOT (SS = TRUE) AND cfop = '0000' AND "
                            "codencerramento = ? AND lancamento = ?",
                            {r.codigo, Fim})
                          .toInt(),
                      10);
            ReabreExercicio(db(), Empresa, Fim);
        }
}

// The year's result is one figure in the closing, the income statement and the DMPL, on the
// plain, the services and the non-profit chart: sales of 2.000,00 and purchases of 1.000,00
// posted through the entry save, a stored closing stock of 1.500,00 and the year closed through
// the two closing windows make a negative cost of 500,00 (0 + 1.000,00 - 1.500,00, the cost
// account debited against the result account) and a result of 2.000,00 + 500,00 = 2.500,00,
// read where the statement windows show it.
TEST_P(EncerramentoLucroPresumido, CustoNegativoIgualNoEncerramentoNoDemonstrativoENaDMPL)
{
    RegistraJanelasMutacoesFluxo();
    const int vendas = contaLP({3, 1, 1, 1, 90}, "VENDAS TESTE");
    const int compras = contaLP({4, 1, 1, 1, 90}, "COMPRAS TESTE");
    posta(QDate(2024, 2, 1), Caixa, vendas, 2000.00);
    posta(QDate(2024, 3, 1), compras, Caixa, 1000.00);
    sql("INSERT INTO inventario (codempresa, ano, unico, descricao, unidade, quantidade, valor) "
        "VALUES (?, 2024, TRUE, 'Valor final do estoque', '-', 1, 1500)",
        {Empresa});
    const struct {
        TipoPlano variante;
        bool servicos, semFins;
        QString lucro;
    } casos[] = {{TipoPlano::Comum, false, false, u"LUCRO LÍQUIDO"_s},
                 {TipoPlano::Servicos, true, false, u"LUCRO LÍQUIDO"_s},
                 {TipoPlano::SemFins, false, true, u"SUPERÁVIT LÍQUIDO"_s}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.servicos ? "servicos" : c.semFins ? "sem fins" : "comum");
        PlanoServicos = c.servicos;
        PlanoSemFins = c.semFins;
        QPointer<frmECR> ecr = registra(true);
        ASSERT_TRUE(ecr);
        ecr->cmdConcordo->click();
        ASSERT_TRUE(EsperaFechar(ecr));
        ASSERT_TRUE(ExercicioEncerrado(db(), Empresa, 2024));
        const ContasFixas f = ContasDaVariante(c.variante);
        EXPECT_EQ(
            linhas("lancamentos", u"encerramento = TRUE AND valor = 500 AND codcdebito = %1 AND "
                                  "codccredito = %2"_s.arg(f.custoVendas)
                                      .arg(f.resultado)
                                      .toUtf8()
                                      .constData()),
            1);

        // The income statement window: the cost row shows the negative cost as 500,00 and the
        // result row 2.500,00.
        QPointer<frmResultados> dre = abre<frmResultados>(u"frmResultados"_s);
        ASSERT_TRUE(dre);
        ASSERT_EQ(dre->cboAno->currentText(), u"2024"_s);
        QString custo, lucro;
        for (int i = 0; i < dre->lvwTabela->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* l = dre->lvwTabela->topLevelItem(i);
            if (l->text(0).startsWith(u"   CUSTO D"_s))
                custo = l->text(1);
            if (l->text(0) == c.lucro)
                lucro = l->text(1);
        }
        EXPECT_EQ(custo, u"500,00"_s);
        EXPECT_EQ(lucro, u"2.500,00"_s);
        dre->close();

        // The DMPL window: the year's result and the closing balance of retained results.
        QPointer<frmDMPL> dmpl = abre<frmDMPL>(u"frmDMPL"_s);
        ASSERT_TRUE(dmpl);
        ASSERT_EQ(dmpl->cboAno->currentText(), u"2024"_s);
        const QTreeWidget* atual = dmpl->lvwAtual;
        const QTreeWidgetItem* resultado = nullptr;
        for (int i = 0; i < atual->topLevelItemCount(); ++i)
            if (atual->topLevelItem(i)->text(0) == u"   Lucro/Prejuízo do Exercício:"_s)
                resultado = atual->topLevelItem(i);
        ASSERT_TRUE(resultado);
        EXPECT_EQ(resultado->text(5), u"2.500,00"_s);
        EXPECT_EQ(resultado->text(6), u"2.500,00"_s);
        const QTreeWidgetItem* saldo = atual->topLevelItem(atual->topLevelItemCount() - 1);
        EXPECT_EQ(saldo->text(0), u"Saldo em 31/12/2024"_s);
        EXPECT_EQ(saldo->text(5), u"2.500,00"_s);
        EXPECT_EQ(saldo->text(6), u"2.500,00"_s);
        dmpl->close();
        QTest::qWait(10);
        ReabreExercicio(db(), Empresa, Fim);
    }
}

// "Não possuo estoques" adds the zero inventory row of the closing year with the closing, and
// once: closed again after a reopening, the year keeps its one row.
TEST_P(EncerramentoLucroPresumido, SemEstoqueGravaOInventarioZeroUmaVez)
{
    receitaEDespesa();
    PedidoEncerramento p = pedido(DemonstracoesBrevant());
    p.semEstoque = true;
    for (int vez = 0; vez < 2; ++vez) {
        const PlanoEncerramento plano = PlanejaEncerramento(db(), p);
        EXPECT_EQ(plano.linhaInventarioZero, vez == 0);
        ASSERT_EQ(ExecutaEncerramento(db(), p, plano, Hoje).situacao,
                  SituacaoEncerramento::Encerrado);
        EXPECT_EQ(linhas("inventario", "ano = 2024 AND unico = TRUE AND valor = 0 AND "
                                       "quantidade = 1 AND descricao = 'Valor final do estoque'"),
                  1);
        EXPECT_EQ(linhas("inventario"), 1);
        ReabreExercicio(db(), Empresa, Fim);
    }
}

// Two PCs confirm the same closing at the same moment: one closing is written.
TEST_P(EncerramentoLucroPresumido, DoisPCsEncerramOMesmoAno)
{
    receitaEDespesa();
    PedidoEncerramento p = pedido(DemonstracoesBrevant());
    p.semEstoque = true;
    const PlanoEncerramento plano = PlanejaEncerramento(db(), p);
    SituacaoEncerramento situacoes[2];
    const QStringList erros = EmThreadsAoMesmoTempo(*banco, 2, 1, [&](QSqlDatabase c, int pc, int) {
        situacoes[pc] = ExecutaEncerramento(c, p, plano, Hoje).situacao;
    });
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    EXPECT_NE(situacoes[0], situacoes[1]);
    for (SituacaoEncerramento s : situacoes)
        EXPECT_TRUE(s == SituacaoEncerramento::Encerrado || s == SituacaoEncerramento::JaEncerrado);
    EXPECT_EQ(linhas("encerramentos"), 1);
    EXPECT_EQ(linhas("lancamentos", "encerramento = TRUE"), 2);
    EXPECT_EQ(linhas("inventario"), 1);
}

// A Brevant user closes 2024 through the two windows: the list and result of the LP books, the
// closing written and linked, a second closing of the year refused, and the reopening taking
// back exactly that closing.
TEST_P(EncerramentoLucroPresumido, EncerraPelasJanelasNoBrevant)
{
    receitaEDespesa();
    lanca(Fim, receita, Resultado, 3.00, OpcoesLancamento(LP).encerrada().daEmpresa(OutraEmpresa));
    const int antes = linhas("lancamentos");

    QPointer<frmACPV> acpv = abre<frmACPV>(u"frmACPV"_s);
    ASSERT_TRUE(acpv);
    EXPECT_EQ(acpv->lblDataEncerramento->text(), u"31/12/2024"_s) << "the first LP entry's year";
    EXPECT_EQ(acpv->lblCPVV->text(), u"0,00 "_s);
    EXPECT_TRUE(acpv->opt1Sim->isChecked()) << "question 1 opens answered";
    acpv->close();

    QPointer<frmECR> ecr = registra();
    ASSERT_TRUE(ecr);
    QPointer<frmECR> outro = registra(); // the same year, planned again before either confirms
    ASSERT_TRUE(outro && outro != ecr);
    EXPECT_EQ(linhas("lancamentos"), antes) << "registering writes nothing";
    EXPECT_EQ(linhas("inventario"), 0);
    ASSERT_EQ(ecr->lvwDemonstrativo->topLevelItemCount(), 2);
    EXPECT_EQ(ecr->lvwDemonstrativo->topLevelItem(0)->text(3), u"-1.000,00"_s);
    EXPECT_EQ(ecr->lvwDemonstrativo->topLevelItem(1)->text(3), u"400,00"_s);
    EXPECT_EQ(ecr->txtResultado->text(), u"-600,00"_s);

    ecr->cmdConcordo->click();
    EXPECT_TRUE(EsperaFechar(ecr));
    EXPECT_TRUE(ExercicioEncerrado(db(), Empresa, 2024));
    EXPECT_EQ(saldoAno({3}), 0);
    EXPECT_EQ(saldoAno({4}), 0);
    EXPECT_EQ(saldoAno({2, 4, 5, 1, 1}), -60000);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM lancamentos l JOIN encerramentos e ON e.codigo = "
                    "l.codencerramento WHERE l.codempresa = ? AND l.LP = TRUE",
                    {Empresa})
                  .toInt(),
              2);
    EXPECT_EQ(linhas("inventario", "ano = 2024 AND valor = 0"), 1);
    const int fechado = linhas("lancamentos");

    outro->cmdConcordo->click();
    QTest::qWait(20);
    EXPECT_EQ(mensagens.textos().last(),
              u"Este exercício já foi encerrado. Nada foi registrado."_s);
    EXPECT_EQ(linhas("lancamentos"), fechado);
    EXPECT_EQ(linhas("encerramentos"), 1);
    EXPECT_EQ(linhas("inventario"), 1);

    ReabreExercicio(db(), Empresa, Fim);
    EXPECT_EQ(linhas("lancamentos"), antes);
    EXPECT_EQ(linhas("encerramentos"), 0);
    EXPECT_EQ(saldoAno({3}), -100000);
    EXPECT_FALSE(ExercicioEncerrado(db(), Empresa, 2024));
}

// Orlumo: leaving the second step writes nothing; a failure of the closing's last insert rolls
// the whole closing back, says so and keeps the window, which then closes the year.
TEST_P(EncerramentoLucroPresumido, SairOuFalharNaoDeixaNadaNoOrlumo)
{
    DefineProgramaAtual(Programa::Orlumo);
    receitaEDespesa();
    const int antes = linhas("lancamentos");
    QPointer<frmECR> ecr = registra();
    ASSERT_TRUE(ecr);
    ecr->cmdRegistros->click();
    EXPECT_TRUE(EsperaFechar(ecr));
    EXPECT_EQ(linhas("lancamentos"), antes);
    EXPECT_EQ(linhas("encerramentos") + linhas("inventario"), 0);

    falhaAoInserir("inventario");
    ecr = registra();
    ASSERT_TRUE(ecr);
    ecr->cmdConcordo->click();
    QTest::qWait(20);
    ASSERT_FALSE(mensagens.textos().isEmpty());
    EXPECT_TRUE(mensagens.textos().last().startsWith(
        u"Não foi possível registrar o encerramento; nada foi gravado."_s));
    EXPECT_TRUE(ecr && ecr->isVisible());
    EXPECT_EQ(linhas("lancamentos"), antes);
    EXPECT_EQ(linhas("encerramentos") + linhas("inventario"), 0);

    semFalha("inventario");
    ecr->cmdConcordo->click();
    ASSERT_TRUE(EsperaFechar(ecr));
    EXPECT_TRUE(ExercicioEncerrado(db(), Empresa, 2024));
    EXPECT_EQ(linhas("lancamentos"), antes + 2);
    EXPECT_EQ(linhas("inventario"), 1);
}

// The result window of the three programs waits for "Concordo": nothing runs on its own while it
// shows; only the button posts the closing and locks the year.
TEST_P(EncerramentoLucroPresumido, OEncerramentoEsperaOConcordoNosTresProgramas)
{
    receitaEDespesa(); // the LP books' 2024 and, in Tervano's books, 2022
    for (const Programa programa : {Programa::Tervano, Programa::Brevant, Programa::Orlumo}) {
        SCOPED_TRACE(static_cast<int>(programa));
        DefineProgramaAtual(programa);
        const int antes = linhas("lancamentos");
        QPointer<frmECR> ecr = registra();
        ASSERT_TRUE(ecr);
        // Nothing is set to act on its own (Tervano's window is also left unanswered for longer
        // in Janelas.SairOuNaoResponderNadaGrava).
        for (const QTimer* t : ecr->findChildren<QTimer*>())
            EXPECT_FALSE(t->isActive()) << t->objectName().toStdString();
        QTest::qWait(50);
        EXPECT_TRUE(ecr && ecr->isVisible());
        EXPECT_EQ(linhas("lancamentos"), antes);
        EXPECT_EQ(linhas("encerramentos"), 0);

        ecr->cmdConcordo->click();
        ASSERT_TRUE(EsperaFechar(ecr));
        ASSERT_EQ(linhas("encerramentos"), 1);
        EXPECT_GT(linhas("lancamentos"), antes);
        ReabreExercicio(db(), Empresa, valor("SELECT periodo FROM encerramentos").toDate());
        EXPECT_EQ(linhas("lancamentos"), antes);
    }
}

// A company with no entry of the LP books: the wizard's own box, nothing computed or posted.
TEST_P(EncerramentoLucroPresumido, SemLancamentosLPNadaLanca)
{
    lanca(QDate(2024, 3, 1), Caixa, JurosAtivos, 1000.00); // Tervano's books only
    QPointer<frmACPV> acpv = abre<frmACPV>(u"frmACPV"_s);
    ASSERT_TRUE(acpv);
    ASSERT_EQ(mensagens.mostradas().size(), 1);
    const MensagemMostrada& m = mensagens.mostradas().front();
    EXPECT_EQ(m.texto, u"Não há lançamentos!\r\rPara fazer a Apuração do Custo dos Produtos "
                       "Vendidos é necessário\rque exista algum lançamento nesta modalidade."_s);
    EXPECT_EQ(m.titulo, u"Aviso"_s);
    EXPECT_EQ(m.icone, IconeMensagem::Exclamacao);
    EXPECT_TRUE(acpv->lblEstInicialV->text().isEmpty());
    EXPECT_TRUE(acpv->lblDataEncerramento->text().isEmpty());

    acpv->opt1Sim->setChecked(true);
    acpv->opt2SemEstoque->setChecked(true);
    acpv->cmdRegistrar_Click();
    QTest::qWait(20);
    EXPECT_EQ(mensagens.textos().last(), u"Não há lançamentos!"_s);
    EXPECT_FALSE(JanelaAberta(u"frmECR"_s));
    EXPECT_EQ(linhas("lancamentos", "encerramento = TRUE") + linhas("encerramentos") +
                  linhas("inventario"),
              0);
}

INSTANCIA_MOTORES(EncerramentoLucroPresumido);

} // namespace
