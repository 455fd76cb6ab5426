#include "ApoioDemonstracoes.h"
#include "ApoioJanelas.h"
#include "core/interface/Mensagens.h"
#include "entries/janelas/frmReabrirExercicios.h"
#include "programs/principal/JanelasDoSistema.h"
#include "programs/principal/mdiPrincipal.h"
#include "statements/encerramento/Encerramentos.h"
#include "statements/encerramento/PlanoEncerramento.h"
#include "statements/janelas/frmACPV.h"
#include "statements/janelas/frmECR.h"
#include "statements/modelos/BalancoNaData.h"
#include "statements/modelos/BalancoPatrimonial.h"
#include "statements/mutacoes/MutacoesPatrimonio.h"
#include "taxes/presumido/LucroDistribuir.h"
#include "tests/apoio/JanelaModal.h"
#include "tests/apoio/JanelasDoMenu.h"
#include "tests/apoio/Teclado.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

using namespace contas;
using namespace Qt::StringLiterals;

// The year's closing of a goods company whose chart holds two rows of one classification: the
// shipped "REVENDA DE MERCADORIAS" (223) and a "VENDAS" added beside it at 3.1.1.1.1, as the month
// fixture of the declarations adds it. Brevant, through the main window's menu by its keys.

namespace {

constexpr int Revenda = 223; // 3.1.1.1.1
constexpr int Capital = 191; // 2.4.1.1.1

class EncerramentoPorConta : public DemonstracoesTeste {
protected:
    void SetUp() override
    {
        DemonstracoesTeste::SetUp();
        DefineProgramaAtual(Programa::Brevant);
        RegistraJanelasDoSistema();
        sql("UPDATE empresas SET SS = FALSE, LP = TRUE, tipoatividade = 'CO' "
            "WHERE codigo_empresa = ?",
            {Empresa});
        vendas = valor("INSERT INTO planoLPSS (codempresa, N1, N2, N3, N4, N5, Descricao, LP, "
                       "NUso) VALUES (0, 3, 1, 1, 1, 1, 'VENDAS', TRUE, 0) RETURNING Codigo")
                     .toInt();
        // 2024: the capital paid in, goods sold 300.000,00 on 223 and 100.000,00 on the
        // twin, bought 180.000,00, rent 20.000,00: a profit of 400.000,00 - 180.000,00 -
        // 20.000,00 = 200.000,00.
        posta({2024, 1, 2}, Caixa, Capital, 200000.00);
        posta({2024, 2, 10}, Caixa, Revenda, 300000.00);
        posta({2024, 3, 10}, Caixa, vendas, 100000.00);
        posta({2024, 4, 10}, Compras, Caixa, 180000.00);
        posta({2024, 5, 10}, Aluguel, Caixa, 20000.00);
        CodEmpresaAtual = Empresa;
        CNPJEmpresaAtual = u"11222333000181"_s;
        ConexaoBanco = db();
    }
    void TearDown() override
    {
        delete principal.data();
        teclado::Assenta();
        DemonstracoesTeste::TearDown();
    }

    void abrePrincipal()
    {
        principal = new mdiPrincipal;
        principal->resize(1366, 740);
        principal->show();
        principal->activateWindow();
        teclado::Assenta();
    }

    template <class T> static QPointer<T> Visivel()
    {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* j = qobject_cast<T*>(w); j && j->isVisible())
                return j;
        return nullptr;
    }

    // "Encerramento do Exercício" by the keys, the stock question answered "Não possuo
    // estoques", "Registrar", then "Concordo, quero encerrar" in the second window.
    void encerraPeloMenu(const QString& data)
    {
        // The windows of the last closing gone, as the event loop leaves them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EscolhePorTeclas(*principal, u"mnuEExercicio"_s);
        ASSERT_TRUE(QTest::qWaitFor([] { return Visivel<frmACPV>() != nullptr; }, 10000))
            << mensagens.textos().join(u'\n').toStdString();
        QPointer<frmACPV> acpv = Visivel<frmACPV>();
        ASSERT_EQ(acpv->lblDataEncerramento->text(), data);
        acpv->opt1Sim->setChecked(true);
        acpv->opt2SemEstoque->setChecked(true);
        acpv->cmdRegistrar->click();
        ASSERT_TRUE(QTest::qWaitFor([] { return Visivel<frmECR>() != nullptr; }, 10000));
        QPointer<frmECR> ecr = Visivel<frmECR>();
        ecr->cmdConcordo->click();
        ASSERT_TRUE(EsperaFechar(ecr));
        teclado::Assenta();
    }

