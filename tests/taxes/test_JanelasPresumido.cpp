/*
 * Drives the presumed-profit windows as a user would, on each test engine: the IRPJ, CSLL and
 * PIS/COFINS computations, the distributable profit and the revenue history. A test posts entries,
 * opens a window by its registered name, changes boxes or lists, and reads the rows, messages and
 * printouts that follow. Modal windows block the click that opens them, so their handler is always
 * registered beforehand. The expected values follow from today's date, because the windows open on
 * the current period.
 */
#include "PresumidoTeste.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/Programa.h"
#include "core/relatorio/TextoRelatorio.h"
#include "declarations/sped/contribuicoes/ContribuicoesDoPeriodo.h"
#include "programs/principal/mdiPrincipal.h"
#include "statements/impressao/ImpressaoTela.h"
#include "statements/janelas/frmCalcLucPreImpTela.h"
#include "taxes/JanelasImpostos.h"
#include "taxes/faturamento/frmEdFaturamentoPresumido.h"
#include "taxes/presumido/janelas/JanelaApuracao.h"
#include "taxes/presumido/janelas/frmCalcLucPreDLD.h"
#include "taxes/presumido/janelas/frmCalcRaziviv1.h"
#include "taxes/presumido/janelas/frmRelDarfLP.h"
#include "tests/apoio/FormularioTeste.h"
#include "tests/apoio/JanelaModal.h"
#include "tests/apoio/Teclado.h"
#include "tests/books/LivrosTeste.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace {

const QString SemAnoParaCalcular =
    QStringLiteral("A data de início de atividade da empresa não está cadastrada ou é posterior "
                   "à data atual; não há ano a calcular.");

// SetUp registers the windows before a test asks CriaJanela for one by name, and sets the reader
// for document contributions along with the company. Messages are recorded in mensagens, which the
// tests read instead of a box on screen.
class JanelasPresumido : public FormularioTeste, public ::testing::WithParamInterface<Motor> {
protected:
    JanelasPresumido() : FormularioTeste(GetParam()) {}
    void SetUp() override
    {
        RegistraJanelasImpostos();
        DefineLeituraContribuicoesDocumentos(ContribuicoesDoPeriodo);
        EmpresaPresumida(db(), QDate(2020, 1, 1));
    }
    QSqlDatabase db() const { return banco.db(); }

    // Opens a registered window and lets its pending events run. The name must be available in the
    // current program and belong to class T, as the result is used at once. WA_DeleteOnClose makes
    // closing also delete the window, which is why callers keep it in a QPointer and test that for
    // null.
    template <class T> T* abre(const QString& nome)
    {
        auto* janela = qobject_cast<T*>(CriaJanela(nome));
        janela->setAttribute(Qt::WA_DeleteOnClose);
        janela->show();
        janela->activateWindow();
        ProcessaEventos();
        return janela;
    }

    // Chooses the year again while the chart cannot be read: the failure must be told in a box
    // and leave the window open.
    void ReescolheAnoSemPlano(QComboBox* cboAno)
    {
        ExecutaSQL(db(), QStringLiteral("ALTER TABLE planoLPSS RENAME TO planoLPSS_fora"));
        // Qt emits activated only for a choice made by the user, so the tests emit it themselves
        // after setting an index.
        Q_EMIT cboAno->activated(cboAno->currentIndex());
        ProcessaEventos();
        // The table gets its name back before the checks, because a failing ASSERT leaves the
        // function at once.
        ExecutaSQL(db(), QStringLiteral("ALTER TABLE planoLPSS_fora RENAME TO planoLPSS"));
        ASSERT_FALSE(mensagens.mostradas().isEmpty());
        EXPECT_EQ(mensagens.mostradas().last().icone, IconeMensagem::Critico);
    }

    static QString Valor(const JanelaApuracao* j, int linha)
    {
        return j->lvwTabela->topLevelItem(linha)->text(1);
    }

    const QDate hoje = QDate::currentDate();
    // Depends on hoje being initialized first, so the order of the two members matters. May gives
    // (5 - 1) / 3 + 1 = 2, and 3 * 2 - 2 = 4 is then the first month of that quarter.
    const int trimestre = (hoje.month() - 1) / 3 + 1;
};

} // namespace

