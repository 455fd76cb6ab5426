#include "LivrosTeste.h"
#include "core/empresa/EnquadramentoEmpresa.h"
#include "core/impressao/ImpressoraPrograma.h"
#include "core/interface/RegistroJanelas.h"
#include "core/relatorio/frmImpressao.h"
#include "programs/principal/JanelasDoSistema.h"
#include "programs/principal/mdiPrincipal.h"
#include "tests/apoio/JanelasDoMenu.h"
#include "tests/apoio/Teclado.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using teclado::Digita;
using teclado::Tecla;

namespace {

const Programa ProgramasPresumido[] = {Programa::Brevant, Programa::Orlumo};

// A list's rows as their cells read.
QList<QStringList> Linhas(const QTreeWidget* lista)
{
    QList<QStringList> linhas;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        QStringList celulas;
        for (int c = 0; c < lista->columnCount(); ++c)
            celulas << lista->topLevelItem(i)->text(c);
        linhas << celulas;
    }
    return linhas;
}

// The books of the presumed-profit programs opened from the main window's menu by the keys, on
// a company whose supplier account has long level codes: sales in cash and purchases on credit
// of 2024 in the books of the program (LP).
class LivrosPeloMenu : public FormularioTeste, public ::testing::WithParamInterface<Motor> {
protected:
    LivrosPeloMenu() : FormularioTeste(GetParam()) {}
    void SetUp() override
    {
        RegistraJanelasDoSistema();
        CriaTabelasLivros(banco.db());
        Empresa(banco.db());
        ContasDoCaixa(banco.db());
        Contadora(banco.db());
        Conta(banco.db(), 90002, {2, 1, 1, 10, 10001}, FornecedorLongo);
        Conta(banco.db(), 90003, {1, 1, 3, 1, 1}, u"ESTOQUE DE MERCADORIAS"_s);
        const QList<std::tuple<QDate, int, int, double, QString>> lancamentos{
            {QDate(2024, 3, 4), 5, 90001, 1234.56, u"VENDA A VISTA NF 2001"_s},
            {QDate(2024, 3, 5), 90003, 90002, 987.65, u"COMPRA A PRAZO NF 8801"_s},
            {QDate(2024, 3, 9), 90002, 5, 400.00, u"PAGAMENTO PARCIAL NF 8801"_s},
            {QDate(2024, 4, 2), 5, 90001, 75.10, u"VENDA A VISTA NF 2002"_s}};
        for (const auto& [data, debito, credito, valor, historico] : lancamentos)
            Lanca(banco.db(), data, debito, credito, valor, historico, {}, u"8801"_s, u"LP"_s);
    }
    void TearDown() override
    {
        delete principal_.data();
        teclado::Assenta();
    }

    // The program's main window on the company, active.
    void abre(Programa programa)
    {
        delete principal_.data();
        DefineProgramaAtual(programa);
        ConexaoBanco = banco.db();
        EnquadraEmpresaNoRegime(banco.db(), CodEmpresaAtual, programa);
        principal_ = new mdiPrincipal;
        principal_->resize(1366, 740);
        principal_->show();
        principal_->activateWindow();
        teclado::Assenta();
    }

    // The work window that the menu item opened, with the focus in it.
    QWidget* doMenu(const QString& item)
    {
        EscolhePorTeclas(*principal_, item);
        QMdiSubWindow* sub = principal_->areaJanelas->activeSubWindow();
        if (!sub)
            return nullptr;
        // The offscreen platform hands the activation back to no window once a menu closes.
        if (!QApplication::focusWidget()) {
            principal_->activateWindow();
            sub->widget()->setFocus();
            teclado::Assenta();
        }
        return sub->widget();
    }

    // The print window open over the screen, once its sheet shows the page.
    static frmImpressao* Impressao()
    {
        frmImpressao* janela = nullptr;
        const bool aberta = QTest::qWaitFor(
            [&] {
                for (QWidget* w : QApplication::allWidgets())
                    if (auto* j = qobject_cast<frmImpressao*>(w); j && j->isVisible())
                        janela = j;
                return janela && !janela->picRelatorio->desenho().isEmpty();
            },
            10000);
        return aberta ? janela : nullptr;
    }