    // Each account's balance to the date, read straight from the entries: debits less credits
    // of the LP books, by the account's code.
    QMap<int, qint64> saldosPorConta(const QDate& ate) const
    {
        QMap<int, qint64> saldos;
        QSqlQuery q = sql("SELECT codcdebito, codccredito, valor FROM lancamentos WHERE "
                          "codempresa = ? AND LP = TRUE AND lancamento <= ?",
                          {Empresa, ate});
        while (q.next()) {
            const qint64 c = qRound64(q.value(2).toDouble() * 100);
            saldos[q.value(0).toInt()] += c;
            saldos[q.value(1).toInt()] -= c;
        }
        return saldos;
    }
    // The result accounts (classes 3, 4, 5 and 7) left with a balance at the date.
    QStringList resultadosComSaldo(const QDate& ate) const
    {
        QStringList contas;
        const QMap<int, qint64> saldos = saldosPorConta(ate);
        for (auto it = saldos.cbegin(); it != saldos.cend(); ++it)
            if (it.value() != 0 &&
                QList<int>{3, 4, 5, 7}.contains(
                    valor("SELECT N1 FROM planoLPSS WHERE codigo = ?", {it.key()}).toInt()))
                contas << u"%1: %2"_s.arg(it.key()).arg(it.value());
        return contas;
    }
    static QString Linha(const QVector<LinhaBalanco>& linhas, const QString& contem)
    {
        for (const LinhaBalanco& l : linhas)
            if (l.conta.contains(contem))
                return l.conta.trimmed() + u" | "_s + l.valor;
        return {};
    }

    int vendas = 0;
    QPointer<mdiPrincipal> principal;
    RoteiroMensagens mensagens;
};

// The closing gives 2.4.5.1.1 the year's result once (200.000,00; the old closing wrote the
// 400.000,00 of goods sold twice, 600.000,00), leaves every result account at 0, and the
// statements of the closed year and of the next read it: the balance sheet (cash 400.000,00 =
// capital 200.000,00 + retained 200.000,00), the next year's DMPL (opening retained 200.000,00,
// 50.000,00 more sold on the twin, closing 250.000,00) and distributable profit (200.000,00 of
// earlier years).
TEST_P(EncerramentoPorConta, CadaContaDaMesmaClassificacaoPeloSeuSaldo)
{
    abrePrincipal();
    encerraPeloMenu(u"31/12/2024"_s);
    ASSERT_TRUE(ExercicioEncerrado(db(), Empresa, 2024))
        << mensagens.textos().join(u'\n').toStdString();
    const QDate fim2024(2024, 12, 31);
    EXPECT_EQ(resultadosComSaldo(fim2024), QStringList());
    EXPECT_EQ(saldosPorConta(fim2024).value(Resultado), -20000000);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM lancamentos WHERE encerramento = TRUE AND "
                    "codcdebito = ? AND codccredito = ? AND valor = 300000",
                    {Revenda, Resultado})
                  .toInt(),
              1);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM lancamentos WHERE encerramento = TRUE AND "
                    "codcdebito = ? AND codccredito = ? AND valor = 100000",
                    {vendas, Resultado})
                  .toInt(),
              1);
    EXPECT_TRUE(mensagens.textos().last().contains(u"lucro de R$ 200.000,00"_s))
        << mensagens.textos().last().toStdString();

    const BalancoPatrimonial balanco = MontaBalanco(db(), Empresa, DemonstracoesBrevant(),
                                                    TipoPlano::Comum, fim2024, {2023, 12, 31});
    EXPECT_EQ(Linha(balanco.ativo, u"ATIVO"_s), u"ATIVO | 400.000,00"_s);
    EXPECT_EQ(Linha(balanco.passivo, u"PATRIMÔNIO LÍQUIDO"_s),
              u"PATRIMÔNIO LÍQUIDO | 400.000,00"_s);
    EXPECT_TRUE(
        Linha(balanco.passivo, u"LUCROS OU PREJUÍZOS ACUMULADOS"_s).endsWith(u"200.000,00"_s))
        << Linha(balanco.passivo, u"LUCROS OU PREJUÍZOS ACUMULADOS"_s).toStdString();

    // The next year: 50.000,00 more sold on the twin, closed the same way.
    posta({2025, 3, 10}, Caixa, vendas, 50000.00);
    encerraPeloMenu(u"31/12/2025"_s);
    ASSERT_TRUE(ExercicioEncerrado(db(), Empresa, 2025));
    EXPECT_EQ(resultadosComSaldo({2025, 12, 31}), QStringList());
    const DMPL dmpl = MontaDMPL(
        db(), PedidoDemonstrativo{Empresa, &DemonstracoesBrevant(), TipoPlano::Comum, 0}, 2025);
    ASSERT_FALSE(dmpl.atual.isEmpty());
    EXPECT_EQ(dmpl.atual.first().celula(5), u"200.000,00"_s) << "retained at 31/12/2024";
    EXPECT_EQ(dmpl.atual.last().texto, u"Saldo em 31/12/2025"_s);
    EXPECT_EQ(dmpl.atual.last().celula(5), u"250.000,00"_s);

    PedidoLucroDistribuir p;
    p.empresa = Empresa;
    p.ano = 2025;
    p.mes = 3;
    p.inicioAtividade = {2020, 1, 1};
    p.hoje = {2026, 1, 10};
    p.programa = &DemonstracoesBrevant();
    const EntradasLucroDistribuir lucro = LeEntradasLucroDistribuir(db(), p);
    EXPECT_EQ(lucro.saldoLucrosAcumulados, -20000000) << "earlier years' profit, a credit";
}

