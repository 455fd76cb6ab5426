#include "ApoioApuracao.h"
#include "core/interface/CentralizaJanela.h"
#include "core/programa/Programa.h"
#include "fiscalbooks/resumo/frmRelParamResumo01.h"
#include "fiscalbooks/resumo/frmRelParamResumo02.h"
#include "fiscalbooks/resumo/frmRelParamResumosP9.h"
#include "fiscalbooks/resumo/frmRelatoriosResumo.h"
#include "tests/apoio/Teclado.h"

#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace Qt::StringLiterals;

// The summary's three dialogs from Brevant's main window, by the keys alone: the menu, the
// fiscal books' parameters, the debit and credit dialogs, the period dialog with its dates typed
// and "Exibir"; the summary of a small month against its hand computation.

namespace {

class CadeiaDoResumo : public JanelasApuracaoTeste {
protected:
    void SetUp() override
    {
        JanelasApuracaoTeste::SetUp();
        DefineProgramaAtual(Programa::Brevant);
        // March: two exits, one with a reduced base (1.000,00 - 333,33 at 18 % = 120,00) and an
        // exempt row, the other at 12 % (102,00); a cancelled exit and an April one left out;
        // an entry at 17 % (85,00).
        const qint64 s1 = nota({.numero = u"101"_s,
                                .es = u"S"_s,
                                .emissao = {2024, 3, 5},
                                .estabelecimento = u"7000"_s});
        tributo(s1, {.baseCalculo = 1000, .aliquota = 18, .reducao = 333.33});
        tributo(s1, {.base = u"2"_s, .baseCalculo = 75});
        tributo(s1, {.produto = u"P2"_s, .baseCalculo = 850, .aliquota = 12, .valor = 102});
        const qint64 cancelada = nota({.numero = u"102"_s,
                                       .es = u"S"_s,
                                       .emissao = {2024, 3, 20},
                                       .estabelecimento = u"7000"_s});
        tributo(cancelada, {.baseCalculo = 500, .aliquota = 18});
        sql("UPDATE CLFNotasFiscais SET SituacaoNotaICMS_IPI = '02' WHERE CdDoc = ?", {cancelada});
        const qint64 abril = nota({.numero = u"103"_s,
                                   .es = u"S"_s,
                                   .emissao = {2024, 4, 2},
                                   .estabelecimento = u"7000"_s});
        tributo(abril, {.baseCalculo = 1000, .aliquota = 18});
        const qint64 e1 =
            nota({.numero = u"55"_s, .emissao = {2024, 3, 12}, .estabelecimento = u"7000"_s});
        tributo(e1, {.baseCalculo = 500, .aliquota = 17});
    }

    // The Tab stops of the modal page from the control that has the focus, once round.
    static QStringList VoltaDoTab()
    {
        QStringList paradas{teclado::NomeFoco()};
        for (int i = 0; i < 40; ++i) {
            teclado::Tecla(Qt::Key_Tab);
            if (teclado::NomeFoco() == paradas.front())
                return paradas;
            paradas << teclado::NomeFoco();
        }
        return paradas;
    }

    // A frame's three rows, each description before its amount (names with the row's number).
    static QStringList Descritos(const QString& descricao, const QString& valor)
    {
        QStringList nomes;
        for (const char* linha : {"01", "02", "03"})
            nomes << descricao.arg(QLatin1String(linha)) << valor.arg(QLatin1String(linha));
        return nomes;
    }

    // "Apuração do ICMS" chosen from the main window's menu and the focus on "Resumo da
    // Apuração".
    void ateOResumoIcms()
    {
        ASSERT_NE(icmsPeloMenu(), nullptr);
        teclado::TabAte(u"cmdResumoIcms"_s);
    }