TEST_P(JanelasPresumido, IRPJDoTrimestreAtualComAvisoUmaVez)
{
    LancaLP(db(), QDate(hoje.year(), 3 * trimestre - 2, 1), ContaPresumida(db(), {3, 1, 1, 3, 1}),
            300000);
    QPointer<JanelaApuracao> j = abre<JanelaApuracao>(QStringLiteral("frmCalcLucPreDIR"));
    EXPECT_EQ(j->objectName(), QStringLiteral("frmCalcLucPreDIR"));
    EXPECT_EQ(j->cboAno->currentText(), QString::number(hoje.year()));
    EXPECT_EQ(j->cboPeriodo->currentIndex(), trimestre - 1);
    ASSERT_EQ(j->lvwTabela->topLevelItemCount(), 39);
    // 32 % of 300.000,00. The tax in row 34 is 15 % of that, 14.400,00, plus 10 % of the 36.000,00
    // above 60.000,00, 3.600,00.
    EXPECT_EQ(Valor(j, 5), QStringLiteral("96.000,00"));
    EXPECT_EQ(Valor(j, 34), QStringLiteral("18.000,00"));
    EXPECT_EQ(Valor(j, 0), QString());
    EXPECT_EQ(mensagens.textos().count(QStringLiteral(
                  "A Receita Bruta Acumulada desta empresa superou R$ 120.000,00!\r\rOs cálculos "
                  "serão refeitos automaticamente desde o início do ano e\ras diferenças deverão "
                  "ser recolhidas sem encargos!")),
              1);
    // Typed amounts go through the money mask and recompute without a new warning.
    QLineEdit* retido = Filho<QLineEdit>(j, QStringLiteral("txtVlrCompH"));
    retido->setFocus();
    ProcessaEventos();
    // The mask fills from the cents upwards, so six digits become 1.000,00; it works on keys,
    // hence the focus first.
    QTest::keyClicks(retido, QStringLiteral("100000"));
    EXPECT_EQ(retido->text(), QStringLiteral("1.000,00"));
    EXPECT_EQ(Valor(j, 29), QStringLiteral("1.000,00"));
    EXPECT_EQ(Valor(j, 34), QStringLiteral("17.000,00"));
    EXPECT_EQ(mensagens.textos().size(), 1);

    // The report takes the rows as computed; coming back keeps the typed amount.
    QStringList html;
    // An ASSERT inside the handler leaves only the handler. The list filled here and its size
    // checked afterwards prove that the window really appeared.
    QuandoModal([&html](QWidget* janela) {
        auto* tela = qobject_cast<frmCalcLucPreImpTela*>(janela);
        ASSERT_TRUE(tela);
        EXPECT_EQ(tela->lblFormChamada->text(), QStringLiteral("1"));
        html << tela->html();
    });
    j->cmdCalculo->click();
    ProcessaEventos();
    ASSERT_EQ(html.size(), 1);
    EXPECT_TRUE(html[0].contains(QStringLiteral("APURAÇÃO DO IMPOSTO DE RENDA - ")));
    EXPECT_TRUE(html[0].contains(QStringLiteral("17.000,00")));
    EXPECT_EQ(retido->text(), QStringLiteral("1.000,00"));
    EXPECT_EQ(Valor(j, 34), QStringLiteral("17.000,00"));

    // The plain slip: the row payable, code 2089.
    QStringList slip;
    QuandoModal([&slip](QWidget* janela) {
        auto* darf = qobject_cast<frmRelDarfLP*>(janela);
        ASSERT_TRUE(darf);
        slip = Textos(DesenhaPagina(*darf->modelo(), 1, Destino::Papel));
    });
    j->cmdImprimir->click();
    ProcessaEventos();
    EXPECT_EQ(slip.count(QStringLiteral("17.000,00")), 4); // principal and total, two copies
    EXPECT_EQ(slip.count(QStringLiteral("2089")), 2);
    EXPECT_EQ(slip.count(QStringLiteral("COMERCIO PRESUMIDO LTDA")), 2);

    // The same quarter of last year, over the limit too, is not the one being assessed now.
    LancaLP(db(), QDate(hoje.year() - 1, 3 * trimestre - 2, 1),
            ContaPresumida(db(), {3, 1, 1, 3, 1}), 300000);
    j->cboAno->setCurrentIndex(j->cboAno->findText(QString::number(hoje.year() - 1)));
    ASSERT_GE(j->cboAno->currentIndex(), 0);
    Q_EMIT j->cboAno->activated(j->cboAno->currentIndex());
    ProcessaEventos();
    EXPECT_EQ(mensagens.textos().size(), 1) << mensagens.textos().join(u'\n').toStdString();
    j->close();
}

// A period whose books cannot be read: the message, the computation shown before and its
// period kept, no DARF nor print of a computation that did not happen; the next good read
// gives them back.
TEST_P(JanelasPresumido, LeituraQueFalhaMantemOCalculoEDesligaODARF)
{
    LancaLP(db(), QDate(hoje.year(), 3 * trimestre - 2, 1), ContaPresumida(db(), {3, 1, 1, 3, 1}),
            300000);
    QPointer<JanelaApuracao> j = abre<JanelaApuracao>(QStringLiteral("frmCalcLucPreDIR"));
    ASSERT_EQ(Valor(j, 34), QStringLiteral("18.000,00"));
    // Any quarter other than the current one will do: the second when the first is current,
    // otherwise the first.
    const int outro = trimestre == 1 ? 1 : 0;
    ExecutaSQL(db(), QStringLiteral("ALTER TABLE lancamentos RENAME TO lancamentos_fora"));
    j->cboPeriodo->setCurrentIndex(outro);
    Q_EMIT j->cboPeriodo->activated(outro);
    ProcessaEventos();
    ExecutaSQL(db(), QStringLiteral("ALTER TABLE lancamentos_fora RENAME TO lancamentos"));
    ASSERT_TRUE(j);
    ASSERT_FALSE(mensagens.mostradas().isEmpty());
    EXPECT_EQ(mensagens.mostradas().last().icone, IconeMensagem::Critico);
    EXPECT_EQ(Valor(j, 34), QStringLiteral("18.000,00"));
    // The list returns to the quarter whose figures are still shown, so figures and period never
    // disagree after a failed read.
    EXPECT_EQ(j->cboPeriodo->currentIndex(), trimestre - 1);
    for (QPushButton* b : {j->cmdImprimir, j->cmdEncargos, j->cmdCalculo})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // Choosing the same quarter again is enough to read the books anew and enable the buttons.
    Q_EMIT j->cboPeriodo->activated(j->cboPeriodo->currentIndex());
    ProcessaEventos();
    EXPECT_EQ(Valor(j, 34), QStringLiteral("18.000,00"));
    EXPECT_TRUE(j->cmdImprimir->isEnabled());
    j->close();
}