// A year closed before this version (each of the twins given the whole 400.000,00): the closing
// wizard and every statement window of a closed year tell it, naming the accounts left with a
// balance and the way to redo it; reopened through "Reabertura de Exercícios" and closed again,
// the year is right and nothing is told.
TEST_P(EncerramentoPorConta, EncerramentoAntigoAvisadoERefeito)
{
    const qint64 codigo =
        valor("INSERT INTO encerramentos (codempresa, periodo, data, acpv, ecr) VALUES (?, ?, ?, "
              "TRUE, TRUE) RETURNING codigo",
              {Empresa, QDate(2024, 12, 31), QDate(2025, 1, 5)})
            .toLongLong();
    for (const auto& [debito, credito, v] :
         {std::tuple{CustoVendas, Compras, 180000.0}, std::tuple{Revenda, Resultado, 400000.0},
          std::tuple{vendas, Resultado, 400000.0}, std::tuple{Resultado, CustoVendas, 180000.0},
          std::tuple{Resultado, Aluguel, 20000.0}})
        sql("INSERT INTO lancamentos (codempresa, codcdebito, codccredito, lancamento, "
            "historico, valor, cfop, encerramento, LP, codencerramento) VALUES (?, ?, ?, ?, "
            "'SALDO DA CONTA', ?, '0000', TRUE, TRUE, ?)",
            {Empresa, debito, credito, QDate(2024, 12, 31), v, codigo});
    ASSERT_EQ(resultadosComSaldo({2024, 12, 31}),
              (QStringList{u"%1: 10000000"_s.arg(Revenda), u"%1: 30000000"_s.arg(vendas)}));

    abrePrincipal();
    EscolhePorTeclas(*principal, u"mnuEExercicio"_s);
    ASSERT_FALSE(mensagens.textos().isEmpty());
    const QString aviso = mensagens.textos().last();
    EXPECT_TRUE(
        aviso.startsWith(u"O encerramento de 31/12/2024 deixou saldo em contas de resultado:\n"
                         "   3.1.1.1.1 - REVENDA DE MERCADORIAS (223): 100.000,00 D\n"_s))
        << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(u"3.1.1.1.1 - VENDAS (%1): 300.000,00 D"_s.arg(vendas)));
    EXPECT_TRUE(aviso.contains(u"reabra o exercício em \"Reabertura de Exercícios\" e encerre-o "
                               "de novo em \"Encerramento do Exercício\""_s));
    if (QPointer<frmACPV> acpv = Visivel<frmACPV>())
        acpv->close();
    teclado::Assenta();

    // The statement windows of a closed year tell it too.
    const qsizetype antes = mensagens.textos().size();
    std::unique_ptr<QWidget> dmpl(CriaJanela(u"frmDMPL"_s));
    ASSERT_TRUE(dmpl);
    dmpl->show();
    teclado::Assenta();
    ASSERT_GT(mensagens.textos().size(), antes);
    EXPECT_EQ(mensagens.textos().last(), aviso);
    dmpl.reset();

    // Reopened from the menu, then closed again.
    AtendeModais reabre([&](QWidget* w) {
        auto* janela = qobject_cast<frmReabrirExercicios*>(w);
        if (!janela) {
            w->close();
            return;
        }
        janela->cboEncerramentos->setCurrentIndex(0);
        janela->cmdAbrir->click();
        if (janela->isVisible())
            janela->close();
    });
    EscolhePorTeclas(*principal, u"mnuReaberturaExercicios"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ExercicioEncerrado(db(), Empresa, 2024); }, 10000));
    EXPECT_EQ(reabre.atendidas(), QStringList{u"frmReabrirExercicios"_s});
    EXPECT_EQ(valor("SELECT COUNT(*) FROM lancamentos WHERE encerramento = TRUE").toInt(), 0);

    const qsizetype antesDoEncerramento = mensagens.textos().size();
    encerraPeloMenu(u"31/12/2024"_s);
    ASSERT_TRUE(ExercicioEncerrado(db(), Empresa, 2024));
    EXPECT_EQ(resultadosComSaldo({2024, 12, 31}), QStringList());
    EXPECT_EQ(saldosPorConta({2024, 12, 31}).value(Resultado), -20000000);
    for (const QString& t : mensagens.textos().mid(antesDoEncerramento))
        EXPECT_FALSE(t.contains(u"deixou saldo"_s)) << t.toStdString();
    const qsizetype depois = mensagens.textos().size();
    dmpl.reset(CriaJanela(u"frmDMPL"_s));
    dmpl->show();
    teclado::Assenta();
    EXPECT_EQ(mensagens.textos().size(), depois) << mensagens.textos().last().toStdString();
}