    // The chain typed from the main window's menu. Each page is handed to naPagina as it holds
    // the focus, before a key is typed in it; the summary window to noResumo.
    void percorre(const std::function<void(QWidget*)>& naPagina,
                  const std::function<void(frmRelatoriosResumo*)>& noResumo)
    {
        ateOResumoIcms();
        if (::testing::Test::HasFatalFailure())
            return;
        QStringList paginas;
        teclado::NoModal([&](QWidget* debito) {
            paginas << debito->objectName();
            naPagina(debito);
            // Each description, then its amount.
            EXPECT_EQ(VoltaDoTab(), Descritos(u"txtOutrosDebitos%1Resumo01"_s,
                                              u"txtOutrosDebitosValor%1Resumo01"_s) +
                                        Descritos(u"txtEstornoCreditos%1Resumo01"_s,
                                                  u"txtEstornoCreditosValor%1Resumo01"_s) +
                                        QStringList{u"cmdProximo"_s});
            teclado::Digita(u"DIFERENCIAL DE ALIQUOTA"_s);
            teclado::Tecla(Qt::Key_Tab);
            teclado::Digita(u"12,34"_s);
            teclado::TabAte(u"txtEstornoCreditos01Resumo01"_s);
            teclado::Digita(u"CREDITO INDEVIDO"_s);
            teclado::Tecla(Qt::Key_Tab);
            teclado::Digita(u"5"_s);
            teclado::NoModal([&](QWidget* credito) {
                paginas << credito->objectName();
                naPagina(credito);
                EXPECT_EQ(VoltaDoTab(), Descritos(u"txtOutrosCreditos%1Resumo02"_s,
                                                  u"txtOutrosCreditosValor%1Resumo02"_s) +
                                            Descritos(u"txtEstornoDebitos%1Resumo02"_s,
                                                      u"txtEstornoDebitosValor%1Resumo02"_s) +
                                            QStringList({u"txt009SaldoCredorRes2"_s, u"cmdVoltar"_s,
                                                         u"cmdProximo"_s}));
                teclado::Digita(u"CIAP"_s);
                teclado::Tecla(Qt::Key_Tab);
                teclado::Digita(u"10,5"_s);
                teclado::TabAte(u"txtEstornoDebitosValor01Resumo02"_s);
                teclado::Digita(u"2"_s);
                teclado::TabAte(u"txt009SaldoCredorRes2"_s);
                teclado::Digita(u"30"_s);
                teclado::NoModal([&](QWidget* periodo) {
                    paginas << periodo->objectName();
                    naPagina(periodo);
                    // In reading order from the deduction, where the page opens: row by row
                    // through the guides (the delivery's place ends the first row) and the
                    // buttons, then round to the establishment, the page, the period and the
                    // choices above; the disabled code and the read-only name take no stop.
                    const QStringList volta = VoltaDoTab();
                    const QStringList esperada{u"txtDeducoes01"_s,
                                               u"txtDeducoesValor01"_s,
                                               u"txtNumero01"_s,
                                               u"txtData01"_s,
                                               u"txtInformacoesValor01"_s,
                                               u"txtOrgaoArrecadador01"_s,
                                               u"txtDataEntrega01"_s,
                                               u"txtLocalEntrega"_s,
                                               u"txtNumero02"_s,
                                               u"txtData02"_s,
                                               u"txtInformacoesValor02"_s,
                                               u"txtOrgaoArrecadador02"_s,
                                               u"txtNumero03"_s,
                                               u"txtData03"_s,
                                               u"txtInformacoesValor03"_s,
                                               u"txtOrgaoArrecadador03"_s,
                                               u"txtInfomacaoObservacao"_s,
                                               u"cmdVoltar"_s,
                                               u"cmdExibir"_s,
                                               u"cmdBuscaEstabelecimento"_s,
                                               u"txtUltimaPaginaImpressa"_s,
                                               u"txtDataIni"_s,
                                               u"txtDataFim"_s,
                                               u"cboMeses"_s,
                                               u"optRegEntradas"_s,
                                               u"opt1"_s};
                    EXPECT_EQ(volta, esperada);
                    // Typed in other boxes the chain would not reach the summary.
                    if (volta != esperada) {
                        periodo->close();
                        return;
                    }
                    teclado::Digita(u"COMPENSACAO"_s);
                    teclado::Tecla(Qt::Key_Tab);
                    teclado::Digita(u"11,84"_s);
                    teclado::Tecla(Qt::Key_Tab);
                    teclado::Digita(u"4471"_s);
                    teclado::Tecla(Qt::Key_Tab);
                    teclado::Digita(u"10042024"_s);
                    teclado::Tecla(Qt::Key_Tab);
                    teclado::Digita(u"100"_s);
                    teclado::TabAte(u"txtDataIni"_s);
                    // A whole date waits for Tab, as in every date box.
                    teclado::Digita(u"01032024"_s);
                    EXPECT_EQ(teclado::NomeFoco(), u"txtDataIni"_s);
                    teclado::Tecla(Qt::Key_Tab);
                    teclado::Digita(u"31032024"_s);
                    teclado::NoModal([&](QWidget* janela) {
                        paginas << janela->objectName();
                        auto* resumo = qobject_cast<frmRelatoriosResumo*>(janela);
                        if (resumo)
                            noResumo(resumo);
                        janela->close();
                    });
                    teclado::TabAte(u"cmdExibir"_s);
                    teclado::Tecla(Qt::Key_Return);
                });
                teclado::TabAte(u"cmdProximo"_s);
                teclado::Tecla(Qt::Key_Return);
            });
            teclado::TabAte(u"cmdProximo"_s);
            teclado::Tecla(Qt::Key_Return);
        });
        teclado::Tecla(Qt::Key_Return);
        EXPECT_EQ(paginas, (QStringList{u"frmRelParamResumo01"_s, u"frmRelParamResumo02"_s,
                                        u"frmRelParamResumosP9"_s, u"frmRelatoriosResumoP9"_s}));
    }
};

// Exits 222,00 + other debits 12,34 + reversed credits 5,00 = 239,34 (004); entries 85,00 +
// other credits 10,50 + reversed debits 2,00 = 97,50 (008), with the 30,00 brought forward
// 127,50 (010); the balance 111,84 (011) less the deduction 11,84 leaves 100,00 to pay.
TEST_P(CadeiaDoResumo, ResumoDoMesDigitadoPelasTeclasDoMenu)
{
    bool visto = false;
    percorre([](QWidget*) {},
             [&](frmRelatoriosResumo* r) {
                 visto = true;
                 const ResumoCalculado& c = r->resumo()->resumo();
                 EXPECT_EQ(c.l001, 22200);
                 EXPECT_EQ(c.l004, 23934);
                 EXPECT_EQ(c.l005, 8500);
                 EXPECT_EQ(c.l008, 9750);
                 EXPECT_EQ(c.l009, 3000);
                 EXPECT_EQ(c.l010, 12750);
                 EXPECT_EQ(c.l011, 11184);
                 EXPECT_EQ(c.l012, 10000);
                 EXPECT_EQ(c.l013, 10000);
                 EXPECT_EQ(c.l014, 0);
                 EXPECT_TRUE(Mostra(r, u"DIFERENCIAL DE ALIQUOTA"_s));
                 EXPECT_TRUE(Mostra(r, u"4471"_s));
                 EXPECT_TRUE(Mostra(r, u"10/04/2024"_s));
             });
    EXPECT_TRUE(visto);
    EXPECT_EQ(mensagens.textos(), QStringList());
}

// Every button of the chain answers Alt and its underlined letter: "&Próximo>>" (Alt+P) on,
// "<< &Voltar" (Alt+V) back, "&Exibir" (Alt+E) to the summary. Going back and on again keeps
// what was typed on each page.
TEST_P(CadeiaDoResumo, PaginasPelasTeclasDeAcesso)
{
    ateOResumoIcms();
    ASSERT_FALSE(HasFatalFailure());
    // The text of the page's control of that name ("(nenhum)" when the page has none).
    const auto texto = [](const QString& nome) {
        const QWidget* pagina = QApplication::activeModalWidget();
        if (const auto* c = pagina ? pagina->findChild<QLineEdit*>(nome) : nullptr)
            return c->text();
        if (const auto* b = pagina ? pagina->findChild<QPushButton*>(nome) : nullptr)
            return b->text();
        return u"(nenhum)"_s;
    };
    const auto alt = [](Qt::Key letra) { teclado::Tecla(letra, Qt::AltModifier); };
    // A key that presses nothing leaves its page up: closed here, the test fails and ends.
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&vigia] {
        vigia.setInterval(100);
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ADD_FAILURE() << modal->objectName().toStdString() << " stayed up";
            modal->close();
        }
    });
    vigia.start(60000);
    QStringList paginas, legendas;
    qint64 aPagar = -1;
    teclado::NoModal([&](QWidget* debito) {
        paginas << debito->objectName();
        legendas << texto(u"cmdProximo"_s);
        teclado::Digita(u"DIFERENCIAL DE ALIQUOTA"_s);
        // On, typed in, and back: the debit page as it was left.
        teclado::NoModal([&](QWidget* credito) {
            paginas << credito->objectName();
            legendas << texto(u"cmdVoltar"_s) << texto(u"cmdProximo"_s);
            teclado::Digita(u"CIAP"_s);
            alt(Qt::Key_V);
        });
        alt(Qt::Key_P);
        EXPECT_EQ(QApplication::activeModalWidget(), debito);
        EXPECT_EQ(texto(u"txtOutrosDebitos01Resumo01"_s), u"DIFERENCIAL DE ALIQUOTA"_s);
        teclado::NoModal([&](QWidget* credito) {
            paginas << credito->objectName();
            EXPECT_EQ(texto(u"txtOutrosCreditos01Resumo02"_s), u"CIAP"_s);
            // On to the period and back, then on again and the summary shown.
            teclado::NoModal([&](QWidget* periodo) {
                paginas << periodo->objectName();
                legendas << texto(u"cmdVoltar"_s) << texto(u"cmdExibir"_s);
                teclado::Digita(u"COMPENSACAO"_s);
                alt(Qt::Key_V);
            });
            alt(Qt::Key_P);
            EXPECT_EQ(QApplication::activeModalWidget(), credito);
            teclado::NoModal([&](QWidget* periodo) {
                paginas << periodo->objectName();
                EXPECT_EQ(texto(u"txtDeducoes01"_s), u"COMPENSACAO"_s);
                periodo->findChild<QLineEdit*>(u"txtDataIni"_s)->setText(u"01/03/2024"_s);
                periodo->findChild<QLineEdit*>(u"txtDataFim"_s)->setText(u"31/03/2024"_s);
                teclado::NoModal([&](QWidget* janela) {
                    paginas << janela->objectName();
                    if (auto* resumo = qobject_cast<frmRelatoriosResumo*>(janela))
                        aPagar = resumo->resumo()->resumo().l013;
                    janela->close();
                });
                alt(Qt::Key_E);
            });
            alt(Qt::Key_P);
        });
        alt(Qt::Key_P);
    });
    teclado::Tecla(Qt::Key_Return);
    EXPECT_EQ(paginas, (QStringList{u"frmRelParamResumo01"_s, u"frmRelParamResumo02"_s,
                                    u"frmRelParamResumo02"_s, u"frmRelParamResumosP9"_s,
                                    u"frmRelParamResumosP9"_s, u"frmRelatoriosResumoP9"_s}));
    EXPECT_EQ(legendas, (QStringList{u"&Próximo>>"_s, u"<< &Voltar"_s, u"&Próximo>>"_s,
                                     u"<<&Voltar"_s, u"&Exibir"_s}));
    // The month's exits 222,00 less its entries 85,00.
    EXPECT_EQ(aPagar, 13700);
    EXPECT_EQ(mensagens.textos(), QStringList());
}

