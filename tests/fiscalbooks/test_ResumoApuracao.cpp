#include "ApoioApuracao.h"
#include "core/impressao/ImpressoraPrograma.h"
#include "core/interface/DialogosArquivo.h"
#include "core/interface/RegistroJanelas.h"
#include "fiscalbooks/janelas/frmRelParam.h"
#include "fiscalbooks/resumo/ResumoApuracao.h"
#include "fiscalbooks/resumo/frmRelParamResumo01.h"
#include "fiscalbooks/resumo/frmRelParamResumo02.h"
#include "fiscalbooks/resumo/frmRelParamResumosP9.h"
#include "fiscalbooks/resumo/frmRelatoriosResumo.h"
#include "tests/apoio/JanelaModal.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

TEST(ResumoApuracao, LinhasDoResumoEmCentavos)
{
    struct Caso {
        qint64 saidas, entradas, outroDebito, saldoAnterior, deducao;
        qint64 l004, l008, l010, l011, l012, l013, l014;
    };
    const Caso casos[] = {
        {18000, 9000, 1000, 2000, 3000, 19000, 9000, 11000, 8000, 5000, 5000, 0},
        {10000, 15000, 0, 0, 0, 10000, 15000, 15000, 0, 0, 0, 5000},
        {10000, 10000, 0, 0, 0, 10000, 10000, 10000, 0, 0, 0, 0},
        // A deduction above the debit balance: 013 takes the typed tax to pay (0).
        {10000, 5000, 0, 0, 8000, 10000, 5000, 5000, 5000, -3000, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.saidas);
        ValoresResumo v;
        v.valorOutrosDebitos = {c.outroDebito, 0, 0};
        v.saldoCredorAnterior = c.saldoAnterior;
        v.valorDeducao = c.deducao;
        const ResumoCalculado r =
            CalculaResumo(v, {{u"S"_s, c.saidas}, {u"E"_s, c.entradas}, {u"X"_s, 99}});
        EXPECT_FALSE(r.semLancamentos);
        EXPECT_EQ(r.l001, c.saidas);
        EXPECT_EQ(r.l005, c.entradas);
        EXPECT_EQ(r.somasDebitos[0], c.saidas + c.outroDebito);
        EXPECT_EQ(r.l004, c.l004);
        EXPECT_EQ(r.l008, c.l008);
        EXPECT_EQ(r.l010, c.l010);
        EXPECT_EQ(r.l011, c.l011);
        EXPECT_EQ(r.l012, c.l012);
        EXPECT_EQ(r.l013, c.l013);
        EXPECT_EQ(r.l014, c.l014);
    }
    EXPECT_TRUE(CalculaResumo({}, {}).semLancamentos);
    EXPECT_EQ(TextoSimplesCentavos(123450), u"1234,5"_s);
    EXPECT_EQ(TextoSimplesCentavos(15000), u"150"_s);
    EXPECT_EQ(TextoSimplesCentavos(0), u"0"_s);
    EXPECT_EQ(TextoSimplesCentavos(-5001), u"-50,01"_s);
}

// The summary from the parameter window through the three dialogs to its sheet, in Orlumo,
// over notes of both regimes.
class JanelasResumo : public JanelasApuracaoTeste {
protected:
    void SetUp() override
    {
        JanelasApuracaoTeste::SetUp();
        DefineProgramaAtual(Programa::Orlumo);
    }

    // A note of one item with its ICMS row of base code 1 at 18 %.
    void nota18(const QString& es, double base, bool ss)
    {
        const qint64 doc = nota({.numero = es + QString::number(base),
                                 .es = es,
                                 .estabelecimento = u"7000"_s,
                                 .lp = !ss,
                                 .ss = ss});
        item(doc, u"P1"_s, 1, 1, base);
        tributo(doc, {.baseCalculo = base, .aliquota = 18});
    }