INSTANCIA_MOTORES(EncerramentoPorConta);

} // namespace

namespace {

// Every reader of one chart row's balance takes it by the row's code where three pairs of rows
// share their levels (sales on 223 and a "VENDAS" at 3.1.1.1.1; opening stock on 35 and an own
// stock row at 1.1.4.1.1; purchases on 374 and an own row at 4.1.1.1.2), in Brevant: the
// closing's inventory, cost and result steps, the income statement of the year and up to a date
// (each revenue line), and the balance sheet at a date, which closes the year in a rolled-back
// transaction. Opening stock 1.000,00 + 500,00; sold 3.000,00 + 2.000,00; bought 800,00 +
// 200,00; no closing stock: cost 2.500,00, profit 5.000,00 - 2.500,00 = 2.500,00.
class LeiturasPorConta : public DemonstracoesTeste {
protected:
    void SetUp() override
    {
        DemonstracoesTeste::SetUp();
        DefineProgramaAtual(Programa::Brevant);
        vendas = valor("INSERT INTO planoLPSS (codempresa, N1, N2, N3, N4, N5, Descricao, LP, "
                       "NUso) VALUES (0, 3, 1, 1, 1, 1, 'VENDAS', TRUE, 0) RETURNING Codigo")
                     .toInt();
        estoqueB = contaLPSo({1, 1, 4, 1, 1}, "ESTOQUE B");
        comprasB = contaLPSo({4, 1, 1, 1, 2}, "COMPRAS B");
        const OpcoesLancamento lp = OpcoesLancamento().lp();
        lanca({2023, 6, 1}, Estoque, Caixa, 1000.00, lp);
        lanca({2023, 6, 1}, estoqueB, Caixa, 500.00, lp);
        lanca({2024, 2, 1}, Caixa, Revenda, 3000.00, lp);
        lanca({2024, 2, 2}, Caixa, vendas, 2000.00, lp);
        lanca({2024, 3, 1}, Compras, Caixa, 800.00, lp);
        lanca({2024, 3, 2}, comprasB, Caixa, 200.00, lp);
    }
    int contaLPSo(const QList<int>& n, const char* descricao) const
    {
        return valor("INSERT INTO planoLPSS (codempresa, N1, N2, N3, N4, N5, Descricao, LP, "
                     "NUso) VALUES (?, ?, ?, ?, ?, ?, ?, TRUE, 0) RETURNING Codigo",
                     {Empresa, n[0], n[1], n[2], n[3], n[4], QString::fromUtf8(descricao)})
            .toInt();
    }
    PedidoEncerramento pedido() const
    {
        PedidoEncerramento p;
        p.empresa = Empresa;
        p.programa = &DemonstracoesBrevant();
        p.data = p.dataProposta = {2024, 12, 31};
        p.estoqueInicial = 150000;
        return p;
    }
    static QString Lancamentos(const QVector<LancamentoEncerramento>& l)
    {
        QStringList t;
        for (const LancamentoEncerramento& e : l)
            t << u"%1/%2 %3"_s.arg(e.debito).arg(e.credito).arg(e.valor);
        return t.join(u", "_s);
    }
    static QString Receitas(const Demonstrativo& d)
    {
        QStringList t;
        for (const LinhaDemonstrativo& l : d.linhas)
            if (l.legenda == u"   REVENDA DE MERCADORIAS"_s || l.legenda == u"   VENDAS"_s)
                t << l.legenda.trimmed() + u" "_s + QString::number(l.valor.value_or(0));
        return t.join(u", "_s);
    }

