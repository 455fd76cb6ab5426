#include "ApoioPrincipal.h"
#include "core/banco/ExecutaSQL.h"
#include "core/programa/EstadoPrograma.h"
#include "tests/apoio/Espera.h"
#include "tests/apoio/Teclado.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

// Keys of work windows as a user types them in the main window framed by a window manager, on an
// X screen of its own (ctest's teclado_na_tela, scripts/tela-x.sh): the window opened from the
// menu by its keys, the focus moved by Tab and the keys that reach the menu bar.

namespace {

class TecladoNaTela : public MenusDoPrograma, public ::testing::WithParamInterface<Motor> {
protected:
    TecladoNaTela() : MenusDoPrograma(GetParam()) {}

    void SetUp() override
    {
        if (QGuiApplication::platformName() != u"xcb"_s)
            GTEST_SKIP() << "keys as a window manager hands them: run on an X screen "
                            "(ctest's teclado_na_tela, scripts/tela-x.sh)";
        MenusDoPrograma::SetUp();
    }

    void abreNaTela(Programa programa)
    {
        abre(programa);
        principal->resize(1366, 740);
        principal->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(principal.data()));
        principal->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(principal.data()));
    }
    // The window the menu item opens, as the user reaches it: a work window of the main window,
    // or a dialog of its own (then acao runs while it is up).
    QWidget* subJanela(const QString& nome) const
    {
        for (const QMdiSubWindow* sub : principal->areaJanelas->subWindowList())
            if (sub->widget() && sub->widget()->objectName() == nome && sub->isVisible())
                return sub->widget();
        return nullptr;
    }
    QMenu* menu(const QString& nome) const { return principal->findChild<QMenu*>(nome); }
};