TEST_P(JanelasPresumido, CaixaQueNaoEValorVoltaAZero)
{
    QPointer<JanelaApuracao> j = abre<JanelaApuracao>(QStringLiteral("frmCalcLucPreCS"));
    QLineEdit* a = Filho<QLineEdit>(j, QStringLiteral("txtVlrCompA"));
    a->setFocus();
    ProcessaEventos();
    // setText goes past the key handling, which is how a text that is no amount gets into the box.
    // Moving the focus to the next box then triggers the correction.
    a->setText(QStringLiteral("abc"));
    Filho<QLineEdit>(j, QStringLiteral("txtVlrCompB"))->setFocus();
    ProcessaEventos();
    EXPECT_EQ(a->text(), QStringLiteral("0,00"));
    EXPECT_EQ(Valor(j, 32), QStringLiteral("0,00"));
    EXPECT_NE(j->imgCodigoBarras, nullptr);

    // The chart cannot be read: the failure is told in a box and the window stays open.
    ReescolheAnoSemPlano(j->cboAno);
    ASSERT_FALSE(j.isNull());
    EXPECT_EQ(Valor(j, 32), QStringLiteral("0,00"));
    j->close();
}

TEST_P(JanelasPresumido, CSLLDoOrlumoSemCodigoDeBarras)
{
    // The program is set before the window is created, since the bar code picture is either built
    // with the window or not at all.
    DefineProgramaAtual(Programa::Orlumo);
    QPointer<JanelaApuracao> j = abre<JanelaApuracao>(QStringLiteral("frmCalcLucPreCS"));
    EXPECT_EQ(j->imgCodigoBarras, nullptr);
    EXPECT_EQ(j->caixas.size(), 15);
    j->close();
}

TEST_P(JanelasPresumido, SemAnoParaCalcularFecha)
{
    // Without a start date there is no first year for the list. The window may be closed but not
    // yet deleted, so either state is accepted below.
    ExecutaSQL(db(),
               QStringLiteral("UPDATE empresas SET inicio_atividade = NULL WHERE "
                              "codigo_empresa = ?"),
               {EmpresaTeste});
    QPointer<JanelaApuracao> j = abre<JanelaApuracao>(QStringLiteral("frmCalcLucPrePISCOFINS"));
    ProcessaEventos();
    EXPECT_TRUE(j.isNull() || !j->isVisible());
    EXPECT_EQ(mensagens.textos(), QStringList{SemAnoParaCalcular});
}

TEST_P(JanelasPresumido, PisCofinsRecalculaComRetencoes)
{
    LancaLP(db(), QDate(hoje.year(), hoje.month(), 1), ContaPresumida(db(), {3, 1, 2, 1, 1}), 1000);
    QPointer<JanelaApuracao> j = abre<JanelaApuracao>(QStringLiteral("frmCalcLucPrePISCOFINS"));
    EXPECT_EQ(j->cboPeriodo->objectName(), QStringLiteral("cboMes"));
    EXPECT_EQ(j->cboPeriodo->currentIndex(), hoje.month() - 1);
    EXPECT_TRUE(j->optPis->isChecked());
    // 0,65 % of 1.000,00; the COFINS row is 3 % of it.
    EXPECT_EQ(Valor(j, LinhaPisAPagar), QStringLiteral("6,50"));
    EXPECT_EQ(Valor(j, LinhaCofinsAPagar), QStringLiteral("30,00"));
    // The PIS slip's row says that its 6,50 goes to the next month; the COFINS one is paid. Each
    // caption is whole in its column.
    const auto linhaDoDARF = [&j](TributoDARF t) {
        const QTreeWidgetItem* item = j->lvwTabela->topLevelItem(j->linhaDARF(t));
        EXPECT_LE(QFontMetrics(item->font(0)).horizontalAdvance(item->text(0)),
                  j->lvwTabela->columnWidth(0))
            << item->text(0).toStdString();
        return item->text(0) + u' ' + item->text(1);
    };
    EXPECT_EQ(linhaDoDARF(TributoDARF::PIS),
              QStringLiteral("PIS A SOMAR AO PRÓXIMO PERÍODO, SEM DARF (LEI 9.430/1996, ART. 68) "
                             "6,50"));
    EXPECT_EQ(linhaDoDARF(TributoDARF::COFINS), QStringLiteral("COFINS A RECOLHER NO DARF 30,00"));
    Filho<QLineEdit>(j, QStringLiteral("txtPISVlrCompJ"))->setText(QStringLiteral("19,00"));
    Filho<QLineEdit>(j, QStringLiteral("txtCOFINSPISVlrCompL"))->setText(QStringLiteral("10,00"));
    EXPECT_EQ(Valor(j, LinhaPisAPagar),
              QStringLiteral("6,50")); // only "Recalcular >>" applies them
    j->cmdRecalcular->click();
    // 6,50 less 19,00: a withholding larger than the tax leaves a negative amount rather than
    // zero.
    EXPECT_EQ(Valor(j, LinhaPisAPagar), QStringLiteral("-12,50"));
    EXPECT_EQ(Valor(j, LinhaCofinsAPagar), QStringLiteral("20,00"));
    // The slip pays what the withholding leaves: the COFINS of 30,00 less 25,00 is under
    // R$ 10,00, so no DARF, and what remains is what goes to the next month.
    Filho<QLineEdit>(j, QStringLiteral("txtCOFINSPISVlrCompL"))->setText(QStringLiteral("25,00"));
    j->cmdRecalcular->click();
    EXPECT_EQ(Valor(j, LinhaCofinsAPagar), QStringLiteral("5,00"));
    // The last row of the list is the COFINS slip row and follows the new payable amount.
    EXPECT_EQ(Valor(j, j->lvwTabela->topLevelItemCount() - 1), QStringLiteral("5,00"));
    EXPECT_EQ(linhaDoDARF(TributoDARF::COFINS),
              QStringLiteral("COFINS A SOMAR AO PRÓXIMO PERÍODO, SEM DARF (LEI 9.430/1996, ART. "
                             "68) 5,00"));
    {
        RoteiroMensagens roteiro;
        // Closes any modal window, so that a slip opened by mistake would be listed in atendidas
        // instead of blocking the test. The inner scope ends both helpers before the test goes on.
        AtendeModais modais([](QWidget* w) { w->close(); });
        j->optCofins->setChecked(true);
        j->cmdImprimir->click();
        ProcessaEventos();
        EXPECT_EQ(modais.atendidas(), QStringList()) << "no slip";
        EXPECT_EQ(roteiro.textos(),
                  QStringList{QStringLiteral(
                      "O valor de COFINS deste período é de R$ 5,00, menor que R$ 10,00: nenhum "
                      "DARF é emitido. Ele será somado ao valor de COFINS do próximo período (Lei "
                      "9.430/1996, artigo 68).")});
        j->optPis->setChecked(true);
    }
    // Another month: its taxes without deductions, the boxes back at "0,00".
    const int outro = hoje.month() == 1 ? 1 : 0;
    j->cboPeriodo->setCurrentIndex(outro);
    Q_EMIT j->cboPeriodo->activated(outro);
    EXPECT_EQ(Filho<QLineEdit>(j, QStringLiteral("txtPISVlrCompJ"))->text(),
              QStringLiteral("0,00"));
    EXPECT_EQ(Valor(j, LinhaPisAPagar), QStringLiteral("0,00"));
    j->close();
}

