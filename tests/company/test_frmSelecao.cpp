/*
 * Drives the company selection window through its list and buttons and checks what a choice
 * changes: the current-company globals, the lock rows in ControleEmpresaRede, the INI file, the
 * menus and the company's own records. The fixture starts from a consistent state, company 5
 * current and locked by PC-ESTE, so that a refused choice can be recognised by everything still
 * pointing to 5. Tests call abre() before escolhe(), or seleciona() for both; answers to messages
 * are queued beforehand through mensagens, and requests for other windows end up in
 * JanelasPedidas. The suite runs once per database engine.
 */
#include "EmpresasTeste.h"
#include "company/EmpresaAtual.h"
#include "company/SelecaoEmpresa.h"
#include "company/frmSelecao.h"
#include "core/config/Configuracoes.h"
#include "core/config/Ini.h"
#include "core/empresa/ControleEmpresaRede.h"
#include "core/interface/Formulario.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "core/programa/ProgramasSuite.h"
#include "tests/apoio/FormularioTeste.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLockFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <atomic>
#include <barrier>
#include <functional>
#include <memory>
#include <thread>

namespace {

// Compared as a whole, so the \r separators and the name of the PC that holds the lock count too.
const QString Recusa = QStringLiteral("Esta Empresa já está sendo usada por outro usuário.\r"
                                      "Ela está aberta no computador PC-OUTRO.\r"
                                      "Por favor, selecione outra empresa.");
// The text expected after each request for a window that has no factory here: the request is
// recorded, nothing opens and this message follows.
const QString Indisponivel = QStringLiteral("Esta função não está disponível nesta versão.");
const QString FaltaTratamento = QStringLiteral(
    "Por favor, informe o tratamento que o responsável legal pela empresa terá nos livros e "
    "relatórios.");

// The windows of other areas that selection opens: each request is recorded; a window is
// available only while a test gives it a factory.
QStringList JanelasPedidas;
QHash<QString, std::function<QWidget*(QWidget*)>> FabricasDeTeste;

// Registered for every test: other tests of the area register the real windows.
void RegistraJanelasDeTeste()
{
    for (const char* nome :
         {"frmNovaEmpresa0", "frmNovaEmpresa1", "frmSaldosInciais", "frmEdResponsavel"}) {
        const QString n = QString::fromLatin1(nome);
        // n is captured by value because the registered function outlives the loop.
        RegistraJanela(n, [n](QWidget* pai) -> QWidget* {
            JanelasPedidas << n;
            // For a name without an entry value() gives an empty std::function, which tests as
            // false, so the request returns nullptr.
            const auto fabrica = FabricasDeTeste.value(n);
            return fabrica ? fabrica(pai) : nullptr;
        });
    }
}

// The main window's members that selection changes.
class PrincipalTeste : public QuadroPrincipal {
public:
    PrincipalTeste()
    {
        for (const char* nome :
             {"mnuSeFaz", "mnuConexoes", "mnuEnquadramento", "mnuCadastros_Separador5",
              "mnuCadastros_Separador6", "mnuRelatorios_Registro_Inventario"}) {
            // The name is both the object name, by which itemMenu() is asked for the item, and the
            // first text, so a legend set by a selection differs from the starting one.
            auto* item = new QAction(QString::fromLatin1(nome), this);
            item->setObjectName(QString::fromLatin1(nome));
        }
        // setCentralWidget() takes ownership of this widget, and adding the two members to its
        // layout makes them its children.
        auto* centro = new QWidget;
        auto* layout = new QHBoxLayout(centro);
        layout->addWidget(clbSideIcon);
        layout->addWidget(areaJanelas);
        setCentralWidget(centro);
        addToolBar(clbIcones);
        setStatusBar(staMensagem);
        acrescentaPainel(QStringLiteral("usuario"), QStringLiteral("Usuário: Nenhum"), {});
        acrescentaPainel(QStringLiteral("empresa"), QStringLiteral("Empresa: Nenhuma"), {});
        // Both bars start hidden, otherwise the check that a selection shows them would prove
        // nothing.
        clbSideIcon->hide();
        clbIcones->hide();
    }
    bool visivel(const char* item) const
    {
        // Visibility is a property of the action itself, so the answer does not depend on the main
        // window being shown, which most tests never do.
        return itemMenu(QString::fromLatin1(item))->isVisible();
    }
    QString legenda(const char* item) const { return itemMenu(QString::fromLatin1(item))->text(); }
};

// Companies: 5 ANTIGA (current, locked by this PC), 7 ALFA LTDA, 8 BETA (presumed profit, in
// RS), 9 GERAL SA (accounting program), 10 SERVICOS, and the model company 30.
class Selecao : public FormularioTeste, public ::testing::WithParamInterface<Motor> {
protected:
    // FormularioTeste brings the test base and the database, WithParamInterface only the engine
    // from GetParam(); hence this base in place of TestWithParam.
    Selecao() : FormularioTeste(GetParam())
    {
        RegistraJanelasDeTeste();
        // These two are globals shared by the whole program, so the records of the test before
        // have to go first.
        JanelasPedidas.clear();
        FabricasDeTeste.clear();
        // Gives this PC a fixed name, which the window shows in lblNomePC and the lock rows carry;
        // it has to match the lock taken below for company 5.
        qputenv("QUILLON_NOME_PC", "PC-ESTE");
        DefineProgramaAtual(Programa::Tervano);
        CriaTabelasSatelites(db());
        // The three flags are SS, LP and Orlumo, in that order: regime() reads company 5 back as
        // "SS LP -" and company 9 as "- LP O". The code after them is the kind of accounts plan:
        // SF sets PlanoSemFins, SE means services and IN industry.
        InsereEmpresa(db(), {5, "ANTIGA", "T", "T", "F", "IN", "SC", "11111111000111"});
        // The CNPJ is stored with its mask, so the tests can tell where it is kept as it is
        // (CNPJEmpresaAtual) and where only the digits are written (CGePessoa and filiais).
        InsereEmpresa(db(), {7, "ALFA LTDA", "T", "F", "F", "SF", "SC", "12.345.678/0001-95"});
        InsereEmpresa(db(), {8, "BETA", "F", "T", "F", "SE", "RS", "98765432000198"});
        InsereEmpresa(db(), {9, "GERAL SA", "F", "T", "T", "IN", "SC", "22222222000122"});
        InsereEmpresa(db(), {10, "SERVICOS", "T", "F", "F", "SE", "SC", "33333333000133"});
        sql("UPDATE empresas SET logradouro = 'RUA A', numero = '10', cidade = 'BLUMENAU', "
            "Anexo = 3, inscricaoEst = '2540001', inscricao = '778', codmuniibge = '4202404' "
            "WHERE codigo_empresa = 7");
        // Company 8 has no row on purpose: choosing it leads to the message about the
        // representative and to the request for frmEdResponsavel.
        sql("INSERT INTO representante (codigo_empresa, Tratamento) VALUES (5, 'Sr.'), "
            "(7, 'Sr.'), (9, 'Sr.'), (10, 'Sra.'), (30, 'Sr.')");
        OcupaEmpresaRede(db(), 5, QStringLiteral("PC-ESTE"), QStringLiteral("SS"));
        // The globals repeat what the lock row says. A switch gives up the lock of
        // CodEmpresaAtual, so if the two disagreed the old row would stay behind.
        CodEmpresaAtual = 5;
        NomeEmpresaAtual = QStringLiteral("ANTIGA");
        CNPJEmpresaAtual = QStringLiteral("11111111000111");
        PlanoSemFins = false;
        PlanoServicos = false;
        // The default INI names company 30. A test that still reads "30" in CodEmpresa after a
        // choice knows that the choice was not saved.
        GravaIniPadrao();
    }
    ~Selecao() override
    {
        // The window goes first, while the PC name, the program and the current company it was
        // working with still stand. The globals are then put back for the tests of other areas in
        // the same process.
        janela.reset();
        qunsetenv("QUILLON_NOME_PC");
        DefineProgramaAtual(Programa::Quillon);
        CodEmpresaAtual = 0;
        NomeEmpresaAtual.clear();
    }