// On an X screen under a window manager (resumo_na_tela): each page, once the window manager
// framed it where it was put, stands at the size its layout asks and every box as wide as it
// asks. The window manager's answers to the size a page is made with (widened to its minimum
// width) are no size anybody gave the page.
TEST_P(CadeiaDoResumo, CadaPaginaNoTamanhoQueOLayoutPedeNaTela)
{
    if (QGuiApplication::platformName() != u"xcb"_s)
        GTEST_SKIP() << "needs a window manager's frames: run on an X screen (resumo_na_tela)";
    QStringList apertadas;
    percorre(
        [&](QWidget* pagina) {
            const QDeadlineTimer prazo(std::chrono::seconds(30));
            while (!prazo.hasExpired() &&
                   !(Emoldurada(pagina) && ColocacaoConcluida(pagina) && NoLugarPedido(pagina)))
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            QTest::qWait(200);
            const QSize pede = pagina->sizeHint();
            if (pagina->width() < pede.width() || pagina->height() < pede.height())
                apertadas << u"%1 %2 x %3 < %4 x %5"_s.arg(pagina->objectName())
                                 .arg(pagina->width())
                                 .arg(pagina->height())
                                 .arg(pede.width())
                                 .arg(pede.height());
            for (const QLineEdit* caixa : pagina->findChildren<QLineEdit*>())
                if (caixa->isVisible() && caixa->width() < caixa->sizeHint().width())
                    apertadas << u"%1.%2 %3 < %4"_s.arg(pagina->objectName(), caixa->objectName())
                                     .arg(caixa->width())
                                     .arg(caixa->sizeHint().width());
        },
        [](frmRelatoriosResumo*) {});
    EXPECT_EQ(apertadas, QStringList());
}

INSTANCIA_MOTORES(CadeiaDoResumo);

} // namespace