TEST_P(JanelasPresumido, DARFComEncargosPedeADataESelic)
{
    // COFINS of January two years back: long overdue, so every month's rate is needed.
    const int ano = hoje.year() - 2;
    LancaLP(db(), QDate(ano, 1, 10), ContaPresumida(db(), {3, 1, 2, 1, 1}), 100000);
    // January's COFINS falls due in February, so the first rate needed is that of March, the month
    // named in the message below.
    ExecutaSQL(db(), QStringLiteral("DELETE FROM selic WHERE ano >= ?"), {ano});
    QPointer<JanelaApuracao> j = abre<JanelaApuracao>(QStringLiteral("frmCalcLucPrePISCOFINS"));
    const int i = j->cboAno->findText(QString::number(ano));
    j->cboAno->setCurrentIndex(i);
    Q_EMIT j->cboAno->activated(i);
    j->cboPeriodo->setCurrentIndex(0);
    Q_EMIT j->cboPeriodo->activated(0);
    j->optCofins->setChecked(true);
    EXPECT_EQ(Valor(j, LinhaCofinsAPagar), QStringLiteral("3.000,00"));

    // A date before today is refused; today is taken, and the missing rate stops the slip.
    const auto pagaHoje = [this](QWidget* janela) {
        auto* prompt = qobject_cast<frmCalcRaziviv1*>(janela);
        ASSERT_TRUE(prompt);
        prompt->txtData->setText(hoje.addDays(-1).toString(QStringLiteral("dd/MM/yyyy")));
        prompt->cmdImprimir->click();
        EXPECT_TRUE(prompt->isVisible());
        prompt->txtData->setText(hoje.toString(QStringLiteral("dd/MM/yyyy")));
        prompt->cmdImprimir->click();
    };
    QuandoModal(pagaHoje);
    j->cmdEncargos->click();
    ProcessaEventos();
    ASSERT_GE(mensagens.textos().size(), 2);
    EXPECT_EQ(mensagens.textos()[0],
              QStringLiteral("A data fornecida não deve ser inferior à data atual."));
    EXPECT_EQ(mensagens.textos()[1],
              QStringLiteral("Não há taxa SELIC cadastrada para 03/%1; o DARF com encargos não "
                             "pode ser emitido.")
                  .arg(ano));

    // With every rate at 1 %: 20 % of fine, and the months after the due month (February) and
    // before this one, plus this one's 1 %.
    for (QDate m(ano, 3, 1); m < QDate(hoje.year(), hoje.month(), 1); m = m.addMonths(1))
        ExecutaSQL(db(), QStringLiteral("INSERT INTO selic (mes, ano, taxa) VALUES (?, ?, 1)"),
                   {m.month(), m.year()});
    // Months from March of that year to last month, plus one. In May this gives 2 * 12 + 5 - 2 =
    // 27: 26 stored rates and this month's 1 %. One percent of 3.000,00 is 3000 cents, so the
    // interest is 3000 * 27 cents, or 810,00.
    const int pontos = (hoje.year() - ano) * 12 + hoje.month() - 2;
    QStringList slip;
    QuandoModal([&](QWidget* janela) {
        // The slip opens from within the prompt's click, so its handler is registered inside the
        // prompt's handler and before that click.
        QuandoModal([&slip](QWidget* darf) {
            slip = Textos(
                DesenhaPagina(*qobject_cast<frmRelDarfLP*>(darf)->modelo(), 1, Destino::Papel));
        });
        auto* prompt = qobject_cast<frmCalcRaziviv1*>(janela);
        prompt->txtData->setText(hoje.toString(QStringLiteral("dd/MM/yyyy")));
        prompt->cmdImprimir->click();
    });
    j->cmdEncargos->click();
    ProcessaEventos();
    EXPECT_TRUE(slip.contains(QStringLiteral("2172")));
    // The fine of 0,33 % a day is long past its ceiling of 20 %: 20 % of 3.000,00.
    EXPECT_TRUE(slip.contains(QStringLiteral("600,00")));
    EXPECT_TRUE(slip.contains(TextoValor(3000 * pontos)));
    EXPECT_TRUE(slip.contains(QStringLiteral("Válido para pagamento até o dia ") +
                              hoje.toString(QStringLiteral("dd/MM/yyyy"))));
    j->close();
}