// Brevant's batch of issued NF-e by keys: the file chosen with F4 in the path box (its "..."),
// the focus then on "Importar";
// Alt and the letter of a main-window menu open that menu, not a button of the window; Escape
// closes the window.
TEST_P(TecladoNaTela, LoteDeNFeSaidaPorTeclas)
{
    QTemporaryDir pasta;
    const QStringList arquivos{pasta.filePath(u"201-nfe.xml"_s), pasta.filePath(u"202-nfe.xml"_s)};
    dialogos.respondeVarios(arquivos);
    abreNaTela(Programa::Brevant);
    teclado::Menu(principal.data(), u"mnu_XMLSaida"_s);
    QWidget* lote = subJanela(u"frmLoteXML"_s);
    ASSERT_NE(lote, nullptr);
    ASSERT_TRUE(lote->isAncestorOf(teclado::Foco()));
    // The "..." beside the path box is out of the Tab order: F4 in the box opens the file
    // dialog, and the files chosen leave the focus on "Importar".
    teclado::TabAte(u"txtCaminho"_s);
    teclado::Tecla(Qt::Key_F4);
    EXPECT_FALSE(Filho<QLineEdit>(lote, u"txtCaminho"_s)->text().isEmpty());
    EXPECT_EQ(teclado::NomeFoco(), u"cmdImportaXML"_s);

    QSignalSpy portal(Filho<QAbstractButton>(lote, u"cmdNfePortal"_s), &QAbstractButton::clicked);
    QTest::keyClick(teclado::Foco(), Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(Chega(QApplication::activePopupWidget,
                      static_cast<QWidget*>(menu(u"mnuLivrosFiscais"_s)), 2000))
        << "the menu mnuLivrosFiscais open by Alt+F";
    // Escape closes the menu, a second one leaves the menu bar for the window's control, and
    // a third closes the window.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    teclado::Assenta();
    teclado::Tecla(Qt::Key_Escape);
    EXPECT_EQ(portal.count(), 0);
    ASSERT_TRUE(lote->isAncestorOf(teclado::Foco())) << teclado::NomeFoco().toStdString();
    teclado::Tecla(Qt::Key_Escape);
    EXPECT_EQ(subJanela(u"frmLoteXML"_s), nullptr);
}

// "Pelo mês" of the fiscal books' parameters: the arrows on the closed list open it and change
// no date, a month chosen from the list fills the period, and dates typed over it leave the list
// showing "Mês", not the month it filled.
TEST_P(TecladoNaTela, MesDosLivrosSoPelaLista)
{
    abreNaTela(Programa::Brevant);
    teclado::Menu(principal.data(), u"mnuRelFiscal"_s);
    QWidget* parametros = subJanela(u"frmRelParam"_s);
    ASSERT_NE(parametros, nullptr);
    auto* meses = Filho<QComboBox>(parametros, u"cboMeses"_s);
    auto* inicio = Filho<QLineEdit>(parametros, u"txtDataIni"_s);
    auto* fim = Filho<QLineEdit>(parametros, u"txtDataFim"_s);
    const auto periodo = [&] { return inicio->text() + u'-' + fim->text(); };
    teclado::TabAte(u"optRegEntradas"_s);
    teclado::Tecla(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(teclado::NomeFoco(), u"cboMeses"_s);
    teclado::Tecla(Qt::Key_Down);
    EXPECT_EQ(periodo(), u"-"_s);
    EXPECT_EQ(meses->currentIndex(), -1);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    teclado::Tecla(Qt::Key_End);
    teclado::Tecla(Qt::Key_Return);
    const QString ano = QString::number(QDate::currentDate().year());
    EXPECT_EQ(periodo(), u"01/12/%1-31/12/%1"_s.arg(ano));
    EXPECT_EQ(meses->currentText(), u"Dezembro"_s);

    // Back on the list after the choice, the arrows open it again and step to no other month.
    teclado::TabAte(u"cboMeses"_s);
    teclado::Tecla(Qt::Key_Down);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    teclado::Tecla(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(periodo(), u"01/12/%1-31/12/%1"_s.arg(ano));
    EXPECT_EQ(meses->currentText(), u"Dezembro"_s);

    inicio->setFocus();
    teclado::Assenta();
    teclado::Digita(u"01112025"_s);
    EXPECT_EQ(meses->currentIndex(), -1);
    EXPECT_EQ(meses->currentText(), QString());
    EXPECT_EQ(periodo(), u"01/11/2025-31/12/%1"_s.arg(ano));
}

// The windows that show a fiscal book or write a declaration, opened from Brevant's menus by
// keys: Alt and the first letter of "Exibir" or "Gerar" press that button, not the main window's
// menu of the letter ("Conexões" takes E), and the arrows on "Pelo mês" open its list without
// filling the period.
TEST_P(TecladoNaTela, GeracaoPorTeclaDeAcesso)
{
    struct Caso {
        QString item, janela, botao;
        Qt::Key letra;
    };
    const QList<Caso> casos{
        {u"mnuRelFiscal"_s, u"frmRelParam"_s, u"cmdExibir"_s, Qt::Key_E},
        {u"mnuRelISSQN"_s, u"frmRelParamISSQN"_s, u"cmdExibir"_s, Qt::Key_E},
        {u"mnuSintegra"_s, u"frmSintegra"_s, u"cmdGerarArquivo"_s, Qt::Key_G},
        {u"mnuSpedFiscal"_s, u"frmSpedFiscal"_s, u"cmdGerar"_s, Qt::Key_G},
        {u"mnu_SPEDContribuicoes"_s, u"frmSpedPisCofins"_s, u"cmdGerar"_s, Qt::Key_G},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.janela.toStdString());
        abreNaTela(Programa::Brevant);
        QString legenda, periodo = u"(sem mês)"_s;
        int apertos = -1;
        QWidget* menuAberto = nullptr;
        const auto usa = [&](QWidget* janela) {
            if (janela->objectName() != caso.janela) {
                ADD_FAILURE() << janela->objectName().toStdString() << " opened first";
                janela->close();
                return;
            }
            if (auto* meses = janela->findChild<QComboBox*>(u"cboMeses"_s)) {
                const auto datas = [janela] {
                    return Filho<QLineEdit>(janela, u"txtDataIni"_s)->text() + u'-' +
                           Filho<QLineEdit>(janela, u"txtDataFim"_s)->text();
                };
                const QString antes = datas();
                meses->setFocus();
                teclado::Assenta();
                teclado::Tecla(Qt::Key_Down);
                periodo = QApplication::activePopupWidget() && datas() == antes ? u"lista aberta"_s
                                                                                : datas();
                if (QApplication::activePopupWidget())
                    teclado::Tecla(Qt::Key_Escape);
            }
            auto* botao = Filho<QAbstractButton>(janela, caso.botao);
            legenda = botao->text().remove(u'&');
            // Pressed, not run: the keys are what this case is about.
            QObject::disconnect(botao, &QAbstractButton::clicked, nullptr, nullptr);
            QSignalSpy aperto(botao, &QAbstractButton::clicked);
            teclado::Tecla(caso.letra, Qt::AltModifier);
            apertos = int(aperto.count());
            menuAberto = QApplication::activePopupWidget();
            if (menuAberto)
                menuAberto->close();
            janela->close();
        };
        if (const QString item = caso.item; item == u"mnuRelFiscal"_s || item == u"mnuRelISSQN"_s) {
            teclado::Menu(principal.data(), item);
            QWidget* janela = subJanela(caso.janela);
            ASSERT_NE(janela, nullptr);
            usa(janela);
        } else {
            teclado::NoModal(usa);
            teclado::Menu(principal.data(), item);
        }
        EXPECT_EQ(apertos, 1);
        EXPECT_EQ(menuAberto, nullptr);
        EXPECT_TRUE(legenda == u"Exibir"_s || legenda.startsWith(u"Gerar"_s))
            << legenda.toStdString();
        EXPECT_EQ(periodo, u"lista aberta"_s);
        delete principal.data();
        ProcessaEventos();
    }
}

// Brevant's entry list from the menu: Enter on an entry opens "Alteração de lançamento", Escape
// closes it, and the focus is back in the list below, so the first Alt and a menu's letter opens
// that menu.
TEST_P(TecladoNaTela, AltDepoisDoEscDaAlteracaoAbreOMenu)
{
    const QDate dia = QDate::currentDate().addDays(-1);
    ExecutaSQL(banco.db(),
               u"INSERT INTO lancamentos (codempresa, lancamento, dateEntrada, dateSaida, "
               "codcdebito, codccredito, historico, fornecedor, no_doc, valor, cfop, LP) VALUES "
               "(30, ?, ?, ?, 5, 30, 'VENDA', '', '', 10, '0000', TRUE)"_s,
               {dia, dia, dia});
    abreNaTela(Programa::Brevant);
    teclado::Menu(principal.data(), u"mnuAltExcLanc"_s);
    QWidget* busca = subJanela(u"frmAltLancamentosNew"_s);
    ASSERT_NE(busca, nullptr);
    auto* lista = Filho<QTreeWidget>(busca, u"lvwLista"_s);
    ASSERT_GE(lista->topLevelItemCount(), 1);
    lista->setCurrentItem(lista->topLevelItem(0));
    lista->setFocus();
    teclado::Assenta();
    QString aberta;
    teclado::NoModal([&](QWidget* alteracao) {
        aberta = alteracao->objectName();
        teclado::Tecla(Qt::Key_Escape);
    });
    teclado::Tecla(Qt::Key_Return);
    EXPECT_EQ(aberta, u"frmAltLancamentos1"_s);
    // The focus the window manager gives back, waited for as a user's next key would be.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return teclado::Foco() && busca->isAncestorOf(teclado::Foco()); }, 3000))
        << "the focus back in the search, now on " << teclado::NomeFoco().toStdString();
    EXPECT_EQ(QApplication::activeWindow(), principal.data());
    // A menu whose letter no button of the list takes.
    QSet<QChar> usadas;
    for (const QAbstractButton* b : busca->findChildren<QAbstractButton*>())
        if (const qsizetype i = b->text().indexOf(u'&'); i >= 0 && i + 1 < b->text().size())
            usadas.insert(b->text().at(i + 1).toUpper());
    QAction* livre = nullptr;
    for (QAction* a : principal->menuBar()->actions())
        if (const qsizetype i = a->text().indexOf(u'&');
            a->isVisible() && a->menu() && i >= 0 &&
            !usadas.contains(a->text().at(i + 1).toUpper()))
            livre = livre ? livre : a;
    ASSERT_NE(livre, nullptr);
    const QChar letra = livre->text().at(livre->text().indexOf(u'&') + 1).toUpper();
    QTest::keyClick(teclado::Foco(), Qt::Key(Qt::Key_A + (letra.unicode() - u'A')),
                    Qt::AltModifier);
    ASSERT_TRUE(Chega(QApplication::activePopupWidget, static_cast<QWidget*>(livre->menu()), 2000))
        << "the menu " << livre->menu()->objectName().toStdString() << " open by Alt+"
        << QString(letra).toStdString();
    QApplication::activePopupWidget()->close();
    busca->close();
}

INSTANTIATE_TEST_SUITE_P(Motores, TecladoNaTela, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