    int vendas = 0, estoqueB = 0, comprasB = 0;
    static constexpr int Revenda = 223;
};

TEST_P(LeiturasPorConta, CadaLeituraTomaALinhaPeloSeuCodigo)
{
    const PlanoEncerramento plano = PlanejaEncerramento(db(), pedido());
    QStringList resultado;
    for (const LinhaResultado& l : plano.resultado)
        resultado << u"%1 %2"_s.arg(l.codigo).arg(l.saldo);
    const PedidoDemonstrativo dre{Empresa, &DemonstracoesBrevant(), TipoPlano::Comum, 0};
    const BalancoNaData naData = MontaBalancoNaData(db(), pedido());
    QString lucros;
    for (const LinhaBalanco& l : naData.balanco.passivo)
        if (l.conta.contains(u"LUCROS OU PREJUÍZOS ACUMULADOS"_s) &&
            l.estilo == EstiloBalanco::Conta)
            lucros = l.valor;
    const struct {
        const char* leitura;
        QString lido, esperado;
    } casos[] = {
        {"inventory and cost steps", Lancamentos(plano.inventario),
         u"%1/%2 100000, %1/%3 50000, %4/%1 150000, %4/%5 80000, %4/%6 20000"_s.arg(EstoqueInicial)
             .arg(Estoque)
             .arg(estoqueB)
             .arg(CustoVendas)
             .arg(Compras)
             .arg(comprasB)},
        {"result step", resultado.join(u", "_s),
         u"%1 -300000, %2 -200000, %3 250000"_s.arg(Revenda).arg(vendas).arg(CustoVendas)},
        {"result of the closing", QString::number(plano.total()), u"-250000"_s},
        {"income statement of the year", Receitas(MontaDemonstrativoResultado(db(), dre, 2024, 12)),
         u"REVENDA DE MERCADORIAS 300000, VENDAS 200000"_s},
        {"income statement up to a date",
         Receitas(MontaDemonstrativoResultadoPeriodo(db(), dre, {2024, 12, 31})),
         u"REVENDA DE MERCADORIAS 300000, VENDAS 200000"_s},
        {"balance sheet at a date", lucros, u"---->  2.500,00"_s},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.lido, c.esperado) << c.leitura;
}

INSTANCIA_MOTORES(LeiturasPorConta);

} // namespace