TEST_P(JanelasPresumido, HistoricoDeFaturamentoGravadoNumaTransacao)
{
    const int anterior = hoje.year() - 1;
    ExecutaSQL(db(),
               QStringLiteral("UPDATE empresas SET inicio_atividade = ? WHERE "
                              "codigo_empresa = ?"),
               {QDate(anterior, 3, 5), EmpresaTeste});
    // The wizard's row of the year before.
    ExecutaSQL(db(),
               QStringLiteral("INSERT INTO histfat (codempresa, data, vendas, servicos, "
                              "cancelamentos) VALUES (?, ?, 5000, 0, 0)"),
               {EmpresaTeste, QDate(anterior, 12, 31)});
    // The December row is dated on the 31st here, while saving writes the first day of the month;
    // the check after the second save looks for 1 December.
    QPointer<frmEdFaturamentoPresumido> j =
        abre<frmEdFaturamentoPresumido>(QStringLiteral("frmEdFaturamento"));
    EXPECT_EQ(j->objectName(), QStringLiteral("frmEdFaturamento"));
    EXPECT_EQ(j->lblFaixaV->text(), QStringLiteral("março a dezembro de %1").arg(anterior));
    EXPECT_EQ(j->lblDataInicioV->text(), QStringLiteral("5 de março de %1").arg(anterior));
    EXPECT_EQ(j->cboMes->count(), 10);
    ASSERT_EQ(j->lvwValores->topLevelItemCount(), 1);
    EXPECT_EQ(j->txtTG->text(), QStringLiteral("5.000,00"));

    j->cboMes->setCurrentIndex(j->cboMes->findText(QStringLiteral("abril")));
    j->txtVR->setText(QStringLiteral("5.000,00"));
    j->txtDC->setText(QStringLiteral("7.000,00"));
    j->cmdAdicionar->click();
    // Returns may exceed the sales of a month: 5.000,00 less 7.000,00 is -2.000,00, which brings
    // the total down to 3.000,00.
    EXPECT_EQ(j->lvwValores->topLevelItem(1)->text(5), QStringLiteral("-2.000,00"));
    EXPECT_EQ(j->txtTG->text(), QStringLiteral("3.000,00"));

    // A refused insert leaves the stored history as it was, and the window open.
    ExecutaSQL(db(), QStringLiteral("CREATE UNIQUE INDEX histfat_teste ON histfat (codempresa, "
                                    "vendas)"));
    j->cmdSalvar->click();
    ProcessaEventos();
    ASSERT_FALSE(j.isNull());
    EXPECT_EQ(ValorSQL(db(), QStringLiteral("SELECT COUNT(*) FROM histfat WHERE codempresa = ?"),
                       {EmpresaTeste})
                  .toInt(),
              1);
    ExecutaSQL(db(), QStringLiteral("DROP INDEX histfat_teste"));
    j->cmdSalvar->click();
    ProcessaEventos();
    EXPECT_TRUE(j.isNull());
    EXPECT_EQ(ValorSQL(db(),
                       QStringLiteral("SELECT COUNT(*) FROM histfat WHERE codempresa = ? "
                                      "AND data = ?"),
                       {EmpresaTeste, QDate(anterior, 12, 1)})
                  .toInt(),
              1);
    // Returns are stored as a positive amount in their own column, not netted against the sales.
    EXPECT_EQ(ValorSQL(db(),
                       QStringLiteral("SELECT cancelamentos FROM histfat WHERE "
                                      "codempresa = ? AND data = ?"),
                       {EmpresaTeste, QDate(anterior, 4, 1)})
                  .toDouble(),
              7000.0);
}

