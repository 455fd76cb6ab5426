#include "DadosDashboard.h"
#include "books/caixa/LivroCaixa.h"
#include "core/config/Configuracoes.h"
#include "core/config/Ini.h"
#include "core/config/Pastas.h"
#include "core/empresa/ControleEmpresaRede.h"
#include "core/interface/QuadroPrincipal.h"
#include "dashboard/janelas/frmDashInformacoes.h"
#include "dashboard/janelas/frmDashboard.h"
#include "dashboard/modelo/ImagemFundo.h"
#include "dashboard/modelo/PaginasWeb.h"
#include "tests/apoio/LinhasSQL.h"
#include "tests/apoio/Teclado.h"
#include "tests/programs/ApoioPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// Presses and releases the left button over the control, as a click.
void Clica(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

void ClicaDuasVezes(QWidget* w)
{
    QTest::mouseDClick(w, Qt::LeftButton, {}, w->rect().center());
}

// A pointer movement over the control with these buttons held, at a point in pixels.
void Move(QWidget* w, QPoint ponto, Qt::MouseButtons botoes)
{
    QMouseEvent e(QEvent::MouseMove, ponto, w->mapToGlobal(ponto), Qt::NoButton, botoes,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

QByteArray Conteudo(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

class Dashboard : public FormularioTeste, public ::testing::WithParamInterface<Motor> {
protected:
    Dashboard() : FormularioTeste(GetParam()) {}

    void SetUp() override
    {
        PreparaEmpresaDashboard(banco.db());
        DefineProgramaAtual(Programa::Tervano);
        RegistraJanelasDoSistema();
        principal = NovaPrincipal(Programa::Tervano);
        principal->show();
        ProcessaEventos();
    }

    void TearDown() override
    {
        delete principal.data();
        ProcessaEventos();
        CodEmpresaAtual = 0;
    }

    // Opens the dashboard through the registry, closing every modal window it shows.
    frmDashboard* abre(QStringList* modais = nullptr)
    {
        AtendeModais atende([](QWidget* modal) { modal->close(); });
        QWidget* janela = CriaJanela(u"frmDashboard"_s, principal);
        EXPECT_NE(janela, nullptr);
        MostraJanela(janela, false);
        ProcessaEventos();
        if (modais)
            *modais = atende.atendidas();
        return qobject_cast<frmDashboard*>(janela);
    }

    // The dashboard with its quick entry shown and the movement chosen.
    frmDashboard* abreLancamento(QPushButton* frmDashboard::*movimento)
    {
        frmDashboard* p = abre();
        if (!p)
            return nullptr;
        p->chkLancamentoContabil->setChecked(true);
        Clica(p->*movimento);
        p->activateWindow();
        return p;
    }

    void fecha(frmDashboard* painel)
    {
        Clica(painel->imgFecharMeuVarnel);
        ProcessaEventos();
    }

    bool barrasVisiveis() const
    {
        return principal->clbSideIcon->isVisibleTo(principal) &&
               principal->clbIcones->isVisibleTo(principal);
    }

    static int indice(const QString& nome)
    {
        for (int i = 0; i < NumeroBlocos; ++i)
            if (Blocos()[i].nome == nome)
                return i;
        return -1;
    }

    QStringList subJanelas() const
    {
        QStringList nomes;
        for (QMdiSubWindow* sub : principal->areaJanelas->subWindowList())
            nomes << sub->widget()->objectName();
        return nomes;
    }

    static QTreeWidgetItem* linha(frmDashboard* p, int n)
    {
        return p->lvwConfiguracao->topLevelItem(n - 1);
    }

    // A click in the shortcut list, applied once the list has handled it.
    static void clicaLista(frmDashboard* p)
    {
        QTest::mouseClick(p->lvwConfiguracao->viewport(), Qt::LeftButton, {}, QPoint(2, 200));
        ProcessaEventos();
    }

    QPointer<mdiPrincipal> principal;
};

TEST_P(Dashboard, FirstOpeningShowsTheTutorialAndTheStoredLayout)
{
    QStringList modais;
    frmDashboard* p = abre(&modais);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(modais, QStringList{u"frmDashTutorial"_s});
    EXPECT_EQ(Conteudo(ArquivoLayout()), QByteArray());
    EXPECT_FALSE(barrasVisiveis());

    int mostrados = 0, marcados = 0;
    for (int i = 0; i < NumeroBlocos; ++i) {
        const bool visivel = p->imagens[i]->isVisibleTo(p);
        EXPECT_EQ(visivel, Blocos()[i].mostrado) << i;
        EXPECT_EQ(p->rotulos[i]->isVisibleTo(p), visivel) << i;
        mostrados += visivel;
        marcados += linha(p, Blocos()[i].linha)->checkState(0) == Qt::Checked;
    }
    EXPECT_EQ(mostrados, 17);
    EXPECT_EQ(marcados, 17);
    for (QWidget* painel :
         {static_cast<QWidget*>(p->pctConfiguracoes),
          static_cast<QWidget*>(p->ptcLancamentoCaixaDash), static_cast<QWidget*>(p->frames[0])})
        EXPECT_FALSE(painel->isVisibleTo(p));
    EXPECT_EQ(linha(p, 1)->text(0), u"Clientes"_s);
    EXPECT_EQ(linha(p, 1)->data(0, Qt::UserRole).toString(), u"Cliente"_s);

    // The next tick writes the whole layout.
    EXPECT_TRUE(p->timPosicao->isActive());
    EXPECT_EQ(p->timPosicao->interval(), 1000);
    EXPECT_TRUE(QTest::qWaitFor([] { return !Conteudo(ArquivoLayout()).isEmpty(); }, 5000));
    EXPECT_EQ(Conteudo(ArquivoLayout()), TextoLayout(LayoutPadrao()));

    // The fixed buttons stand at the top right of the maximised window.
    const int largura = p->parentWidget()->width();
    EXPECT_GT(p->imgFecharMeuVarnel->x(), largura - 80);
    EXPECT_GT(p->imgFecharMeuVarnel->x(), p->imgConfiguracoes->x());
    EXPECT_GT(p->imgConfiguracoes->x(), p->imgInfo->x());

    fecha(p);
    EXPECT_TRUE(barrasVisiveis());
    EXPECT_EQ(subJanelas(), QStringList());
}

TEST_P(Dashboard, LayoutIsKeptBetweenOpeningsUntilTheReset)
{
    frmDashboard* p = abre();
    ASSERT_NE(p, nullptr);
    const int clientes = indice(u"Clientes"_s);
    QLabel* img = p->imagens[clientes];
    // Dragged with the left button 30 pixels right and 20 down of its corner: half of it.
    const QPoint antes = img->pos();
    Move(img, QPoint(30, 20), Qt::LeftButton);
    EXPECT_EQ(img->pos(), antes + QPoint(15, 10));
    Move(img, QPoint(30, 20), Qt::RightButton | Qt::LeftButton);
    EXPECT_EQ(img->pos(), antes + QPoint(15, 10));
    const float top = p->layout().blocos[clientes].top;
    EXPECT_EQ(top, 480 + 150);

    // Products off in the list; the calendar and the quick entry on.
    linha(p, 4)->setCheckState(0, Qt::Unchecked);
    clicaLista(p);
    EXPECT_FALSE(p->imagens[indice(u"Produtos"_s)]->isVisibleTo(p));
    p->chkCalendarioWidget->setChecked(true);
    p->chkLancamentoContabil->setChecked(true);
    EXPECT_TRUE(p->frames[2]->isVisibleTo(p));
    EXPECT_TRUE(p->ptcLancamentoCaixaDash->isVisibleTo(p));
    EXPECT_EQ(Conteudo(ArquivoPagina(PaginaPainel::Calendario)),
              TextoPagina(PaginaPainel::Calendario, QString()));
    p->Posicoes();
    // Moved after the last save: the next opening shows the saved place.
    Move(img, QPoint(30, 20), Qt::LeftButton);
    fecha(p);

    QStringList modais;
    p = abre(&modais);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(modais, QStringList());
    EXPECT_FALSE(barrasVisiveis());
    EXPECT_EQ(p->layout().blocos[clientes].top, top);
    EXPECT_EQ(p->imagens[clientes]->pos(), antes + QPoint(15, 10));
    EXPECT_FALSE(p->imagens[indice(u"Produtos"_s)]->isVisibleTo(p));
    EXPECT_EQ(linha(p, 4)->checkState(0), Qt::Unchecked);
    EXPECT_TRUE(p->chkCalendarioWidget->isChecked());
    EXPECT_TRUE(p->frames[2]->isVisibleTo(p));
    EXPECT_FALSE(p->navegadores[2]->source().isEmpty());
    EXPECT_TRUE(p->ptcLancamentoCaixaDash->isVisibleTo(p));
    EXPECT_FALSE(p->chkNoticias->isChecked());

    // The panel closed by its picture comes back at the top left.
    Clica(p->fechaPaineis[2]);
    EXPECT_FALSE(p->chkCalendarioWidget->isChecked());
    EXPECT_FALSE(p->frames[2]->isVisibleTo(p));
    EXPECT_EQ(p->layout().paineis[2].top, 0);
    EXPECT_EQ(p->layout().paineis[2].left, 100);

    // The reset deletes the file and closes; the next opening is a first one again.
    Clica(p->imgConfiguracoes);
    EXPECT_TRUE(p->pctConfiguracoes->isVisibleTo(p));
    Clica(p->Label2);
    ProcessaEventos();
    EXPECT_FALSE(QFile::exists(ArquivoLayout()));
    EXPECT_TRUE(barrasVisiveis());
    EXPECT_EQ(subJanelas(), QStringList());
    p = abre(&modais);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(modais, QStringList{u"frmDashTutorial"_s});
    EXPECT_EQ(p->layout().blocos[clientes].top, 480);
    EXPECT_TRUE(p->imagens[indice(u"Produtos"_s)]->isVisibleTo(p));
}

TEST_P(Dashboard, PanelsMoveByTheirUncoveredStripsOnly)
{
    frmDashboard* p = abre();
    ASSERT_NE(p, nullptr);
    p->chkNoticias->setChecked(true);
    QFrame* noticias = p->frames[0];
    const QPoint antes = noticias->pos();
    // Over the browser: the browser's own.
    Move(p->navegadores[0]->viewport(), QPoint(40, 40), Qt::LeftButton);
    EXPECT_EQ(noticias->pos(), antes);
    // The left strip (16 pixels wide) moves it.
    Move(noticias, QPoint(8, 100), Qt::LeftButton);
    EXPECT_EQ(noticias->pos(), antes + QPoint(4, 50));

    // The settings panel moves without a lower bound; a click on the bare window closes it.
    Clica(p->imgConfiguracoes);
    QFrame* config = p->pctConfiguracoes;
    EXPECT_EQ(p->layout().paineis[0].top, 5760 + 750);
    const QPoint inicio = config->pos();
    Move(config, QPoint(2, -400), Qt::LeftButton);
    EXPECT_EQ(config->pos(), inicio + QPoint(1, -200));
    Clica(p->lblFecharConfiguracoes);
    EXPECT_TRUE(config->isVisibleTo(p));
    QTest::mouseClick(p->imgFundoCliente, Qt::LeftButton, {}, QPoint(600, 700));
    EXPECT_FALSE(config->isVisibleTo(p));
}

TEST_P(Dashboard, InformationWindowTicksItsShortcutsOnly)
{
    frmDashboard* p = abre();
    ASSERT_NE(p, nullptr);
    QStringList vistas;
    {
        AtendeModais atende([&vistas](QWidget* modal) {
            auto* info = qobject_cast<frmDashInformacoes*>(modal);
            ASSERT_NE(info, nullptr);
            Clica(info->lblSelecionarEmpresa);
            Clica(info->Image3);
            vistas << u"aberta"_s;
            modal->close();
        });
        Clica(p->imgInfo);
    }
    EXPECT_EQ(vistas, QStringList{u"aberta"_s});
    EXPECT_EQ(linha(p, 21)->checkState(0), Qt::Checked);
    EXPECT_EQ(linha(p, 19)->checkState(0), Qt::Unchecked);
    const int reabertura = indice(u"AbreExercicio"_s);
    EXPECT_FALSE(p->imagens[reabertura]->isVisibleTo(p));
    p->Posicoes();
    EXPECT_TRUE(Conteudo(ArquivoLayout())
                    .contains("[imgAbreExercicio]\r\nTOP=3240\r\n"
                              "LEFT=14280\r\nATIVO=TRUE\r\n"));
    clicaLista(p);
    EXPECT_TRUE(p->imagens[reabertura]->isVisibleTo(p));
}

TEST_P(Dashboard, BackgroundPictureIsStoredAndReverted)
{
    frmDashboard* p = abre();
    ASSERT_NE(p, nullptr);
    QImage imagem(8, 8, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    const QString png = banco.arquivo(u"fundo.png"_s), jpg = banco.arquivo(u"fundo.jpg"_s),
                  maiusculo = banco.arquivo(u"FUNDO.JPG"_s);
    ASSERT_TRUE(imagem.save(png, "PNG"));
    ASSERT_TRUE(imagem.save(jpg, "JPG"));
    ASSERT_TRUE(imagem.save(maiusculo, "JPG"));
    const QString copiaJpg = CaminhoDados(u"ImagemCliente.jpg"_s),
                  copiaPng = CaminhoDados(u"ImagemCliente.png"_s);

    dialogos.responde(jpg);
    Clica(p->cmdBuscaImagem);
    EXPECT_EQ(Conteudo(copiaJpg), Conteudo(jpg));
    EXPECT_FALSE(p->imgFundoCliente->pixmap().isNull());
    // A picture of the other kind replaces it: the old JPEG would hide it at the next opening.
    dialogos.responde(maiusculo);
    Clica(p->cmdBuscaImagem);
    EXPECT_EQ(Conteudo(copiaPng), Conteudo(maiusculo));
    EXPECT_FALSE(QFile::exists(copiaJpg));
    // Cancelled: nothing changes.
    dialogos.cancela();
    Clica(p->cmdBuscaImagem);
    EXPECT_EQ(p->txtImagem->text(), maiusculo);
    EXPECT_TRUE(QFile::exists(copiaPng));

    // The icon clears the picture for now; the copy is what the next opening shows, unless
    // the screen is 800 pixels wide or less (as the tests' screen is), where every resize
    // clears it.
    Clica(p->imgVoltarFundoPadrao);
    EXPECT_TRUE(p->imgFundoCliente->pixmap().isNull());
    fecha(p);
    EXPECT_EQ(ImagemFundoGuardada(), copiaPng);
    p = abre();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->imgFundoCliente->pixmap().isNull(), p->screen()->geometry().width() <= 800);
    // The caption removes the copy.
    Clica(p->lblVoltarFundoPadrao);
    EXPECT_TRUE(p->imgFundoCliente->pixmap().isNull());
    EXPECT_FALSE(QFile::exists(copiaPng));
    EXPECT_FALSE(QFile::exists(copiaJpg));
}

TEST_P(Dashboard, EveryTileOpensItsWork)
{
    const QStringList NaoModais = {u"frmPortalWeb"_s, u"AbreAssistenteNovaEmpresaTervano"_s,
                                   u"frmSelecao"_s};
    // The modal windows the tiles open, in the file's order (the customer and supplier register
    // with what it registers); the lookup of the invoices to complete and the backdrop are the
    // real ones, the others stand-ins.
    const QStringList esperadas = {
        u"frmCadPessoaLF CLIE"_s,
        u"frmCadPessoaLF FORN"_s,
        u"frmCadUnidades"_s,
        u"frmCadProdutos"_s,
        u"frmExtraCaixa"_s,
        u"frmPlano"_s,
        u"frmBuscaGenerica"_s,
        u"frmRelParam"_s,
        u"frmRelParamISSQN"_s,
        u"frmContabilista"_s,
        u"frmLivroDiarioNormal"_s,
        u"frmRazao"_s,
        u"frmRazaoConta"_s,
        u"frmGray"_s,
        u"frmLivroRegSaidaSimplificado"_s,
        u"frmLivroRegSimplificado"_s,
        u"frmAltLancamentos"_s,
        u"frmLivroCaixa"_s,
        u"frmGerarBackupMdb"_s,
        u"frmACPV"_s,
        u"frmReabrirExercicios"_s,
        u"frmNotificacoesAlertas"_s,
    };
    for (const QString& janela : esperadas) {
        const QString nome = janela.section(u' ', 0, 0);
        if (nome != u"frmBuscaGenerica"_s && nome != u"frmGray"_s)
            RegistraSubstituta(nome, true, {u"lblCadastro"_s});
    }
    for (const QString& nome : NaoModais)
        RegistraSubstituta(nome, false, {u"optFacebook"_s, u"optSuporte"_s, u"optYouTube"_s});
    RegistraSubstituta(u"frmSintegra"_s, true);
    frmDashboard* p = abre();
    ASSERT_NE(p, nullptr);

    // Each tile but those that start programs or close the dashboard, in the file's order.
    QStringList abertas;
    bool temporizadorParado = false;
    AtendeModais atende([&](QWidget* modal) {
        QString nome = modal->objectName();
        if (auto* cadastro = modal->findChild<QLabel*>(u"lblCadastro"_s);
            cadastro && nome == u"frmCadPessoaLF"_s)
            nome += u' ' + cadastro->text();
        if (nome == u"frmGerarBackupMdb"_s)
            temporizadorParado = !p->timPosicao->isActive();
        abertas << nome;
        modal->close();
    });
    for (int i = 0; i < NumeroBlocos; ++i) {
        const Bloco& b = Blocos()[i];
        if (b.nome == u"LP"_s || b.nome == u"CT"_s || b.nome == u"Folha"_s ||
            b.nome == u"SelecionarEmpresa"_s)
            continue;
        // Only the picture answers.
        ClicaDuasVezes(p->rotulos[i]);
        ClicaDuasVezes(p->imagens[i]);
        ProcessaEventos();
    }
    EXPECT_EQ(abertas, esperadas);
    EXPECT_TRUE(temporizadorParado);
    EXPECT_TRUE(p->timPosicao->isActive());
    // The three portal pages and the new-company wizard open not modal.
    EXPECT_TRUE(subJanelas().contains(u"frmPortalWeb"_s));
    EXPECT_TRUE(subJanelas().contains(u"AbreAssistenteNovaEmpresaTervano"_s));

    // Company selection closes the dashboard first.
    QPointer<frmDashboard> aberto(p);
    ClicaDuasVezes(p->imagens[indice(u"SelecionarEmpresa"_s)]);
    ProcessaEventos();
    EXPECT_TRUE(aberto.isNull());
    EXPECT_TRUE(barrasVisiveis());
    EXPECT_TRUE(subJanelas().contains(u"frmSelecao"_s));
}

TEST_P(Dashboard, PayrollStartsAfterTheMainWindowClosedNormally)
{
    ProgramasSubstitutos programas;
    programas.instala(u"Quillon"_s);
    programas.instala(u"Folha"_s);
    frmDashboard* p = abre();
    ASSERT_NE(p, nullptr);
    // Not set: nothing happens.
    ClicaDuasVezes(p->imagens[indice(u"Folha"_s)]);
    ProcessaEventos();
    EXPECT_TRUE(principal->isVisible());

    ASSERT_TRUE(GravaIni(u"SERVICOS"_s, u"ProgramaFolha"_s, u"Folha"_s, ArquivoQuillonIni()));
    OcupaEmpresaRede(banco.db(), EmpresaDashboard, NomeComputador(), u"SS"_s);
    ClicaDuasVezes(p->imagens[indice(u"Folha"_s)]);
    EXPECT_TRUE(programas.iniciado(u"Folha"_s));
    // The closing sequence ran: the lock released, the launcher started.
    EXPECT_TRUE(programas.iniciado(u"Quillon"_s));
    EXPECT_TRUE(principal.isNull() || !principal->isVisible());
    EXPECT_EQ(Linhas(banco.db(), u"SELECT CodEmpresa FROM ControleEmpresaRede"_s), QStringList());
}

// The program tiles start their programs after the main window's normal closing: the company
// released and the launcher started.
TEST_P(Dashboard, ProgramTilesStartAfterTheNormalClosing)
{
    ProgramasSubstitutos programas;
    for (const QString& nome : {u"Quillon"_s, u"Orlumo"_s, u"Brevant"_s})
        programas.instala(nome);
    OcupaEmpresaRede(banco.db(), EmpresaDashboard, NomeComputador(), u"SS"_s);
    frmDashboard* p = abre();
    ASSERT_NE(p, nullptr);
    ClicaDuasVezes(p->imagens[indice(u"CT"_s)]);
    EXPECT_TRUE(programas.iniciado(u"Orlumo"_s));
    EXPECT_TRUE(programas.iniciado(u"Quillon"_s));
    EXPECT_EQ(Linhas(banco.db(), u"SELECT CodEmpresa FROM ControleEmpresaRede"_s), QStringList());

    delete principal.data();
    ProcessaEventos();
    principal = NovaPrincipal(Programa::Tervano);
    OcupaEmpresaRede(banco.db(), EmpresaDashboard, NomeComputador(), u"SS"_s);
    p = abre();
    ASSERT_NE(p, nullptr);
    programas.esquece(u"Quillon"_s);
    ClicaDuasVezes(p->imagens[indice(u"LP"_s)]);
    EXPECT_TRUE(programas.iniciado(u"Brevant"_s));
    EXPECT_TRUE(programas.iniciado(u"Quillon"_s));
    EXPECT_EQ(Linhas(banco.db(), u"SELECT CodEmpresa FROM ControleEmpresaRede"_s), QStringList());
}

TEST_P(Dashboard, QuickCashEntryReachesTheCashBook)
{
    frmDashboard* p = abre();
    ASSERT_NE(p, nullptr);
    p->chkLancamentoContabil->setChecked(true);
    // No direction chosen: refused at once.
    Clica(p->cmdRegistrar);
    EXPECT_EQ(mensagens.textos().last(),
              u"A data de entrada/saída deve ser informada corretamente!"_s);
    EXPECT_FALSE(p->cmdBuscaCodigo->isEnabled());

    Clica(p->cmdEntrada);
    EXPECT_EQ(p->lblMovimento->text(), u"EN"_s);
    EXPECT_EQ(p->lblDtaEntradaSaida->text(), u"Data de entrada"_s);
    EXPECT_EQ(p->txtCfop->text(), u"0000"_s);
    EXPECT_EQ(p->cboEstabelecimento->currentText(), u"123/4567890 (matriz)"_s);
    EXPECT_EQ(p->cboHistorico->count(), 1);
    p->txtData->setText(u"15/04/2024"_s);
    p->txtDtaEntradaSaida->setText(u"14/04/2024"_s);
    // A history code and Enter bring its description; apostrophes are refused, letters become
    // capitals.
    p->cboHistorico->setFocus();
    QTest::keyClicks(p->cboHistorico->lineEdit(), u"v'd"_s);
    QTest::keyClick(p->cboHistorico->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(p->cboHistorico->currentText(), u"VENDA A VISTA "_s);
    QTest::keyClicks(p->txtValor, u"123456"_s);
    EXPECT_EQ(p->txtValor->text(), u"1.234,56"_s);
    // Both lookups cancelled: the person register opens instead, the CFOP stays as it was.
    {
        QString cadastro;
        AtendeModais atende([&cadastro](QWidget* modal) {
            if (auto* rotulo = modal->findChild<QLabel*>(u"lblCadastro"_s))
                cadastro = rotulo->text();
            modal->close();
        });
        Clica(p->cmdBuscaCodigo);
        Clica(p->imgCFOP);
        EXPECT_EQ(atende.atendidas(),
                  (QStringList{u"frmBuscaGenerica"_s, u"frmCadPessoaLF"_s, u"frmBuscaGenerica"_s}));
        EXPECT_EQ(cadastro, u"CLIE"_s);
    }
    EXPECT_EQ(p->txtCfop->text(), u"0000"_s);
    p->txtSerie->setText(u"1"_s);
    // What the account picker writes.
    p->txtConta->setText(u"3.1.1.1.1"_s);
    p->txtDescricao->setText(u"VENDAS"_s);
    p->lblCodConta->setText(u"30"_s);
    Clica(p->cmdRegistrar);
    EXPECT_EQ(mensagens.textos().last(), u"Lançamento Salvo com sucesso!"_s);
    EXPECT_FALSE(p->cmdRegistrar->isEnabled());
    EXPECT_EQ(p->lblMovimento->text(), QString());
    EXPECT_EQ(p->lblCLFN->text(), u"CLIE"_s);
    // The next quick entry starts as the first one.
    for (QLineEdit* caixa : {p->txtValor, p->txtNoDoc, p->txtSerie})
        EXPECT_TRUE(caixa->text().isEmpty()) << caixa->objectName().toStdString();
    EXPECT_EQ(p->txtCfop->text(), u"0000"_s);

    const LivroCaixa livro = CalculaLivroCaixa(banco.db(), EmpresaDashboard, u"SS"_s,
                                               QDate(2024, 4, 1), QDate(2024, 4, 30), true);
    EXPECT_EQ(livro.totalEntradas, 123456);
    EXPECT_EQ(livro.saldoFinal, 123456);
    EXPECT_EQ(Linhas(banco.db(), u"SELECT CFOP, historico FROM lancamentos"_s),
              QStringList{u"0000 VENDA A VISTA"_s});
}

// The quick entry's account typed in its box, by its classification or its reduced code, is
// taken with its name on Tab; a group is refused as a group and the focus stays.
TEST_P(Dashboard, QuickEntryTakesATypedAccountByEitherForm)
{
    frmDashboard* p = abreLancamento(&frmDashboard::cmdEntrada);
    ASSERT_NE(p, nullptr);
    for (const QString& codigo : {u"3.1.1.1.1"_s, u"30"_s}) {
        p->txtConta->clear();
        p->txtConta->setFocus();
        teclado::Assenta();
        teclado::Digita(codigo);
        teclado::Tecla(Qt::Key_Tab);
        EXPECT_EQ(p->lblCodConta->text(), u"30"_s) << codigo.toStdString();
        EXPECT_EQ(p->txtConta->text(), u"3.1.1.1.1"_s) << codigo.toStdString();
        EXPECT_FALSE(p->txtDescricao->text().isEmpty()) << codigo.toStdString();
    }
    const qsizetype antes = mensagens.textos().size();
    p->txtConta->setFocus();
    teclado::Assenta();
    teclado::Tecla(Qt::Key_A, Qt::ControlModifier);
    teclado::Digita(u"4"_s);
    teclado::Tecla(Qt::Key_Tab);
    EXPECT_EQ(mensagens.textos().mid(antes),
              QStringList{u"\"4\": este código pertence a um grupo de contas, e não a uma "
                          u"conta.\rSelecione a conta adequada."_s});
    EXPECT_EQ(teclado::NomeFoco(), u"txtConta"_s);
    EXPECT_EQ(p->lblCodConta->text(), u"0"_s);
}

// Enter in the quick entry's boxes: where the focus goes from each, for the text before the key.
TEST_P(Dashboard, EnterMovesOnInTheQuickEntryAsEachBoxSays)
{
    frmDashboard* p = abreLancamento(&frmDashboard::cmdSaida);
    ASSERT_NE(p, nullptr);
    struct Caso {
        QLineEdit* caixa;
        QString texto;
        QString foco;
    };
    const Caso casos[] = {
        {p->txtData, u"15/04/2024"_s, u"txtDtaEntradaSaida"_s},
        {p->txtData, u"15/04/20"_s, u"txtData"_s},
        {p->txtDtaEntradaSaida, u"15/04/2024"_s, u"txtDtaEntradaSaida"_s},
        {p->txtNoDoc, QString(), u"txtSerie"_s},
        {p->txtValor, u"0,00"_s, u"txtValor"_s},
        {p->txtValor, u"0,01"_s, u"cmdRegistrar"_s},
    };
    for (const Caso& c : casos) {
        c.caixa->setText(c.texto);
        c.caixa->setFocus();
        teclado::Assenta();
        teclado::Tecla(Qt::Key_Return);
        EXPECT_EQ(teclado::NomeFoco(), c.foco)
            << c.caixa->objectName().toStdString() << " " << c.texto.toStdString();
    }
    // The document number takes no apostrophe and turns letters to capitals.
    p->txtNoDoc->clear();
    p->txtNoDoc->setFocus();
    teclado::Digita(u"a'b1"_s);
    EXPECT_EQ(p->txtNoDoc->text(), u"AB1"_s);
}

INSTANTIATE_TEST_SUITE_P(Motores, Dashboard, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& i) { return NomeMotor(i.param).toStdString(); });

} // namespace