    QSqlDatabase db() const { return banco.db(); }
    void sql(const char* texto) { ExecutaSQL(db(), QString::fromUtf8(texto)); }

    // Shows a new selection window, as the main window does.
    void abre()
    {
        // The new window is built before the assignment deletes the previous one, so for a moment
        // both exist.
        janela = std::make_unique<frmSelecao>();
        janela->show();
        janela->activateWindow();
        ProcessaEventos();
    }
    QTreeWidget* lista() { return Filho<QTreeWidget>(janela.get(), QStringLiteral("lvwEmpresas")); }
    void clica(const char* botao)
    {
        Filho<QPushButton>(janela.get(), QString::fromLatin1(botao))->click();
        ProcessaEventos();
    }
    // Highlights the company's entry and presses a button.
    void escolhe(int codigo, const char* botao = "cmdSelecionar")
    {
        // Entries are found by the key in their user data ("C000007" for company 7), not by row,
        // since the order of the list follows the names.
        for (int i = 0; i < lista()->topLevelItemCount(); ++i)
            if (lista()->topLevelItem(i)->data(0, Qt::UserRole) == ChaveEmpresa(codigo))
                lista()->setCurrentItem(lista()->topLevelItem(i));
        // An ASSERT inside a helper leaves only the helper: if the company is not listed the
        // button is not pressed, yet the calling test goes on to its own checks.
        ASSERT_EQ(lista()->currentItem()->data(0, Qt::UserRole), ChaveEmpresa(codigo));
        clica(botao);
    }
    // Opens a new window and chooses the company.
    void seleciona(int codigo)
    {
        abre();
        escolhe(codigo);
    }

    QStringList travas()
    {
        return Linhas(db(), QStringLiteral("SELECT CodEmpresa, NomePC, Sistema FROM "
                                           "ControleEmpresaRede ORDER BY CodEmpresa"));
    }
    QString regime(int codigo)
    {
        // The CASEs turn the flags into text, so the result does not depend on how an engine
        // returns booleans. The columns are joined with spaces, which is why a company with empty
        // Enquadramento and EnquadramentoE ends in two blanks, as in "- LP O  ". value(0) gives an
        // empty string once the company's row is gone, and the deletion tests rely on that.
        return Linhas(db(),
                      QStringLiteral("SELECT CASE WHEN SS THEN 'SS' ELSE '-' END, CASE WHEN LP "
                                     "THEN 'LP' ELSE '-' END, CASE WHEN Orlumo THEN 'O' ELSE '-' "
                                     "END, Enquadramento, EnquadramentoE FROM empresas WHERE "
                                     "codigo_empresa = ?"),
                      {codigo})
            .value(0);
    }
    QString ini(const char* chave)
    {
        return LeIni(QStringLiteral("EMPRESA"), QString::fromLatin1(chave), ArquivoQuillonIni());
    }