TEST_P(JanelasPresumido, HistoricoDeFaturamentoMantemOMesmoMesDeDoisAnos)
{
    const int anterior = hoje.year() - 1;
    ExecutaSQL(db(),
               QStringLiteral("UPDATE empresas SET inicio_atividade = ? WHERE "
                              "codigo_empresa = ?"),
               {QDate(anterior - 1, 1, 10), EmpresaTeste});
    // May of both years, with different amounts. Rows told apart by month alone would lose one of
    // them, and the total would no longer be 300,00.
    for (const int ano : {anterior - 1, anterior})
        ExecutaSQL(db(),
                   QStringLiteral("INSERT INTO histfat (codempresa, data, vendas, servicos, "
                                  "cancelamentos) VALUES (?, ?, ?, 0, 0)"),
                   {EmpresaTeste, QDate(ano, 5, 1), ano == anterior ? 200.0 : 100.0});
    QPointer<frmEdFaturamentoPresumido> j =
        abre<frmEdFaturamentoPresumido>(QStringLiteral("frmEdFaturamento"));
    ASSERT_EQ(j->lvwValores->topLevelItemCount(), 2);
    EXPECT_EQ(j->txtTG->text(), QStringLiteral("300,00"));
    j->cmdSalvar->click();
    ProcessaEventos();
    EXPECT_TRUE(j.isNull());
    EXPECT_EQ(ValorSQL(db(), QStringLiteral("SELECT SUM(vendas) FROM histfat WHERE codempresa = ?"),
                       {EmpresaTeste})
                  .toDouble(),
              300.0);
}

TEST_P(JanelasPresumido, LucroDistribuirLidoUmaVezPorPeriodo)
{
    const int receita = ContaPresumida(db(), {3, 1, 1, 3, 1});
    const QDate mes(hoje.year(), hoje.month(), 1);
    // 93.750,00 is chosen for its round presumed profit: 32 % of it is 30.000,00, shown in the
    // first column beside the revenue in the second.
    LancaLP(db(), mes, receita, 93750);
    QPointer<frmCalcLucPreDLD> j = abre<frmCalcLucPreDLD>(QStringLiteral("frmCalcLucPreDLD"));
    EXPECT_EQ(j->cboAno->currentText(), QString::number(hoje.year()));
    EXPECT_EQ(j->cboMes->currentIndex(), hoje.month() - 1);
    EXPECT_EQ(j->lblEmpresaV->text(), QStringLiteral("COMERCIO PRESUMIDO LTDA"));
    EXPECT_TRUE(j->cmdCalculo->isEnabled());
    // Looks the row up anew at each call, because recomputing may replace the items.
    const auto celula = [&j](int linha, int coluna) {
        return j->lvwTabela->topLevelItem(linha)->text(coluna);
    };
    ASSERT_EQ(j->lvwTabela->topLevelItemCount(), 15);
    EXPECT_EQ(celula(0, 1), QStringLiteral("30.000,00"));
    EXPECT_EQ(celula(0, 2), QStringLiteral("93.750,00"));
    EXPECT_EQ(celula(2, 2), QString());
    EXPECT_EQ(celula(9, 1), QStringLiteral("0,00"));
    EXPECT_TRUE(j->lvwTabela->topLevelItem(9)->font(2).bold());
    EXPECT_FALSE(j->lvwTabela->topLevelItem(2)->font(0).bold());

    // A key in the amount only recomputes: an entry posted meanwhile shows on the next choice
    // of month, not before.
    LancaLP(db(), mes, receita, 6250);
    j->txtVlrJaDistribuido->setFocus();
    ProcessaEventos();
    QTest::keyClicks(j->txtVlrJaDistribuido, QStringLiteral("123456"));
    EXPECT_EQ(j->txtVlrJaDistribuido->text(), QStringLiteral("1.234,56"));
    EXPECT_EQ(celula(9, 1), QStringLiteral("1.234,56"));
    EXPECT_EQ(celula(9, 2), QStringLiteral("1.234,56"));
    // 93.750,00 less the 1.234,56 typed. The entry of 6.250,00 posted above is not in it yet.
    EXPECT_EQ(celula(14, 2), QStringLiteral("92.515,44"));
    EXPECT_EQ(celula(0, 2), QStringLiteral("93.750,00"));
    Q_EMIT j->cboMes->activated(j->cboMes->currentIndex());
    EXPECT_EQ(celula(0, 2), QStringLiteral("100.000,00"));
    EXPECT_EQ(celula(9, 2), QStringLiteral("1.234,56"));
    // Return leaves the box, so it ends the typing as moving to another field would.
    QTest::keyClick(j->txtVlrJaDistribuido, Qt::Key_Return);
    ProcessaEventos();
    EXPECT_FALSE(j->txtVlrJaDistribuido->hasFocus());

    // The report takes a snapshot in cents, under the month and year; coming back keeps the
    // amount and the statement.
    DadosTela impressos;
    QuandoModal([&impressos](QWidget* janela) {
        auto* tela = qobject_cast<frmCalcLucPreImpTela*>(janela);
        ASSERT_TRUE(tela);
        EXPECT_EQ(tela->lblFormChamada->text(), QStringLiteral("4"));
        // The data is copied out while the window exists, since the model belongs to it and is not
        // to be used after it closes.
        impressos = dynamic_cast<const ModeloTela*>(tela->modelo())->dados();
    });
    j->cmdCalculo->click();
    ProcessaEventos();
    EXPECT_EQ(impressos.tipo, 4);
    EXPECT_EQ(impressos.periodo,
              j->cboMes->currentText() + QStringLiteral(" de ") + QString::number(hoje.year()));
    ASSERT_EQ(impressos.linhas.size(), 15);
    EXPECT_EQ(impressos.linhas[9].valor, 123456);
    EXPECT_EQ(impressos.linhas[0].segundo, 10000000);
    // A cell that the list shows blank is passed on as no value, not as zero.
    EXPECT_FALSE(impressos.linhas[11].valor);
    EXPECT_TRUE(impressos.linhas[14].negrito);
    EXPECT_EQ(j->txtVlrJaDistribuido->text(), QStringLiteral("1.234,56"));
    EXPECT_EQ(celula(0, 2), QStringLiteral("100.000,00"));

    // The books cannot be read: told in a box, the window stays open with the template.
    ReescolheAnoSemPlano(j->cboAno);
    ASSERT_FALSE(j.isNull());
    // Unlike the tax windows, this one does not keep the earlier figures after a failed read. It
    // shows the empty template with 14 rows instead of 15, and the report is disabled so that no
    // dashes are printed.
    ASSERT_EQ(j->lvwTabela->topLevelItemCount(), 14);
    EXPECT_EQ(celula(1, 2), QStringLiteral("--"));
    EXPECT_EQ(celula(10, 1), QStringLiteral("--"));
    EXPECT_EQ(celula(13, 1), QStringLiteral("0,00"));
    EXPECT_TRUE(j->lvwTabela->topLevelItem(7)->font(0).bold());
    EXPECT_FALSE(j->lvwTabela->topLevelItem(7)->font(1).bold());
    EXPECT_FALSE(j->cmdCalculo->isEnabled());
    j->close();
}

