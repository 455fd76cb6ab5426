#include "ApoioPrincipal.h"
#include "company/assistente/AssistenteNovaEmpresa.h"
#include "company/assistente/PaginaAssistente.h"
#include "core/banco/ExecutaSQL.h"
#include "tests/apoio/Teclado.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace teclado;

// Keys typed as a user types them in windows opened from a program's main window, on an X
// screen under a window manager (scripts/tela-x.sh), where activation and focus are the window
// system's: a list's current row without a selection, the focus handed back after a dialog.

namespace {

// Runs acao once the window of that name is active with the focus in it, inside whatever modal
// loop is running then. A window that never comes fails the test and closes the modal windows,
// so no loop waits for ever.
void QuandoAtiva(const QString& nome, std::function<void(QWidget*)> acao)
{
    auto* espera = new QTimer;
    espera->setInterval(10);
    auto vezes = std::make_shared<int>(0);
    QObject::connect(espera, &QTimer::timeout, [espera, nome, acao, vezes] {
        QWidget* foco = QApplication::focusWidget();
        QWidget* janela = foco ? foco->window() : nullptr;
        const bool chegou = janela && janela->objectName() == nome;
        if (!chegou && ++*vezes < 3000)
            return;
        espera->stop();
        espera->deleteLater();
        if (chegou) {
            acao(janela);
            return;
        }
        ADD_FAILURE() << nome.toStdString() << " never came";
        while (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    espera->start();
}

class TeclasNaTela : public MenusDoPrograma {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != u"xcb"_s)
            GTEST_SKIP() << "focus as a window manager hands it: run on an X screen (ctest's "
                            "teclas_na_tela, scripts/tela-x.sh)";
        MenusDoPrograma::SetUp();
    }
    void abreNaTela(Programa programa)
    {
        abre(programa);
        principal->showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(principal.data()));
        principal->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(principal.data()));
        Assenta();
    }
};

// The establishments' lookup of the Sintegra file opens on the company's only establishment:
// Enter takes it, and the window keeps the code and name it opened with.
TEST_F(TeclasNaTela, BuscaDeEstabelecimentoTomaALinhaComEnter)
{
    ExecutaSQL(banco.db(),
               u"INSERT INTO CGePessoa (CdPessoa, DsPessoa, TipoRelCom, CodEmpresa, CdCNPJ, "
               u"CdInscEstadual) VALUES ('1', 'TECELAGEM VALE DO ITAJAI LTDA', 'ESTA', 30, "
               u"'82345678000170', '251234568')"_s);
    CodEstabelecimentoAtual = 1;
    abreNaTela(Programa::Brevant);
    // The register of establishments comes first, to add one; the user closes it as it is.
    QuandoAtiva(u"frmCadEstabelecimento"_s, [](QWidget* cadastro) { cadastro->close(); });
    QStringList naLista;
    QuandoAtiva(u"frmBuscaGenerica"_s, [&naLista](QWidget* busca) {
        naLista << busca->windowTitle();
        Tecla(Qt::Key_Return);
    });
    QString codigo, nome, depois;
    QuandoAtiva(u"frmSintegra"_s, [&](QWidget* sintegra) {
        TabAte(u"cmdBuscaEstabelecimento"_s);
        Tecla(Qt::Key_Space);
        codigo = Filho<QLineEdit>(sintegra, u"txtEstabelecimento"_s)->text();
        nome = Filho<QLineEdit>(sintegra, u"txtEstabelecimentoNome"_s)->text();
        depois = NomeFoco();
        sintegra->close();
    });
    Menu(principal.data(), u"mnuSintegra"_s);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 10000))
        << "the Sintegra window closed";
    EXPECT_EQ(naLista, QStringList{u"Estabelecimentos"_s});
    EXPECT_EQ(codigo, u"1"_s);
    EXPECT_EQ(nome, u"TECELAGEM VALE DO ITAJAI LTDA"_s);
    CodEstabelecimentoAtual = 0;
}

// The responsible person's page of the new-company wizard (F2), by keys in Brevant and Orlumo:
// Tab runs along the page's rows from the first telephone to the e-mail, and "Salvar" without
// the e-mail leaves the focus in the e-mail box its message asks for, where the e-mail typed
// then stays.
TEST_F(TeclasNaTela, ResponsavelPorTabEEmailPedidoNaSuaCaixa)
{
    for (const Programa programa : {Programa::Brevant, Programa::Orlumo}) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        abreNaTela(programa);
        QTest::keyClick(principal.data(), Qt::Key_F2);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return principal->areaJanelas->activeSubWindow() != nullptr; }, 10000))
            << "a window open by F2";
        QMdiSubWindow* sub = principal->areaJanelas->activeSubWindow();
        auto* assistente = qobject_cast<AssistenteNovaEmpresa*>(sub->widget());
        ASSERT_NE(assistente, nullptr);
        const QString pagina = u"frmNovaEmpresa4"_s;
        assistente->mostra(pagina);
        Filho<QLineEdit>(assistente->pagina(pagina), u"txtRepresentante_Nome"_s)->setFocus();
        Assenta();
        Digita(u"MARIANA SCHMITT"_s);
        Tecla(Qt::Key_Tab);
        Digita(u"52998224725"_s);
        Tecla(Qt::Key_Tab);
        Digita(u"47"_s);
        Tecla(Qt::Key_Tab);
        Digita(u"991234567"_s);
        QStringList caminho;
        for (int i = 0; i < 5; ++i) {
            Tecla(Qt::Key_Tab);
            caminho << NomeFoco();
        }
        EXPECT_EQ(caminho,
                  (QStringList{u"txtRepresentante_Ramal1"_s, u"txtRepresentante_DDD2"_s,
                               u"txtRepresentante_Telefone2"_s, u"txtRepresentante_Ramal2"_s,
                               u"txtRepresentante_Email"_s}));

        TabAte(u"cmdAvancar"_s);
        Tecla(Qt::Key_Space);
        ASSERT_FALSE(mensagens.textos().isEmpty());
        EXPECT_EQ(mensagens.textos().back(),
                  u"Informe corretamente o email do responsável pela pessoa jurídica."_s);
        EXPECT_EQ(NomeFoco(), u"txtRepresentante_Email"_s);
        Digita(u"mariana@tecelagem.com.br"_s);
        EXPECT_EQ(Filho<QLineEdit>(assistente->pagina(pagina), u"txtRepresentante_Email"_s)
                      ->text()
                      .toLower(),
                  u"mariana@tecelagem.com.br"_s);
        delete principal.data();
        ProcessaEventos();
    }
}

} // namespace