    // Declared before janela, so it is destroyed after it: the selection window never outlives the
    // main window it changes.
    PrincipalTeste principal;
    std::unique_ptr<frmSelecao> janela;
};

// The company lost to another PC while a work window of it stands open modally (the entries
// window): as its message says, the program goes back to the company selection at once, the
// window closed with the company's others, not once the user has closed it.
TEST_P(Selecao, EmpresaPerdidaVoltaASelecaoFechandoAJanelaModal)
{
    // QPointer turns null when its window is deleted, so the checks below can tell a closed window
    // from a deleted one without touching freed memory.
    QPointer<QWidget> selecao;
    RegistraJanela(QStringLiteral("frmSelecao"), [&selecao](QWidget*) -> QWidget* {
        selecao = new frmSelecao;
        return selecao;
    });
    QPointer<Formulario> trabalho = new Formulario;
    trabalho->setObjectName(QStringLiteral("frmExtraCaixa"));
    trabalho->setWindowModality(Qt::ApplicationModal);
    trabalho->show();
    ProcessaEventos();
    // Makes sure that the modality is really in force; without it the test would pass without
    // covering the blocked case.
    ASSERT_EQ(QApplication::activeModalWidget(), trabalho.data());
    VoltaASelecaoEmpresa(5, QStringLiteral("PC2"));
    // The selection may come from the event loop rather than from the call itself, so events are
    // processed for up to 200 x 10 ms, about two seconds, stopping as soon as the window exists.
    for (int i = 0; i < 200 && !selecao; ++i)
        QTest::qWait(10);
    // Either outcome counts as closed: the work window deleted, or still there but hidden.
    EXPECT_TRUE(!trabalho || !trabalho->isVisible());
    EXPECT_TRUE(selecao);
    EXPECT_EQ(CodEmpresaAtual, 0);
    EXPECT_TRUE(UltimaMensagem().contains(QStringLiteral("o programa volta à seleção de empresas")))
        << UltimaMensagem().toStdString();
    // Whichever window is already gone has a null pointer here, and deleting null does nothing.
    delete selecao;
    delete trabalho;
}

TEST_P(Selecao, TextosDaJanelaPorPrograma)
{
    struct Caso {
        Programa programa;
        const char* legenda;
        const char* titulo;
        const char* fechar;
        const char* documento;
    };
    const Caso casos[] = {
        {Programa::Tervano, "Raziviv Nacional - Seleção de empresa", "Seleção de Empresa",
         "Fechar o Varnel", "CNPJ/CPF/Outros"},
        {Programa::Brevant, "Varnel - Seleção de empresa", "Seleção de Empresa", "&Fechar o Varnel",
         "CNPJ/CPF/Outros"},
        {Programa::Orlumo, "Varnel - Seleção de empresa", "Seleção de empresa ativa",
         "&Fechar o Varnel", "CNPJ"},
    };
    for (const Caso& c : casos) {
        // The program has to be set before the window is built, as each case constructs its own
        // window and reads the texts without showing it.
        DefineProgramaAtual(c.programa);
        frmSelecao j;
        EXPECT_EQ(j.windowTitle(), QString::fromUtf8(c.legenda));
        EXPECT_EQ(Filho<QLabel>(&j, QStringLiteral("lblTitulo"))->text(),
                  QString::fromUtf8(c.titulo));
        EXPECT_EQ(Filho<QPushButton>(&j, QStringLiteral("cmdFechar"))->text(),
                  QString::fromUtf8(c.fechar));
        EXPECT_EQ(Filho<QTreeWidget>(&j, QStringLiteral("lvwEmpresas"))->headerItem()->text(1),
                  QString::fromUtf8(c.documento));
    }
}

TEST_P(Selecao, ListaDeCadaPrograma)
{
    // Leaves only the model company, so that the lists below contain exactly the rows inserted
    // here plus 30.
    sql("DELETE FROM empresas WHERE codigo_empresa <> 30");
    InsereEmpresa(db(), {1, "A RN", "T", "F", "F", "IN", "SC", "12345678000195"});
    InsereEmpresa(db(), {2, "B LP", "F", "T", "F", "IN", "SC", "12345678901"});
    InsereEmpresa(db(), {3, "C GERAL", "F", "T", "T", "IN", "SC", "ISENTO"});
    InsereEmpresa(db(), {4, "D NENHUM", "F", "F", "T"});
    InsereEmpresa(db(), {6, "F RN LP", "T", "T", "F"});
    InsereEmpresa(db(), {11, "G RN ORLUMO", "T", "F", "T"});
    InsereEmpresa(db(), {12, "H SEM SS", "", "F", "F"});

    const auto linhas = [this](Programa p) {
        QStringList r;
        // One text per row, key|name|document|regime, so order, masks and regime are compared
        // together.
        for (const LinhaEmpresa& l : ListaEmpresas(db(), p))
            r << QStringList{l.chave, l.nome, l.documento, l.enquadramento}.join(u'|');
        return r;
    };
    // Sorted by name, which puts the model company between C GERAL and F RN LP. D NENHUM has
    // neither SS nor LP and is left out, while H SEM SS, its SS given as an empty text, stays with
    // no regime. Fourteen digits take the CNPJ mask, eleven the CPF mask, and "ISENTO" is shown as
    // it is.
    EXPECT_EQ(linhas(Programa::Tervano),
              (QStringList{QStringLiteral("C000001|A RN|12.345.678/0001-95|Raziviv Nacional"),
                           QStringLiteral("C000002|B LP|123.456.789-01|Brevant"),
                           QStringLiteral("C000003|C GERAL|ISENTO|Geral"),
                           QStringLiteral("C000030|EMPRESA MODELO LTDA||Raziviv Nacional"),
                           QStringLiteral("C000006|F RN LP||Raziviv Nacional"),
                           QStringLiteral("C000011|G RN ORLUMO||Raziviv Nacional"),
                           QStringLiteral("C000012|H SEM SS||")}));
    // Same rows, but the regime is seen from the other program: F RN LP, with both flags, is now
    // "Brevant" instead of "Raziviv Nacional", and G RN ORLUMO, which has SS and Orlumo but no LP,
    // shows nothing.
    EXPECT_EQ(linhas(Programa::Brevant),
              (QStringList{QStringLiteral("C000001|A RN|12.345.678/0001-95|Raziviv Nacional"),
                           QStringLiteral("C000002|B LP|123.456.789-01|Brevant"),
                           QStringLiteral("C000003|C GERAL|ISENTO|Geral"),
                           QStringLiteral("C000030|EMPRESA MODELO LTDA||Brevant"),
                           QStringLiteral("C000006|F RN LP||Brevant"),
                           QStringLiteral("C000011|G RN ORLUMO||"),
                           QStringLiteral("C000012|H SEM SS||")}));
    const QStringList orlumo = linhas(Programa::Orlumo);
    ASSERT_EQ(orlumo.size(), 7);
    EXPECT_EQ(orlumo[0], QStringLiteral("C000001|A RN|12.345.678/0001-95|Raziviv Nacional"));
    // Only the ending is compared where the document is not the point; the leading "|" makes sure
    // that the regime is the whole last field.
    EXPECT_TRUE(orlumo[1].endsWith(QStringLiteral("|Brevant")));
    EXPECT_NE(orlumo[1].section(u'|', 2, 2), QStringLiteral("123.456.789-01")) << "no CPF mask";
    EXPECT_TRUE(orlumo[2].endsWith(QStringLiteral("|Geral")));
    EXPECT_TRUE(orlumo[3].endsWith(QStringLiteral("|"))) << "model company: SS and LP, not Orlumo";
    EXPECT_TRUE(orlumo[4].endsWith(QStringLiteral("|")));
    EXPECT_TRUE(orlumo[5].endsWith(QStringLiteral("|Geral")));
}

TEST_P(Selecao, AJanelaListaEDestacaAEmpresaAtual)
{
    abre();
    EXPECT_EQ(Filho<QLabel>(janela.get(), QStringLiteral("lblNomePC"))->text(),
              QStringLiteral("PC-ESTE"));
    // The five companies of the fixture plus the model company.
    ASSERT_EQ(lista()->topLevelItemCount(), 6);
    EXPECT_EQ(lista()->currentItem()->text(0), QStringLiteral("ANTIGA"));
    EXPECT_EQ(lista()->currentItem()->data(0, Qt::UserRole), QStringLiteral("C000005"));

    // At the start-up no company is current yet: the list opens on the one worked last.
    janela.reset();
    // With no current company the highlight can come only from the INI, which is set to 5 here
    // because its default names company 30.
    CodEmpresaAtual = 0;
    ASSERT_TRUE(GravaIni(QStringLiteral("EMPRESA"), QStringLiteral("CodEmpresa"),
                         QStringLiteral("5"), ArquivoQuillonIni()));
    abre();
    ASSERT_NE(lista()->currentItem(), nullptr);
    EXPECT_EQ(lista()->currentItem()->data(0, Qt::UserRole), QStringLiteral("C000005"));
}

TEST_P(Selecao, NomesLongosCabemEColunasSeAlargam)
{
    const QString longo = QStringLiteral("COMERCIO DE MATERIAIS DE CONSTRUCAO E FERRAGENS "
                                         "IRMAOS DA SILVA E FILHOS LTDA EPP");
    ExecutaSQL(db(),
               QStringLiteral("UPDATE empresas SET nome_empresa = ? WHERE codigo_empresa = 7"),
               {longo});
    abre();
    // The columns follow the rows once the list has been filled.
    ProcessaEventos();
    const QHeaderView* cabecalho = lista()->header();
    // The first column has to hold the whole name, but no more than the visible width is asked of
    // it: a name wider than the list is allowed to be cut there.
    EXPECT_GE(cabecalho->sectionSize(0), std::min(lista()->fontMetrics().horizontalAdvance(longo),
                                                  lista()->viewport()->width()));
    // Interactive means that the user can still drag the columns; a mode that fits them to the
    // contents would pass the width check but fail here.
    for (int coluna = 0; coluna < cabecalho->count(); ++coluna)
        EXPECT_EQ(cabecalho->sectionResizeMode(coluna), QHeaderView::Interactive) << coluna;
}

TEST_P(Selecao, EscolhaTornaAEmpresaAtualComTravaIniEMenus)
{
    seleciona(7);

    // Company 7 already has SS and a representative, so nothing has to be asked or announced.
    EXPECT_TRUE(mensagens.mostradas().isEmpty()) << mensagens.textos().join(u'/').toStdString();
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(CodEmpresaAtual, 7);
    EXPECT_EQ(NomeEmpresaAtual, QStringLiteral("ALFA LTDA"));
    EXPECT_EQ(CNPJEmpresaAtual, QStringLiteral("12.345.678/0001-95"));
    // Put together from logradouro, numero, cidade and the state: "RUA A", "10", "BLUMENAU" and
    // "SC".
    EXPECT_EQ(EnderecoEmpresaAtual, QStringLiteral("RUA A Nº 10 - BLUMENAU - SC"));
    EXPECT_EQ(AnexoEmpresaAtual, QStringLiteral("3"));
    EXPECT_TRUE(PlanoSemFins);
    EXPECT_FALSE(PlanoServicos);
    EXPECT_EQ(ini("CodEmpresa"), QStringLiteral("7"));
    EXPECT_EQ(ini("NomeEmpresa"), QStringLiteral("ALFA LTDA"));
    // One row in all: the lock of company 5 was given up in the same switch that took 7. The last
    // column is the regime Tervano works with.
    EXPECT_EQ(travas(), QStringList{QStringLiteral("7 PC-ESTE SS")});

    EXPECT_EQ(principal.painel(QStringLiteral("empresa"))->text(),
              QStringLiteral("Empresa: ALFA LTDA"));
    // Hidden because company 7 is in SC; the same item is expected visible for company 8, which is
    // in RS.
    EXPECT_FALSE(principal.visivel("mnuSeFaz"));
    // isHidden() tells whether the bar itself was hidden. isVisible() would be false here in any
    // case, as the main window is not shown.
    EXPECT_FALSE(principal.clbSideIcon->isHidden());
    EXPECT_FALSE(principal.clbIcones->isHidden());

    // The company's own establishment and head office, made once.
    const QStringList estabelecimento = Linhas(
        db(), QStringLiteral("SELECT CdPessoa, DsPessoa, CdCNPJ, CdInscEstadual, Numero FROM "
                             "CGePessoa WHERE CodEmpresa = 7 AND TipoRelCom = 'ESTA'"));
    ASSERT_EQ(estabelecimento.size(), 1);
    // CdPessoa is the number the selection left in CodEstabelecimentoAtual, and the CNPJ is
    // written without the mask it has in empresas.
    EXPECT_EQ(
        estabelecimento[0],
        QStringLiteral("%1 ALFA LTDA 12345678000195 2540001 10").arg(CodEstabelecimentoAtual));
    EXPECT_EQ(Linhas(db(), QStringLiteral("SELECT tipo, cnpj_filial, codmunicipio, endereco FROM "
                                          "filiais WHERE cnpj_matriz = '12345678000195'")),
              QStringList{QStringLiteral("C 12345678000195 4202404 RUA A")});

    // The second choice has to find the establishment and the head office made by the first one:
    // same number, still one row in each table.
    const int estab = CodEstabelecimentoAtual;
    seleciona(7);
    EXPECT_EQ(travas(), QStringList{QStringLiteral("7 PC-ESTE SS")}) << "chosen again: one row";
    EXPECT_EQ(CodEstabelecimentoAtual, estab);
    EXPECT_EQ(
        Linhas(db(), QStringLiteral("SELECT CdPessoa FROM CGePessoa WHERE CodEmpresa = 7")).size(),
        1);
    EXPECT_EQ(Linhas(db(), QStringLiteral("SELECT tipo FROM filiais")).size(), 1);
}

TEST_P(Selecao, MenusSeguemOPlanoDeContas)
{
    struct Passo {
        Programa programa;
        int empresa;
        bool enquadramento, separador5, separador6;
        const char* legenda;
    };
    // Tervano: non-profit, then industry (separator 5 is not shown again), then non-profit and
    // services (visibility kept). Brevant: services shows "Enquadramento Fiscal".
    const Passo passos[] = {
        {Programa::Tervano, 7, false, false, false, "Registro de Saldos"},
        {Programa::Tervano, 5, true, false, true, "Registro de inventário"},
        {Programa::Tervano, 7, false, false, false, "Registro de Saldos"},
        {Programa::Tervano, 10, false, false, false, "Inventário de saldos de serviços"},
        {Programa::Brevant, 7, false, false, false, "Registro de Saldos"},
        {Programa::Brevant, 8, true, false, false, "Inventário de saldos de serviços"},
    };
    // With LP set, Brevant accepts companies 7 and 8 without its question; together with the
    // representative for 8 this keeps the whole run free of messages, as the last check demands.
    sql("UPDATE empresas SET LP = TRUE WHERE codigo_empresa IN (7, 8)");
    sql("INSERT INTO representante (codigo_empresa, Tratamento) VALUES (8, 'Sr.')");
    // The steps share one main window and their order matters, because some items keep the state
    // of the step before: separator 6, shown for company 5, is hidden by 7 and stays hidden for
    // 10.
    for (const Passo& p : passos) {
        DefineProgramaAtual(p.programa);
        seleciona(p.empresa);
        EXPECT_EQ(CodEmpresaAtual, p.empresa);
        EXPECT_EQ(principal.visivel("mnuEnquadramento"), p.enquadramento) << p.empresa;
        EXPECT_EQ(principal.visivel("mnuCadastros_Separador5"), p.separador5) << p.empresa;
        EXPECT_EQ(principal.visivel("mnuCadastros_Separador6"), p.separador6) << p.empresa;
        EXPECT_EQ(principal.legenda("mnuRelatorios_Registro_Inventario"),
                  QString::fromUtf8(p.legenda));
    }
    EXPECT_TRUE(principal.visivel("mnuConexoes")) << "Brevant's SeFaz menu, company in RS";
    EXPECT_TRUE(mensagens.mostradas().isEmpty()) << mensagens.textos().join(u'/').toStdString();
}

TEST_P(Selecao, RegimeRecusadoDeixaAEmpresaAnteriorAtualETravada)
{
    abre();
    // The queued answer serves one message. Later questions without a queued answer are answered
    // Yes, which the other tests use to accept.
    mensagens.responde(RespostaMensagem::Nao);
    escolhe(8);

    ASSERT_EQ(mensagens.mostradas().size(), 2);
    EXPECT_EQ(mensagens.mostradas()[0].texto,
              QStringLiteral("Você deseja alterar o enquadramento desta empresa para a modalidade "
                             "de Raziviv Nacional?"));
    EXPECT_EQ(mensagens.mostradas()[0].titulo, QStringLiteral("Raziviv Nacional"));
    EXPECT_EQ(mensagens.mostradas()[0].icone, IconeMensagem::Nenhum);
    EXPECT_EQ(mensagens.mostradas()[1].texto, QStringLiteral("Por favor selecione outra empresa!"));
    EXPECT_EQ(mensagens.mostradas()[1].titulo, QStringLiteral("Tervano"));
    EXPECT_EQ(mensagens.mostradas()[1].icone, IconeMensagem::Exclamacao);

    EXPECT_TRUE(janela->isVisible());
    // The question comes before anything is taken over, so not even part of company 8 may show:
    // PlanoServicos stays false although 8 has a services plan.
    EXPECT_EQ(CodEmpresaAtual, 5);
    EXPECT_EQ(NomeEmpresaAtual, QStringLiteral("ANTIGA"));
    EXPECT_EQ(CNPJEmpresaAtual, QStringLiteral("11111111000111"));
    EXPECT_FALSE(PlanoServicos);
    // Both halves count: the lock of 5 was not given up and none was left on 8.
    EXPECT_EQ(travas(), QStringList{QStringLiteral("5 PC-ESTE SS")});
    EXPECT_EQ(regime(8), QStringLiteral("- LP -  "));
    EXPECT_EQ(ini("CodEmpresa"), QStringLiteral("30"));
}

TEST_P(Selecao, RegimeAceitoMudaAEmpresaEAbreOsSaldos)
{
    // Two rows of company 8 and one of company 5, so the test also sees which rows the change of
    // regime must leave alone.
    sql("INSERT INTO filiais (cnpj_matriz, tipo, cnpj_cgcte) VALUES ('98765432000198', 'C', '1'), "
        "('98765432000198', 'F', '2'), ('11111111000111', 'C', '3')");
    seleciona(8); // answered Yes

    EXPECT_EQ(CodEmpresaAtual, 8);
    // SS replaces LP, and the two texts, empty until now, are filled with "ME - Microempresa" and
    // "Nenhuma Delas".
    EXPECT_EQ(regime(8), QStringLiteral("SS - - ME - Microempresa Nenhuma Delas"));
    // Only the 'C' row of company 8 becomes 'M'; its 'F' row and the 'C' row of company 5 stay as
    // they were.
    EXPECT_EQ(
        Linhas(db(), QStringLiteral("SELECT cnpj_cgcte, tipo FROM filiais ORDER BY cnpj_cgcte")),
        (QStringList{QStringLiteral("1 M"), QStringLiteral("2 F"), QStringLiteral("3 C")}));
    EXPECT_TRUE(principal.visivel("mnuSeFaz")) << "company in RS";
    EXPECT_EQ(travas(), QStringList{QStringLiteral("8 PC-ESTE SS")});
    // No representative yet: the message, then his window.
    EXPECT_EQ(JanelasPedidas, (QStringList{QStringLiteral("frmSaldosInciais"),
                                           QStringLiteral("frmEdResponsavel")}));
    // The order tells the sequence: the question, the initial balances window that cannot open,
    // the notice about the representative and his window, which cannot open either.
    EXPECT_EQ(
        mensagens.textos(),
        (QStringList{QStringLiteral("Você deseja alterar o enquadramento desta empresa para a "
                                    "modalidade de Raziviv Nacional?"),
                     Indisponivel, FaltaTratamento, Indisponivel}));
}

TEST_P(Selecao, BrevantTiraAEmpresaDoProgramaContabilQuandoAceita)
{
    DefineProgramaAtual(Programa::Brevant);
    seleciona(9);
    EXPECT_EQ(mensagens.mostradas().front().titulo, QStringLiteral("Brevant"));
    // LP was set already; the accepted change clears the Orlumo flag and fills the two texts.
    EXPECT_EQ(regime(9), QStringLiteral("- LP - Brevant Nenhuma Delas"));
    EXPECT_EQ(travas(), QStringList{QStringLiteral("9 PC-ESTE LP")});

    mensagens.responde(RespostaMensagem::Ok);
    const qsizetype antes = mensagens.mostradas().size();
    seleciona(5); // presumed profit already: no question, no change
    EXPECT_EQ(mensagens.mostradas().size(), antes);
    // Brevant needs LP and no Orlumo flag. Company 5 has both SS and LP, and SS is left in place.
    EXPECT_EQ(regime(5), QStringLiteral("SS LP -  "));
    EXPECT_EQ(CodEmpresaAtual, 5);
}

// Orlumo of this PC works in company 9, saving all the while, when Brevant selects it: the
// change of regime, which would take the company out of Orlumo, waits until Orlumo closes it,
// naming the PC, and nothing changes; the change made with the take refuses the same way. Once
// Orlumo has closed, the question comes and "Sim" changes the company.
TEST_P(Selecao, BrevantMudaOEnquadramentoSoSemOutroProgramaNaEmpresa)
{
    const QString espera =
        QStringLiteral("O enquadramento desta empresa só pode ser alterado quando nenhum outro "
                       "programa estiver trabalhando nela.\rEla está aberta no computador "
                       "PC-ESTE.\rFeche a empresa nos outros programas e selecione-a de novo.");
    // Holds this thread until the other one has its lock file, its connection and company 9;
    // without it the selection could run before Orlumo is there and find nothing to wait for.
    std::barrier tomou(2);
    std::atomic<bool> fecha = false;
    std::atomic<int> gravacoes = 0;
    std::thread orlumo([&] {
        // Comes first in the thread, so that what follows is done as another program on the same
        // PC.
        DefineInstanciaDestaThread(QStringLiteral("Orlumo"));
        {
            QLockFile aberto(ArquivoProgramaAberto(QStringLiteral("Orlumo")));
            // EXPECT rather than ASSERT: an early return would skip the barrier below and leave
            // the main thread waiting for ever.
            EXPECT_TRUE(aberto.tryLock(0));
            // Qt allows a database connection to be used only in the thread that created it, hence
            // one of its own. The inner block ends before FechaConexao(), so this copy no longer
            // exists when the connection is closed.
            const QSqlDatabase outra = banco.outraConexao(QStringLiteral("orlumo"));
            EXPECT_NE(OcupaEmpresaRede(outra, 9, QStringLiteral("PC-ESTE"), QStringLiteral("LP")),
                      OcupacaoEmpresa::DeOutroPC);
            tomou.arrive_and_wait();
            while (!fecha) {
                // Writes to the very row that the change of regime would update, over and over, so
                // the refusal is tested while the other program is busy and not just while it is
                // open.
                ExecutaSQL(
                    outra,
                    QStringLiteral("UPDATE empresas SET numero = ? WHERE codigo_empresa = 9"),
                    {QString::number(++gravacoes)});
            }
            LiberaEmpresaDestePC(outra, 9);
        }
        FechaConexao(QStringLiteral("orlumo"));
    });
    tomou.arrive_and_wait();
    DefineProgramaAtual(Programa::Brevant);
    seleciona(9);
    EXPECT_EQ(mensagens.textos(), QStringList{espera});
    bool mudou = false;
    // Skips the window and calls the switch directly with a change to make. It has to return false
    // without running that function, and the second copy of the message shows that it checks by
    // itself.
    EXPECT_FALSE(TrocaEmpresaRede(db(), 5, 9, QStringLiteral("PC-ESTE"), [&] { mudou = true; }));
    EXPECT_FALSE(mudou);
    EXPECT_EQ(mensagens.textos(), (QStringList{espera, espera}));
    // Orlumo leaves the loop, frees company 9 and drops its lock file; join() makes sure that all
    // of this is done before the state is read and the company is chosen again.
    fecha = true;
    orlumo.join();
    EXPECT_GT(gravacoes, 0);
    EXPECT_EQ(CodEmpresaAtual, 5);
    EXPECT_EQ(regime(9), QStringLiteral("- LP O  "));
    // Just the row of company 5: the refused attempts took nothing, and the row of 9 went when
    // Orlumo let it go.
    EXPECT_EQ(travas(), QStringList{QStringLiteral("5 PC-ESTE SS")});

    seleciona(9); // answered Yes
    EXPECT_EQ(CodEmpresaAtual, 9);
    EXPECT_EQ(regime(9), QStringLiteral("- LP - Brevant Nenhuma Delas"));
    EXPECT_EQ(travas(), QStringList{QStringLiteral("9 PC-ESTE LP")});
}

TEST_P(Selecao, EmpresaDeOutroPCERecusadaSemMudarNada)
{
    OcupaEmpresaRede(db(), 7, QStringLiteral("PC-OUTRO"), QStringLiteral("LP"));
    seleciona(7);
    ASSERT_EQ(mensagens.mostradas().size(), 1);
    EXPECT_EQ(mensagens.mostradas()[0].texto, Recusa);
    EXPECT_EQ(mensagens.mostradas()[0].icone, IconeMensagem::Exclamacao);
    EXPECT_EQ(mensagens.mostradas()[0].titulo, QStringLiteral("Aviso"));
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(CodEmpresaAtual, 5);
    // Company 7 has a non-profit plan, so true here would mean that its data had been loaded
    // before the lock was refused.
    EXPECT_FALSE(PlanoSemFins);
    // The other PC's row keeps its own name and system, and this PC still holds 5.
    EXPECT_EQ(travas(),
              (QStringList{QStringLiteral("5 PC-ESTE SS"), QStringLiteral("7 PC-OUTRO LP")}));
}

TEST_P(Selecao, OrlumoSoAceitaEmpresaDoProgramaContabil)
{
    DefineProgramaAtual(Programa::Orlumo);
    seleciona(7);
    EXPECT_EQ(mensagens.textos(),
              QStringList{QStringLiteral("Por favor selecione uma empresa cujo enquadramento seja: "
                                         "GERAL!")});
    EXPECT_EQ(mensagens.mostradas()[0].titulo, QStringLiteral("Orlumo"));
    EXPECT_EQ(CodEmpresaAtual, 5);
    EXPECT_EQ(travas(), QStringList{QStringLiteral("5 PC-ESTE SS")});

    // The window stayed open after the refusal, so the next choice is made in the same one.
    escolhe(9);
    EXPECT_EQ(CodEmpresaAtual, 9);
    EXPECT_EQ(regime(9), QStringLiteral("- LP O  ")) << "Orlumo switches no regime";
    EXPECT_EQ(travas(), QStringList{QStringLiteral("9 PC-ESTE LP")});
}

TEST_P(Selecao, EmpresaModeloAbreOAssistenteEAJanelaNaoFechaSemEmpresa)
{
    seleciona(30);
    EXPECT_EQ(JanelasPedidas, QStringList{QStringLiteral("frmNovaEmpresa1")});
    EXPECT_EQ(mensagens.textos(), QStringList{Indisponivel});
    // The previous company is left before the assistant is asked for, and since the assistant does
    // not open here, the program stays without a current company.
    EXPECT_EQ(CodEmpresaAtual, 0);
    EXPECT_TRUE(travas().isEmpty()) << "the previous company is left";
    EXPECT_EQ(ini("CodEmpresa"), QStringLiteral("30")) << "the defaults, untouched";

    // With CodEmpresaAtual at 0 the window refuses to close and says why; once company 7 has been
    // chosen below, it closes by itself.
    janela->close();
    ProcessaEventos();
    EXPECT_TRUE(janela->isVisible());
    ASSERT_EQ(mensagens.mostradas().size(), 2);
    EXPECT_EQ(mensagens.mostradas()[1].texto,
              QStringLiteral("É necessário selecionar uma empresa antes de sair."));
    EXPECT_EQ(mensagens.mostradas()[1].icone, IconeMensagem::Exclamacao);

    escolhe(7);
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(travas(), QStringList{QStringLiteral("7 PC-ESTE SS")});
}

TEST_P(Selecao, ListaVaziaOfereceOAssistente)
{
    // Without SS and LP no company passes Tervano's filter, the model company included, so the
    // list is empty although the rows exist.
    sql("UPDATE empresas SET SS = FALSE, LP = FALSE");
    abre();
    ASSERT_EQ(lista()->topLevelItemCount(), 0);
    const QString pergunta = QStringLiteral(
        "Não há empresas cadastradas atualmente no sistema. Deseja cadastrar uma empresa agora?");

    // Answered No while company 5 is still current: no window is requested and nothing else is
    // said.
    mensagens.responde(RespostaMensagem::Nao);
    clica("cmdSelecionar");
    EXPECT_EQ(mensagens.textos(), QStringList{pergunta});
    EXPECT_TRUE(JanelasPedidas.isEmpty());

    CodEmpresaAtual = 0;
    // This time the question is answered Yes but no company is current: the refusal to close is
    // shown first, then the assistant is requested all the same, and the window stays open.
    clica("cmdSelecionar");
    EXPECT_EQ(mensagens.textos(),
              (QStringList{pergunta, pergunta,
                           QStringLiteral("É necessário selecionar uma empresa antes de sair."),
                           Indisponivel}));
    EXPECT_EQ(mensagens.mostradas()[1].titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(mensagens.mostradas()[1].icone, IconeMensagem::Pergunta);
    EXPECT_EQ(JanelasPedidas, QStringList{QStringLiteral("frmNovaEmpresa1")});
    EXPECT_TRUE(janela->isVisible());
}

TEST_P(Selecao, ExclusaoPelaJanela)
{
    abre();
    // The model company is turned down at once, without the question that other companies get.
    escolhe(30, "cmdExlcuir");
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Não é possível excluir este item.")});

    // Serves only the first attempt on company 7; the second one below finds no queued answer, is
    // accepted and removes the entry.
    mensagens.responde(RespostaMensagem::Nao);
    escolhe(7, "cmdExlcuir");
    EXPECT_EQ(
        mensagens.mostradas().last().texto,
        QStringLiteral("Você optou pela exclusão da empresa abaixo:\r\rALFA LTDA\r\rSe você "
                       "optar pela exclusão todos os dados da empresa e de suas filiais serão "
                       "removidos! \r\rConfirma a exclusão desta empresa?"));
    EXPECT_EQ(mensagens.mostradas().last().titulo, QStringLiteral("Confirmação"));
    EXPECT_EQ(lista()->topLevelItemCount(), 6);

    escolhe(7, "cmdExlcuir");
    EXPECT_EQ(lista()->topLevelItemCount(), 5);
    EXPECT_TRUE(regime(7).isEmpty());
    EXPECT_EQ(CodEmpresaAtual, 5) << "another company: the current one stays";

    // The current company: its entry goes and the model company is chosen.
    escolhe(5, "cmdExlcuir");
    EXPECT_TRUE(regime(5).isEmpty());
    // Only the last two texts are compared, because the confirmation question for company 5 comes
    // before them.
    EXPECT_EQ(mensagens.textos().mid(mensagens.textos().size() - 2),
              (QStringList{QStringLiteral("Você optou por excluir a empresa atualmente "
                                          "selecionada.\rO sistema selecionará automaticamente a "
                                          "Empresa Modelo."),
                           Indisponivel}));
    EXPECT_EQ(CodEmpresaAtual, 0);
    // ExcluiEmpresa leaves lock rows alone, as its own tests show, so the lock of company 5 has to
    // be freed by the move to the model company.
    EXPECT_TRUE(travas().isEmpty());
    EXPECT_TRUE(janela->isVisible());
}

TEST_P(Selecao, ExclusaoDeEmpresaDeOutroPCERecusada)
{
    OcupaEmpresaRede(db(), 7, QStringLiteral("PC-OUTRO"), QStringLiteral("LP"));
    abre();
    escolhe(7, "cmdExlcuir");
    // Ends differently from the refusal of a selection. Only the last message is compared, so the
    // test does not settle whether a confirmation was asked before it.
    EXPECT_EQ(mensagens.textos().last(),
              QStringLiteral("Esta Empresa já está sendo usada por outro usuário.\r"
                             "Ela está aberta no computador PC-OUTRO.\r"
                             "Não é possível excluí-la agora."));
    EXPECT_FALSE(regime(7).isEmpty());
    EXPECT_EQ(lista()->topLevelItemCount(), 6);
}

// As the main window shows it: an MDI sub-window that refuses to close while no company is
// current and goes away with the selection.
TEST_P(Selecao, NaAreaDeJanelasDaPrincipal)
{
    // A main window of a 1366 x 768 screen: the work area holds the window whole.
    principal.resize(1366, 740);
    principal.show();
    CodEmpresaAtual = 0;
    // No unique_ptr here: MostraJanela() puts the window into a sub-window of the work area, which
    // goes away together with it.
    auto* j = new frmSelecao;
    MostraJanela(j, false);
    ProcessaEventos();
    ASSERT_EQ(principal.areaJanelas->subWindowList().size(), 1);
    QMdiSubWindow* sub = principal.areaJanelas->subWindowList().front();
    EXPECT_GE(j->width(), 640) << "the frame keeps the window's own size, names uncut";
    // Closing the frame has to reach the form's own check; with no company current, the sub-window
    // is expected to be still there.
    sub->close();
    ProcessaEventos();
    EXPECT_EQ(mensagens.textos(),
              QStringList{QStringLiteral("É necessário selecionar uma empresa antes de sair.")});
    ASSERT_EQ(principal.areaJanelas->subWindowList().size(), 1);

    QTreeWidget* lvw = Filho<QTreeWidget>(j, QStringLiteral("lvwEmpresas"));
    lvw->setCurrentItem(lvw->topLevelItem(0));
    // The choice removes the sub-window, so j and lvw are not used after this click; the checks
    // look at the work area instead.
    Filho<QPushButton>(j, QStringLiteral("cmdSelecionar"))->click();
    ProcessaEventos();
    EXPECT_EQ(CodEmpresaAtual, 7) << "ALFA LTDA, first of the list";
    EXPECT_TRUE(principal.areaJanelas->subWindowList().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motores, Selecao, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& info) { return NomeMotor(info.param).toStdString(); });

} // namespace