    const QString FornecedorLongo = u"FORNECEDORES DE MERCADORIAS PARA REVENDA"_s;
    QPointer<mdiPrincipal> principal_;
};

} // namespace

// The journal of the menu, previewed in portrait from "Imprimir": the supplier's classification
// stands whole in the credit column of the page, within its rules; the preview's page buttons
// answer their access keys; both terms give the company's street with the type chosen in its
// registration.
TEST_P(LivrosPeloMenu, DiarioMostraAContaLongaInteiraNoCreditoEAsTeclasDasPaginas)
{
    ExecutaSQL(banco.db(),
               u"UPDATE empresas SET logradouro = 'DAS FLORES', tipologradouro = (SELECT codigo "
               u"FROM logradouros WHERE tipo = 'Rua') WHERE codigo_empresa = ?"_s,
               {CodEmpresaAtual});
    const QString endereco = u"ENDEREÇO: RUA DAS FLORES, 100 - JOINVILLE - SC"_s;
    for (const Programa programa : ProgramasPresumido) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        abre(programa);
        QWidget* tela = doMenu(u"mnuRelatorios_LivroDiario"_s);
        ASSERT_NE(tela, nullptr);
        ASSERT_EQ(tela->objectName(), u"frmLivroDiarioNormal"_s);
        teclado::TabAte(u"txtDataI"_s);
        Digita(u"01032024"_s);
        teclado::TabAte(u"txtDataF"_s);
        Digita(u"31032024"_s);
        Tecla(Qt::Key_E, Qt::AltModifier);
        ASSERT_EQ(Filho<QTreeWidget>(tela, u"lvwLista"_s)->topLevelItemCount(), 3);
        Tecla(Qt::Key_I, Qt::AltModifier);
        frmImpressao* impressao = Impressao();
        ASSERT_NE(impressao, nullptr);
        ASSERT_EQ(impressao->totalPaginas(), 3);
        ASSERT_TRUE(EsperaRedesenho(*impressao));
        EXPECT_TRUE(Textos(impressao->picRelatorio->desenho()).contains(endereco));
        impressao->activateWindow();
        impressao->cmdAvancar->setFocus();
        teclado::Assenta();
        Tecla(Qt::Key_A, Qt::AltModifier);
        ASSERT_EQ(impressao->pagina(), 2);
        ASSERT_TRUE(EsperaRedesenho(*impressao));
        // The purchase credits the supplier, the payment debits it: the credit column (58 to 80
        // mm) holds the whole classification on the purchase's row.
        QList<ItemDesenho> codigos;
        for (const ItemDesenho& item : impressao->picRelatorio->desenho())
            if (item.texto.startsWith(u"2.1.1."_s))
                codigos << item;
        ASSERT_EQ(codigos.size(), 2);
        for (const ItemDesenho& item : codigos) {
            EXPECT_EQ(item.texto, u"2.1.1.10.10001"_s);
            EXPECT_EQ(item.estilo.tamanho, 7);
        }
        const ItemDesenho& credito = codigos[0].y < codigos[1].y ? codigos[0] : codigos[1];
        CanvasRelatorio medida;
        medida.fonte(credito.estilo.nome, credito.estilo.tamanho);
        EXPECT_GT(credito.x, 58);
        EXPECT_LT(credito.x + medida.largura(credito.texto), 80);
        // Nothing on the page is cut, histories included.
        for (const QString& texto : Textos(impressao->picRelatorio->desenho()))
            EXPECT_FALSE(texto.endsWith(u"..."_s)) << texto.toStdString();
        // "Última" underlines its accented letter: Alt+U, the key a keyboard types at once, goes
        // to the last page.
        ASSERT_EQ(impressao->cmdUltima->text(), u"&Última"_s);
        Tecla(Qt::Key_U, Qt::AltModifier);
        EXPECT_EQ(impressao->pagina(), 3);
        ASSERT_TRUE(EsperaRedesenho(*impressao));
        EXPECT_TRUE(Textos(impressao->picRelatorio->desenho()).contains(endereco));
        impressao->close();
        tela->close();
        teclado::Assenta();
    }
}