TEST_P(JanelasPresumido, LucroDistribuirNosProgramasDoPresumido)
{
    DefineProgramaAtual(Programa::Tervano);
    // CriaJanela answers null where the program does not offer the window, so this check calls it
    // directly instead of going through abre.
    EXPECT_EQ(CriaJanela(QStringLiteral("frmCalcLucPreDLD")), nullptr);
    DefineProgramaAtual(Programa::Orlumo);
    QPointer<frmCalcLucPreDLD> j = abre<frmCalcLucPreDLD>(QStringLiteral("frmCalcLucPreDLD"));
    EXPECT_EQ(j->lvwTabela->topLevelItemCount(), 15);
    j->close();

    // No year to list: the message, and the window closes.
    ExecutaSQL(db(),
               QStringLiteral("UPDATE empresas SET inicio_atividade = ? WHERE codigo_empresa = ?"),
               {hoje.addYears(1), EmpresaTeste});
    j = abre<frmCalcLucPreDLD>(QStringLiteral("frmCalcLucPreDLD"));
    ProcessaEventos();
    EXPECT_TRUE(j.isNull() || !j->isVisible());
    EXPECT_EQ(mensagens.textos(), QStringList{SemAnoParaCalcular});
}

// By keys alone at 1366 x 768: Tab reaches the computation's list, and in it the keys go down to
// the tax lines at its end, each shown as its row becomes the current one, in the list and in the
// work area, also when the window stands partly below the area's edge (moved there, or taller).
TEST_P(JanelasPresumido, IRPJLinhasDoImpostoAlcancadasPelasTeclas)
{
    for (const char* nome : {"frmCalcLucPreDIR", "frmCalcLucPreCS", "frmCalcLucPrePISCOFINS"}) {
        SCOPED_TRACE(nome);
        DefineProgramaAtual(Programa::Brevant);
        // A new main window for each of the three, deleted at the end of the round, so that focus
        // and position do not carry over.
        QPointer<mdiPrincipal> principal = new mdiPrincipal;
        principal->resize(1366, 768);
        principal->show();
        ProcessaEventos();
        auto* j = qobject_cast<JanelaApuracao*>(CriaJanela(QString::fromLatin1(nome)));
        ASSERT_TRUE(j);
        // Puts the window into the work area, which gives it a QMdiSubWindow as its parent.
        MostraJanela(j, false);
        ProcessaEventos();
        auto* sub = qobject_cast<QMdiSubWindow*>(j->parentWidget());
        ASSERT_TRUE(sub);
        QWidget* area = sub->mdiArea()->viewport();
        // Moves the window down by half the area, so its lower rows are out of sight until the
        // area itself scrolls.
        sub->move(sub->x(), area->height() / 2);
        ProcessaEventos();
        QTreeWidget* lista = j->lvwTabela;
        ASSERT_GT(lista->topLevelItemCount(), 10);
        // The limit of 40 ends the loop when Tab never reaches the list; the ASSERT after it then
        // reports that. The focused widget is asked for again each time because Tab changes it.
        for (int tab = 0; tab < 40 && QApplication::focusWidget() != lista; ++tab) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ProcessaEventos();
        }
        ASSERT_EQ(QApplication::focusWidget(), lista);
        const QRect vista = lista->viewport()->rect();
        // The current row is checked before the key is pressed, so the row current on arrival
        // counts too. The last Down is pressed on the last row and changes nothing.
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            QTreeWidgetItem* atual = lista->currentItem();
            ASSERT_TRUE(atual) << i;
            SCOPED_TRACE(atual->text(0).toStdString());
            const QRect linha = lista->visualItemRect(atual);
            EXPECT_TRUE(vista.contains(linha));
            // visualItemRect is relative to the list's viewport, so the corner is mapped to the
            // work area. A row may be visible inside the list and still lie below the area's edge.
            EXPECT_TRUE(area->rect().contains(
                QRect(lista->viewport()->mapTo(area, linha.topLeft()), linha.size())));
            QTest::keyClick(lista, Qt::Key_Down);
            ProcessaEventos();
        }
        EXPECT_EQ(lista->currentItem(), lista->topLevelItem(lista->topLevelItemCount() - 1));
        QTest::keyClick(lista, Qt::Key_Home);
        // End from the first row is one long jump, which must scroll the list as the single steps
        // did.
        QTest::keyClick(lista, Qt::Key_End);
        ProcessaEventos();
        EXPECT_TRUE(vista.contains(lista->visualItemRect(lista->currentItem())));
        delete principal.data();
        ProcessaEventos();
    }
}

// googletest expands the suite when the program starts, so the TEST_P that follows this line is
// run for the engines as well.
INSTANTIATE_TEST_SUITE_P(Motores, JanelasPresumido, ::testing::ValuesIn(MotoresDeTeste()),
                         NomeDoMotor);
// Opened in a main window as the menu opens it: the window stands whole in the work area and
// every row of the computation shows in the list (scrolled to, once the rows outgrow the
// screen), above the buttons, each caption whole; the slip's texts stay inside their cells.
TEST_P(JanelasPresumido, IRPJMostraTodasAsLinhasEODARFCabeNasCelulas)
{
    DefineProgramaAtual(Programa::Brevant);
    // A quarter with a tax to pay: a slip is issued from R$ 10,00.
    LancaLP(db(), QDate(hoje.year(), 3 * trimestre - 2, 1), ContaPresumida(db(), {3, 1, 1, 3, 1}),
            300000);
    QPointer<mdiPrincipal> principal = new mdiPrincipal;
    principal->resize(1366, 768);
    principal->show();
    ProcessaEventos();
    auto* j = qobject_cast<JanelaApuracao*>(CriaJanela(QStringLiteral("frmCalcLucPreDIR")));
    ASSERT_TRUE(j);
    MostraJanela(j, false);
    ProcessaEventos();
    QTreeWidget* lista = j->lvwTabela;
    ASSERT_EQ(lista->topLevelItemCount(), 39);
    const auto* sub = qobject_cast<QMdiSubWindow*>(j->parentWidget());
    ASSERT_NE(sub, nullptr);
    // The frame of the subwindow counts too, not just its contents.
    EXPECT_TRUE(sub->mdiArea()->viewport()->rect().contains(sub->geometry()));
    const QRect vista = lista->viewport()->rect();
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lista->topLevelItem(i);
        SCOPED_TRACE(item->text(0).toStdString());
        // Scrolling is allowed here, as rows may outgrow the screen; what must hold is that a row
        // can be brought fully into view.
        lista->scrollToItem(item);
        EXPECT_TRUE(vista.contains(lista->visualItemRect(item))) << i;
        EXPECT_LE(QFontMetrics(item->font(0)).horizontalAdvance(item->text(0)),
                  lista->columnWidth(0));
    }
    // The bottom edge of the list in the window's own coordinates, so it can be compared with the
    // top of the buttons, whatever their parents are.
    const QPoint fimDaLista = lista->mapTo(j, QPoint(0, lista->height()));
    for (QPushButton* b : {j->cmdFechar, j->cmdCalculo, j->cmdEncargos, j->cmdImprimir})
        EXPECT_GE(b->mapTo(j, QPoint(0, 0)).y(), fimDaLista.y()) << b->objectName().toStdString();

    // The slip: no text reaches a vertical border of the cell it stands in.
    DesenhoPagina desenho;
    QuandoModal([&desenho](QWidget* janela) {
        auto* darf = qobject_cast<frmRelDarfLP*>(janela);
        ASSERT_TRUE(darf);
        // The drawing is kept as data, which allows the geometry to be checked after the slip
        // window is gone.
        desenho = DesenhaPagina(*darf->modelo(), 1, Destino::Papel);
    });
    j->cmdImprimir->click();
    ProcessaEventos();
    ASSERT_FALSE(desenho.isEmpty());
    int textos = 0;
    for (const ItemDesenho& t : desenho) {
        if (t.tipo != ItemDesenho::Tipo::Texto || t.texto.isEmpty())
            continue;
        ++textos;
        // Measures with the font, size and weight that the text was drawn with; a different weight
        // would give another width.
        CanvasRelatorio medida;
        medida.fonte(t.estilo.nome, t.estilo.tamanho);
        medida.negrito(t.estilo.negrito);
        // The 1.5 added demands some room after the text. A text at x = 10 that is 20 wide ends at
        // 31.5, so a border at 31 is reported and one at 32 is not.
        const double fim = t.x + medida.largura(t.texto) + 1.5;
        const double base = t.y + medida.alturaLinha();
        // A vertical border is a rectangle item whose two x are equal. It is reported when it
        // stands strictly between start and end of the text and its height overlaps the text line;
        // borders left of the text do not count.
        for (const ItemDesenho& l : desenho)
            if (l.tipo == ItemDesenho::Tipo::Retangulo && l.x == l.x2 && l.x > t.x && l.x < fim &&
                std::min(l.y, l.y2) < base && std::max(l.y, l.y2) > t.y)
                ADD_FAILURE() << t.texto.toStdString() << " reaches the border at x = " << l.x;
    }
    // Guards the loop above: with few or no texts in the drawing it would pass without having
    // checked anything.
    EXPECT_GT(textos, 40);
    delete principal.data();
    ProcessaEventos();
}