    // Opens the chain and types into its dialogs; em checks the summary window. Once the book
    // was shown, no page of the chain is left open.
    void percorre(
        const std::function<void(frmRelatoriosResumo*)>& em, bool ipi = false,
        const std::function<void(QLineEdit*)>& saldoCredor = [](QLineEdit* c) {
            c->setText(u"20"_s);
        })
    {
        QList<QPointer<QWidget>> paginas;
        QWidget* janela = CriaJanela(u"frmRelParam"_s);
        guarda(janela);
        auto* f = qobject_cast<frmRelParam*>(janela);
        f->show();
        f->optRegEntradasP9->setChecked(true);
        QuandoModal([&](QWidget* d1) {
            auto* debito = qobject_cast<frmRelParamResumo01*>(d1);
            ASSERT_NE(debito, nullptr);
            paginas << d1;
            QLineEdit* valor = debito->txtOutrosDebitosValorResumo01[0];
            // The box selects its text once it has the focus, before the user's first key.
            valor->setFocus();
            QCoreApplication::processEvents();
            QTest::keyClicks(valor, u"1x0."_s);
            EXPECT_EQ(valor->text(), u"10"_s);
            // Tabbing back keeps the amount, selected.
            debito->txtOutrosDebitosResumo01[1]->setFocus();
            valor->setFocus();
            QCoreApplication::processEvents();
            EXPECT_EQ(valor->text(), u"10"_s);
            EXPECT_EQ(valor->selectedText(), u"10"_s);
            QuandoModal([&](QWidget* d2) {
                auto* credito = qobject_cast<frmRelParamResumo02*>(d2);
                ASSERT_NE(credito, nullptr);
                paginas << d2;
                saldoCredor(credito->txt009SaldoCredorRes2);
                QuandoModal([&](QWidget* d3) {
                    auto* periodo = qobject_cast<frmRelParamResumosP9*>(d3);
                    ASSERT_NE(periodo, nullptr);
                    paginas << d3;
                    EXPECT_EQ(periodo->txtEstabelecimentoNome->text(), u"LOJA CENTRAL"_s);
                    periodo->txtDeducoesValor01->setText(u"30"_s);
                    periodo->txtUltimaPaginaImpressa->setText(u"12"_s);
                    // Without a period "Exibir" opens nothing and names the first date, which
                    // takes the focus.
                    periodo->activateWindow();
                    QTest::mouseClick(periodo->cmdExibir, Qt::LeftButton);
                    EXPECT_EQ(QApplication::focusWidget(), periodo->txtDataIni);
                    periodo->txtDataIni->setText(u"01/03/2024"_s);
                    periodo->txtDataFim->setText(u"31/03/2024"_s);
                    if (ipi)
                        periodo->optResumoP8->setChecked(true);
                    QuandoModal([&](QWidget* r) {
                        auto* resumo = qobject_cast<frmRelatoriosResumo*>(r);
                        ASSERT_NE(resumo, nullptr);
                        EXPECT_EQ(resumo->objectName(),
                                  ipi ? u"frmRelatoriosResumoP8"_s : u"frmRelatoriosResumoP9"_s);
                        em(resumo);
                    });
                    QTest::mouseClick(periodo->cmdExibir, Qt::LeftButton);
                    EXPECT_FALSE(periodo->isVisible()) << "closed with the book";
                });
                // Enter in a box goes on to the next page, not back.
                credito->txtOutrosCreditosResumo02[0]->setFocus();
                QTest::keyClick(credito->txtOutrosCreditosResumo02[0], Qt::Key_Return);
                EXPECT_FALSE(credito->isVisible()) << "closed with the book";
            });
            QTest::mouseClick(debito->cmdProximo, Qt::LeftButton);
            EXPECT_FALSE(debito->isVisible()) << "closed with the book";
        });
        QTest::mouseClick(f->cmdResumoIcms, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(paginas.size(), 3);
        for (const QPointer<QWidget>& p : paginas)
            EXPECT_TRUE(p.isNull() || !p->isVisible()) << p->objectName().toStdString();
    }
};

TEST_P(JanelasResumo, ResumoDoMesPelosDialogos)
{
    nota18(u"S"_s, 1000, false); // 180,00 of exits
    nota18(u"E"_s, 400, true);   // 72,00 + 18,00 of entries, of both regimes
    nota18(u"E"_s, 100, false);
    bool visto = false;
    percorre([&](frmRelatoriosResumo* r) {
        visto = true;
        EXPECT_TRUE(Mostra(r, u"180,00"_s));
        EXPECT_TRUE(Mostra(r, u"90,00"_s));
        EXPECT_TRUE(Mostra(r, u" 13"_s));
        const ResumoCalculado& c = r->resumo()->resumo();
        EXPECT_EQ(c.l004, 19000);
        EXPECT_EQ(c.l010, 11000);
        EXPECT_EQ(c.l013, 5000);
        EXPECT_EQ(c.l014, 0);
        const auto desenho = r->picRelatorio->desenho();
        const auto em = [&](const QString& texto, double x, double y) {
            return std::any_of(desenho.begin(), desenho.end(), [&](const ItemDesenho& i) {
                return i.texto == texto && qAbs(i.x - x) < 0.01 && qAbs(i.y - y) < 0.01;
            });
        };
        EXPECT_TRUE(em(u"190"_s, 274, 83)) << "004 in the sums";
        EXPECT_TRUE(em(u"20"_s, 244, 133)) << "009 in the auxiliary column";
        EXPECT_TRUE(em(u"50"_s, 275, 158)) << "013";
        EXPECT_TRUE(em(u"0"_s, 276, 163)) << "014";
    });
    EXPECT_TRUE(visto);
    EXPECT_EQ(mensagens.textos(), QStringList{u"Informe corretamente a Data Inicial."_s});
}

// The previous credit balance pasted with its thousands point, after a text that is no amount
// was refused naming the box: debits 190,00, credits 90,00, the deduction 30,00 leave
// 1.090,00 of credits, nothing to pay and 900,00 carried forward.
TEST_P(JanelasResumo, SaldoCredorColadoComPontoDeMilhar)
{
    nota18(u"S"_s, 1000, false);
    nota18(u"E"_s, 400, true);
    nota18(u"E"_s, 100, false);
    bool visto = false;
    percorre(
        [&](frmRelatoriosResumo* r) {
            visto = true;
            const ResumoCalculado& c = r->resumo()->resumo();
            EXPECT_EQ(c.l004, 19000);
            EXPECT_EQ(c.l008, 9000);
            EXPECT_EQ(c.l010, 109000);
            EXPECT_EQ(c.l013, 0);
            EXPECT_EQ(c.l014, 90000);
            EXPECT_TRUE(Mostra(r, u"1090"_s));
            EXPECT_TRUE(Mostra(r, u"900"_s));
        },
        false,
        [](QLineEdit* saldo) {
            saldo->setFocus();
            QCoreApplication::processEvents();
            for (const QString& colado : {u"abc"_s, u"1.000,00"_s}) {
                QApplication::clipboard()->setText(colado);
                QTest::keyClick(saldo, Qt::Key_V, Qt::ControlModifier);
            }
            EXPECT_EQ(saldo->text(), u"1.000,00"_s);
        });
    EXPECT_TRUE(visto);
    EXPECT_EQ(mensagens.textos(),
              (QStringList{u"Valor inválido no campo Saldo Credor do Período Anterior: "
                           "\"abc\" não é um número."_s,
                           u"Informe corretamente a Data Inicial."_s}));
}

TEST_P(JanelasResumo, PeriodoSemLinhasAvisaAoMostrarEAoImprimirEFolhaSemValores)
{
    const QString aviso = u"Não há lançamentos nesse período"_s;
    bool visto = false;
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(u"resumo.pdf"_s);
    percorre([&](frmRelatoriosResumo* r) {
        visto = true;
        EXPECT_TRUE(Mostra(r, u"RESUMO DA APURAÇÃO DO IMPOSTO"_s));
        for (const ItemDesenho& i : r->picRelatorio->desenho())
            EXPECT_NE(i.texto, u"10"_s) << "no typed value either";
        QuandoModal([](QWidget* escolha) { escolha->close(); });
        QTest::mouseClick(r->cmdSelecionar, Qt::LeftButton);
        QCoreApplication::processEvents();
        // Coming back from the printer choice does not say it again; the print does.
        EXPECT_EQ(mensagens.textos().count(aviso), 1);
        DefineImpressaoEmPDF();
        RoteiroDialogos dialogos;
        dialogos.responde(pdf);
        QTest::mouseClick(r->cmdImprimir, Qt::LeftButton);
        EXPECT_EQ(mensagens.textos().count(aviso), 2);
        const QString texto = TextoPDF(pdf);
        EXPECT_TRUE(texto.contains(u"RESUMO DA APURAÇÃO DO IMPOSTO"_s)) << texto.toStdString();
        EXPECT_FALSE(texto.contains(u"180,00"_s));
    });
    EXPECT_TRUE(visto);
}

// The IPI summary of a month of many notes takes every tax row of base code 1, whatever the
// company's IPI flag asks of the summary meanwhile: 14 exits of two items (a reduced base, a rate
// of two decimals) and 7 of them with a third item at a rate of four decimals, 3 entries, a
// cancelled exit and an exempt row left out. Exits: 14 x (1.234,56 x 9,75 % = 120,37 + (800,00 -
// 200,00) x 9,75 % = 58,50) + 7 x 1.500,00 x 3,2525 % (48,79) = 2.504,18 + 341,53 = 2.845,71;
// entries 3 x 500,00 x 10 % = 150,00, credited only to a company that pays IPI.
TEST_P(JanelasResumo, ResumoDoIpiComTodasAsLinhasDoMes)
{
    for (int k = 1; k <= 14; ++k) {
        const qint64 doc =
            nota({.numero = u"S%1"_s.arg(k), .es = u"S"_s, .estabelecimento = u"7000"_s});
        item(doc, u"P1"_s, 1, 2, 617.28);
        item(doc, u"P2"_s, 2, 4, 200);
        tributo(
            doc,
            {.produto = u"P1"_s, .tributo = u"IPI"_s, .baseCalculo = 1234.56, .aliquota = 9.75});
        tributo(doc, {.produto = u"P2"_s,
                      .tributo = u"IPI"_s,
                      .baseCalculo = 800,
                      .aliquota = 9.75,
                      .reducao = 200});
        if (k % 2 == 1) {
            item(doc, u"P3"_s, 3, 3, 500);
            tributo(
                doc,
                {.produto = u"P3"_s, .tributo = u"IPI"_s, .baseCalculo = 1500, .aliquota = 3.2525});
        }
        tributo(doc,
                {.produto = u"P1"_s, .tributo = u"ICMS"_s, .baseCalculo = 1234.56, .aliquota = 17});
    }
    for (int k = 1; k <= 3; ++k) {
        const qint64 doc = nota({.numero = u"E%1"_s.arg(k), .estabelecimento = u"7000"_s});
        item(doc, u"P1"_s, 1, 1, 500);
        tributo(doc, {.tributo = u"IPI"_s, .baseCalculo = 500, .aliquota = 10});
        tributo(doc, {.tributo = u"IPI"_s, .base = u"2"_s, .baseCalculo = 90, .aliquota = 10});
    }
    const qint64 cancelada = nota({.numero = u"S99"_s, .es = u"S"_s, .estabelecimento = u"7000"_s});
    item(cancelada, u"P1"_s, 1, 1, 10000);
    tributo(cancelada, {.tributo = u"IPI"_s, .baseCalculo = 10000, .aliquota = 10});
    sql("UPDATE CLFNotasFiscais SET SituacaoNotaICMS_IPI = '02' WHERE CdDoc = ?", {cancelada});
    for (const bool pagaIpi : {true, false}) {
        SCOPED_TRACE(pagaIpi);
        sql("UPDATE empresas SET ipi = ? WHERE codigo_empresa = ?", {pagaIpi, Empresa});
        bool visto = false;
        percorre(
            [&](frmRelatoriosResumo* r) {
                visto = true;
                const ResumoCalculado& c = r->resumo()->resumo();
                EXPECT_EQ(c.l001, 284571);
                EXPECT_EQ(c.l005, pagaIpi ? 15000 : 0);
                EXPECT_TRUE(Mostra(r, u"2.845,71"_s));
                // 004: 2.845,71 + the debit of 10,00 typed; 010: 005 + the balance of 20,00.
                EXPECT_EQ(c.l004, 285571);
                EXPECT_EQ(c.l010, pagaIpi ? 17000 : 2000);
            },
            true);
        EXPECT_TRUE(visto);
    }
}

INSTANCIA_MOTORES(JanelasResumo);

} // namespace