// The trial balance and the ledger of one account from the menu by keys: their figures by hand,
// and what each leaves in its boxes after "Exibir" (the trial balance's date kept with the focus
// on the list; the ledger's dates kept and its account to be chosen again).
TEST_P(LivrosPeloMenu, BalanceteERazaoPorContaPeloMenu)
{
    for (const Programa programa : ProgramasPresumido) {
        SCOPED_TRACE(NomePrograma(programa).toStdString());
        abre(programa);
        {
            SCOPED_TRACE("Balancete");
            QWidget* tela = doMenu(u"mnuRelatorios_Balancete"_s);
            ASSERT_NE(tela, nullptr);
            ASSERT_EQ(tela->objectName(), u"frmBalancete"_s);
            teclado::TabAte(u"txtData"_s);
            Digita(u"31032024"_s);
            Tecla(Qt::Key_E, Qt::AltModifier);
            auto* lista = Filho<QTreeWidget>(tela, u"lvwLista"_s);
            auto* legenda = Filho<QLabel>(tela, u"lblBalancete"_s);
            EXPECT_EQ(Filho<QLineEdit>(tela, u"txtData"_s)->text(), u"31/03/2024"_s);
            EXPECT_EQ(QApplication::focusWidget(), lista);
            EXPECT_EQ(legenda->text(), u"Balancete de 31/03/2024"_s);
            // Cash 1.234,56 - 400,00, stock 987,65 against sales 1.234,56 and the supplier's
            // 587,65 still owed.
            const QList<QStringList> primeira = Linhas(lista);
            ASSERT_EQ(primeira.size(), 4);
            EXPECT_EQ(Filho<QLineEdit>(tela, u"txtDebito"_s)->text(), u"1.822,21"_s);
            EXPECT_EQ(Filho<QLineEdit>(tela, u"txtCredito"_s)->text(), u"1.822,21"_s);
            tela->close();
            teclado::Assenta();
        }
        {
            SCOPED_TRACE("Razão por Conta");
            QWidget* tela = doMenu(u"mnuRazaoConta"_s);
            ASSERT_NE(tela, nullptr);
            ASSERT_EQ(tela->objectName(), u"frmRazaoConta"_s);
            {
                // The period typed fills the accounts without a word: no account was asked for.
                RoteiroMensagens periodo;
                teclado::TabAte(u"txtDataI"_s);
                Digita(u"01032024"_s);
                teclado::TabAte(u"txtDataF"_s);
                Digita(u"31032024"_s);
                EXPECT_EQ(periodo.textos(), QStringList());
            }
            auto* contas = Filho<QComboBox>(tela, u"cboConta"_s);
            const int fornecedor = contas->findText(u"2.1.1.10.10001 - "_s + FornecedorLongo);
            ASSERT_GE(fornecedor, 0);
            teclado::TabAte(u"cboConta"_s);
            for (int i = 0; i <= contas->count() && contas->currentIndex() != fornecedor; ++i)
                Tecla(contas->currentIndex() < fornecedor ? Qt::Key_Down : Qt::Key_Up);
            ASSERT_EQ(contas->currentIndex(), fornecedor);
            Tecla(Qt::Key_E, Qt::AltModifier);
            auto* lista = Filho<QTreeWidget>(tela, u"lvwLista"_s);
            // The opening row, the purchase and the payment.
            const QList<QStringList> primeira = Linhas(lista);
            ASSERT_EQ(primeira.size(), 3);
            EXPECT_EQ(primeira.last().last(), u"-587,65"_s);
            EXPECT_EQ(Filho<QLineEdit>(tela, u"txtDataI"_s)->text(), u"01/03/2024"_s);
            EXPECT_EQ(Filho<QLineEdit>(tela, u"txtDataF"_s)->text(), u"31/03/2024"_s);
            EXPECT_EQ(contas->currentIndex(), -1);
            Tecla(Qt::Key_E, Qt::AltModifier);
            EXPECT_EQ(mensagens.textos().last(), u"Por favor, selecione a conta."_s);
            tela->close();
            teclado::Assenta();
        }
    }
}

// A company whose name is wider than the heading's frame: the journal and the trial balance of
// the menu, printed to PDF from their print windows, carry the whole name inside the frame's
// rules (15 to 195 mm), in a smaller size, on the preview and on paper.
TEST_P(LivrosPeloMenu, NomeLongoDaEmpresaInteiroNoDiarioENoBalancete)
{
    const QString nome = u"DISTRIBUIDORA DE PRODUTOS ALIMENTICIOS E BEBIDAS SANTA CATARINA DO SUL "
                         u"COMERCIO E REPRESENTACOES LTDA"_s;
    ExecutaSQL(banco.db(), u"UPDATE empresas SET nome_empresa = ?"_s, {nome});
    NomeEmpresaAtual = nome;
    abre(Programa::Brevant);
    QTemporaryDir pasta;
    // The name on the print window's sheet, and on paper.
    const auto confere = [&](frmImpressao* impressao, const QString& livro) {
        SCOPED_TRACE(livro.toStdString());
        ASSERT_NE(impressao, nullptr);
        ASSERT_TRUE(EsperaRedesenho(*impressao));
        QList<ItemDesenho> nomes;
        for (const ItemDesenho& item : impressao->picRelatorio->desenho())
            if (item.texto == nome)
                nomes << item;
        ASSERT_EQ(nomes.size(), 1);
        CanvasRelatorio medida;
        medida.fonte(nomes[0].estilo.nome, nomes[0].estilo.tamanho);
        EXPECT_GT(nomes[0].x, 15);
        EXPECT_LT(nomes[0].x + medida.largura(nome), 195);
        EXPECT_LT(nomes[0].estilo.tamanho, 14);
        const QString pdf = pasta.filePath(livro + u".pdf"_s);
        ImpressorasSimuladas nenhuma({});
        DefineImpressaoEmPDF();
        dialogos.responde(pdf);
        impressao->cmdImprimir->click();
        teclado::Assenta();
        EXPECT_TRUE(TextoPDF(pdf).simplified().contains(nome)) << TextoPDF(pdf).toStdString();
    };
    {
        QWidget* tela = doMenu(u"mnuRelatorios_LivroDiario"_s);
        ASSERT_NE(tela, nullptr);
        teclado::TabAte(u"txtDataI"_s);
        Digita(u"01032024"_s);
        teclado::TabAte(u"txtDataF"_s);
        Digita(u"31032024"_s);
        Tecla(Qt::Key_E, Qt::AltModifier);
        Tecla(Qt::Key_I, Qt::AltModifier);
        // Its first sheet is the opening term: the name heads the entries' pages.
        frmImpressao* impressao = Impressao();
        if (impressao)
            impressao->cmdAvancar->click();
        confere(impressao, u"diario"_s);
        if (impressao)
            impressao->close();
        tela->close();
        teclado::Assenta();
    }
    QWidget* tela = doMenu(u"mnuRelatorios_Balancete"_s);
    ASSERT_NE(tela, nullptr);
    teclado::TabAte(u"txtData"_s);
    Digita(u"31032024"_s);
    Tecla(Qt::Key_E, Qt::AltModifier);
    bool vista = false;
    teclado::NoModal([&](QWidget* w) {
        vista = true;
        confere(qobject_cast<frmImpressao*>(w), u"balancete"_s);
        w->close();
    });
    Tecla(Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(vista);
    tela->close();
    teclado::Assenta();
}

INSTANTIATE_TEST_SUITE_P(Motores, LivrosPeloMenu, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });
