/*
 * Drives the chart, copy, history, picker and referential windows through their widgets and checks
 * the messages shown, the state of the widgets and the rows stored. Windows are built by name, so
 * the fixture registers them before a test opens one. The program, company and chart variant are
 * globals, set before the window that depends on them is opened. Answers to questions are queued
 * with mensagens.responde ahead of the click that asks, and the messages pile up in
 * mensagens.textos, read by the last one or by a count taken earlier. A second connection to the
 * same database plays another PC.
 */
#include "chart/JanelasPlano.h"
#include "chart/consultas/frmContasInutilizadas.h"
#include "chart/copia/frmCopiaPlano.h"
#include "chart/historicos/Historicos.h"
#include "chart/historicos/frmHistorico.h"
#include "chart/plano/ArvorePlano.h"
#include "chart/plano/frmPlano.h"
#include "chart/referencial/frmPlanoRef.h"
#include "chart/seletores/frmSeletorPlano.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/EstadoPrograma.h"
#include "tests/apoio/FormularioTeste.h"
#include "tests/apoio/LinhasSQL.h"

#include "chart/plano/ContaPlano.h"
#include "core/interface/TeclasControle.h"
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <memory>

namespace {

// The base already is a gtest fixture and takes the engine in its constructor, so only
// WithParamInterface is added for GetParam; TestWithParam would bring in a second ::testing::Test.
class JanelasPlano : public FormularioTeste, public ::testing::WithParamInterface<Motor> {
protected:
    JanelasPlano() : FormularioTeste(GetParam()) {}
    // Leaves each test with company 12 of type "IN" selected in Tervano, on the goods chart. A
    // test that needs another program, company or variant changes it before opening its window.
    void SetUp() override
    {
        RegistraJanelasPlano();
        Empresa(12, "IN");
        Seleciona(Programa::Tervano, 12);
    }

    QSqlDatabase db() const { return banco.db(); }

    // Both regime flags are on, so one row serves tests in Tervano and in Brevant. The name
    // follows the code, as in "EMPRESA 13", and copiaDaEmpresa relies on that pattern to find the
    // company in the combo box.
    void Empresa(int codigo, const char* tipo)
    {
        ExecutaSQL(db(),
                   QStringLiteral("INSERT INTO empresas (codigo_empresa, nome_empresa, "
                                  "tipoatividade, SS, LP) VALUES (?, ?, ?, TRUE, TRUE)"),
                   {codigo, QStringLiteral("EMPRESA %1").arg(codigo), QString::fromLatin1(tipo)});
    }
    // Writes each of these globals in full, since they outlive a test and would carry its variant
    // into the next. Both variant flags are cleared here, so a services or non-profit test has to
    // set its flag after this call, not before.
    static void Seleciona(Programa programa, int empresa)
    {
        DefineProgramaAtual(programa);
        CodEmpresaAtual = empresa;
        PlanoServicos = false;
        PlanoSemFins = false;
        AnexoEmpresaAtual = QStringLiteral("1");
    }
    // Stores one account or group directly, past the numbering of the windows, and returns the
    // Codigo the database gave it. The list n must hold five levels. The flag is a column name,
    // which a placeholder can't stand for, so it is put into the SQL text; the other flags are not
    // written.
    int Conta(int empresa, const QList<int>& n, const char* nome, const char* marca = "SS")
    {
        QSqlQuery q = ExecutaSQL(
            db(),
            QStringLiteral("INSERT INTO planoLPSS (codempresa, N1, N2, N3, N4, N5, Descricao, "
                           "NUso, %1) VALUES (?, ?, ?, ?, ?, ?, ?, 0, TRUE) RETURNING Codigo")
                .arg(QString::fromLatin1(marca)),
            {empresa, n[0], n[1], n[2], n[3], n[4], QString::fromLatin1(nome)});
        q.next();
        return q.value(0).toInt();
    }
    QVariant Valor(const QString& sql, const QVariantList& v = {}) const
    {
        return ValorSQL(db(), sql, v);
    }
    // The name must be one that CriaJanela builds as a Janela in the current program, because the
    // result is used at once. Events are processed after show so that the window has handled being
    // shown before the test looks at it. The caller owns the window, which goes away with the
    // pointer.
    template <class Janela> std::unique_ptr<Janela> Abre(const QString& nome)
    {
        std::unique_ptr<Janela> janela(qobject_cast<Janela*>(CriaJanela(nome)));
        janela->show();
        ProcessaEventos();
        return janela;
    }
    // The user goes to another window and comes back to this one.
    static void Volta(QWidget* outra, QWidget* janela)
    {
        // The other window has to come first: activating one that is already active changes
        // nothing, and no return would be seen. Events run after each step so that the two
        // activations arrive separately.
        for (QWidget* w : {outra, janela}) {
            w->activateWindow();
            ProcessaEventos();
        }
    }
    // Goes through the tree with parents before their children and gives the first line whose text
    // begins with inicio, or null. Callers end a code with " - " to get the exact one: "1.1.1.1.1"
    // alone would also fit "1.1.1.1.10 - ".
    static QTreeWidgetItem* Item(QTreeWidget* arvore, const QString& inicio)
    {
        for (QTreeWidgetItemIterator it(arvore); *it; ++it)
            if ((*it)->text(0).startsWith(inicio))
                return *it;
        return nullptr;
    }
    // The account 1.1.1.9.4 of the company origem copied by the copy window into the one selected.
    void copiaDaEmpresa(int origem)
    {
        // The ASSERT below only leaves this function, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well. The company origem must be of the activity
        // family of the selected one, or the combo box does not list it.
        auto copia = Abre<frmCopiaPlano>(QStringLiteral("frmCopiaPlano"));
        copia->cboEmpresa->setCurrentIndex(
            copia->cboEmpresa->findText(QStringLiteral("%1 - EMPRESA %1").arg(origem)));
        copia->carregaEmpresa();
        QTreeWidgetItem* no = Item(copia->trvPlanos, QStringLiteral("1.1.1.9.4"));
        ASSERT_NE(no, nullptr);
        no->setCheckState(0, Qt::Checked);
        copia->importar();
        EXPECT_EQ(mensagens.textos().last(),
                  QStringLiteral("Processo de cópia concluído com sucesso!"));
    }
};

// Follows one account through its whole life: created, renamed, exported and deleted. The steps
// depend on each other, as each works on the node the one before left selected.
TEST_P(JanelasPlano, IncluiRenomeiaEExcluiPelaJanela)
{
    auto plano = Abre<frmPlano>(QStringLiteral("frmPlano"));
    EXPECT_EQ(plano->windowTitle(), QStringLiteral("Raziviv Nacional - Plano de contas"));
    EXPECT_FALSE(plano->cmdPlanoRef->isVisible());
    QTreeWidgetItem* grupo = Item(plano->trvPlanos, QStringLiteral("1.1.1.1.0 - "));
    ASSERT_TRUE(grupo);
    plano->trvPlanos->setCurrentItem(grupo);
    // A group can receive an account but can't be exported itself; only accounts can.
    EXPECT_TRUE(plano->cmdIncluir->isEnabled());
    EXPECT_FALSE(plano->cmdCopiaConta->isEnabled());

    plano->cmdIncluir->click();
    // While an account is being typed the tree is locked, so the selection can't move away from
    // the group that will receive it. The refused save below keeps this mode, which is why typing
    // can go on without a second click on cmdIncluir.
    EXPECT_FALSE(plano->trvPlanos->isEnabled());
    plano->cmdSalvar->click();
    EXPECT_EQ(mensagens.textos().value(0),
              QStringLiteral("Por favor, informe corretamente a descrição da conta."));
    // The keys are sent one by one so that they pass through the field's own key handling, which
    // turns them into capitals and drops the apostrophe.
    QTest::keyClicks(plano->txtDescricao, QStringLiteral("banco d'oeste"));
    EXPECT_EQ(plano->txtDescricao->text(), QStringLiteral("BANCO DOESTE"));
    plano->cmdSalvar->click();
    // After saving, the new account is the current item, placed under the group and coloured as
    // the company's own. Its Codigo, read from the item, is then used to find the row in the
    // database.
    QTreeWidgetItem* nova = plano->trvPlanos->currentItem();
    ASSERT_TRUE(nova);
    EXPECT_EQ(nova->parent(), grupo);
    EXPECT_TRUE(ChaveDoItem(nova).startsWith(QLatin1String("N5")));
    EXPECT_EQ(nova->foreground(0).color(), CorContaPropria);
    const int codigo = CodigoDoItem(nova);
    EXPECT_EQ(Valor(QStringLiteral("SELECT Descricao FROM planoLPSS WHERE Codigo = ? AND "
                                   "codempresa = 12 AND SS = TRUE"),
                    {codigo})
                  .toString(),
              QStringLiteral("BANCO DOESTE"));
    EXPECT_EQ(plano->txtIdConta->text(), SeparaRotulo(nova->text(0)).codigo);
    EXPECT_TRUE(plano->cmdAlterar->isEnabled() && plano->cmdExcluir->isEnabled() &&
                plano->cmdCopiaConta->isEnabled());

    plano->cmdAlterar->click();
    plano->txtDescricao->setText(QStringLiteral("BANCO NOVO"));
    plano->cmdSalvar->click();
    // This reads the pointer taken before the rename, so it also relies on the save changing the
    // item in place. A save that rebuilt the tree would leave nova dangling.
    EXPECT_TRUE(nova->text(0).endsWith(QLatin1String(" - BANCO NOVO")));
    EXPECT_EQ(Valor(QStringLiteral("SELECT Descricao FROM planoLPSS WHERE Codigo = ?"), {codigo})
                  .toString(),
              QStringLiteral("BANCO NOVO"));

    // Export to a company of the same activity type whose chart has the group.
    Empresa(13, "IN");
    // The export takes its target company from the "tag" property of the field, as text, and not
    // from the text the field shows.
    plano->txtCopiaEmpresa->setProperty("tag", QStringLiteral("13"));
    plano->cmdCopiaConta->click();
    EXPECT_EQ(mensagens.textos().last(), QStringLiteral("Contas exportadas com sucesso!"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM planoLPSS WHERE codempresa = 13 AND "
                                   "Descricao = 'BANCO NOVO' AND N4 = 1 AND SS = TRUE"))
                  .toInt(),
              1);

    // The deletion asks first, so its answer must be waiting before the click. Afterwards the
    // selection falls back to the parent group, and the code field follows it.
    mensagens.responde(RespostaMensagem::Sim);
    plano->cmdExcluir->click();
    EXPECT_EQ(plano->trvPlanos->currentItem(), grupo);
    EXPECT_EQ(plano->txtIdConta->text(), QStringLiteral("1.1.1.1.0"));
    EXPECT_EQ(
        Valor(QStringLiteral("SELECT COUNT(*) FROM planoLPSS WHERE Codigo = ?"), {codigo}).toInt(),
        0);

    // A standard account is not renamed.
    plano->trvPlanos->setCurrentItem(Item(plano->trvPlanos, QStringLiteral("1.1.1.1.1 - ")));
    // The button is enabled for a standard account too; the refusal comes on the click. The tree
    // staying enabled shows that renaming never began.
    plano->cmdAlterar->click();
    EXPECT_EQ(mensagens.textos().last(),
              QStringLiteral("Não é possível alterar uma conta ou grupo padrão do plano de "
                             "contas."));
    EXPECT_TRUE(plano->trvPlanos->isEnabled());
}

// The buttons follow the kind of node chosen; Cancelar puts the chosen node's name back, both
// after renaming and after starting a new account.
TEST_P(JanelasPlano, BotoesPeloNoEscolhidoECancelarDevolveONome)
{
    // Stored before the window opens, as the tree is filled from the database at that point.
    const int propria = Conta(12, {1, 1, 1, 1, 90}, "CAIXA DA FILIAL");
    auto plano = Abre<frmPlano>(QStringLiteral("frmPlano"));
    // Before any node is chosen only Salvar and Cancelar are on, as the root leaves them.
    EXPECT_TRUE(plano->cmdSalvar->isEnabled() && plano->cmdCancelar->isEnabled());
    EXPECT_FALSE(plano->cmdIncluir->isEnabled() || plano->cmdAlterar->isEnabled() ||
                 plano->cmdExcluir->isEnabled() || plano->cmdCopiaConta->isEnabled());

    // A node, given by the start of its line, and the state expected of the four buttons once it
    // is chosen.
    struct Caso {
        const char* no;
        bool incluir, alterar, excluir, exportar;
    };
    // The outcome depends on the level. The first two levels allow nothing, the third allows
    // renaming, the fourth everything but exporting, and the fifth everything but adding below it.
    // Group 4.1.1 also takes new children, unlike 1.1.1. Account 1.1.1.1.1 has its buttons on
    // although it is standard, because that is checked only on the click.
    for (const Caso& c : {Caso{"1.0.0.0.0 - ", false, false, false, false},
                          Caso{"1.1.0.0.0 - ", false, false, false, false},
                          Caso{"1.1.1.0.0 - ", false, true, false, false},
                          Caso{"4.1.1.0.0 - ", true, true, false, false},
                          Caso{"1.1.1.1.0 - ", true, true, true, false},
                          Caso{"1.1.1.1.1 - ", false, true, true, true}}) {
        QTreeWidgetItem* no = Item(plano->trvPlanos, QString::fromLatin1(c.no));
        ASSERT_TRUE(no) << c.no;
        plano->trvPlanos->setCurrentItem(no);
        EXPECT_EQ(plano->cmdIncluir->isEnabled(), c.incluir) << c.no;
        EXPECT_EQ(plano->cmdAlterar->isEnabled(), c.alterar) << c.no;
        EXPECT_EQ(plano->cmdExcluir->isEnabled(), c.excluir) << c.no;
        EXPECT_EQ(plano->cmdCopiaConta->isEnabled(), c.exportar) << c.no;
        // Choosing a node ends the opening state, in which cmdSalvar was on.
        EXPECT_FALSE(plano->cmdSalvar->isEnabled()) << c.no;
        // The same text serves as search prefix and as expected code, so the separator is added
        // back before comparing.
        EXPECT_EQ(plano->txtIdConta->text() + QStringLiteral(" - "), QString::fromLatin1(c.no));
    }

    QTreeWidgetItem* conta = Item(plano->trvPlanos, QStringLiteral("1.1.1.1.90 - "));
    ASSERT_TRUE(conta);
    EXPECT_EQ(CodigoDoItem(conta), propria);
    plano->trvPlanos->setCurrentItem(conta);
    plano->cmdAlterar->click();
    // Renaming starts with the whole name selected, so that the first key typed replaces it.
    EXPECT_EQ(plano->txtDescricao->selectedText(), QStringLiteral("CAIXA DA FILIAL"));
    plano->txtDescricao->setText(QStringLiteral("OUTRO NOME"));
    plano->cmdCancelar->click();
    EXPECT_EQ(plano->txtDescricao->text(), QStringLiteral("CAIXA DA FILIAL"));
    EXPECT_FALSE(plano->txtDescricao->isEnabled());
    EXPECT_TRUE(plano->trvPlanos->isEnabled());
    EXPECT_FALSE(plano->cmdCancelar->isEnabled());
    EXPECT_TRUE(plano->cmdAlterar->isEnabled());
    // Cancelling must leave the row alone as well as restore the field: the text "OUTRO NOME"
    // never reaches the database.
    EXPECT_EQ(Valor(QStringLiteral("SELECT Descricao FROM planoLPSS WHERE Codigo = ?"), {propria})
                  .toString(),
              QStringLiteral("CAIXA DA FILIAL"));

    QTreeWidgetItem* grupo = Item(plano->trvPlanos, QStringLiteral("1.1.1.1.0 - "));
    plano->trvPlanos->setCurrentItem(grupo);
    plano->cmdIncluir->click();
    EXPECT_TRUE(plano->txtDescricao->text().isEmpty());
    QTest::keyClicks(plano->txtDescricao, QStringLiteral("nova"));
    plano->cmdCancelar->click();
    EXPECT_EQ(plano->txtDescricao->text(), SeparaRotulo(grupo->text(0)).nome);
    EXPECT_EQ(grupo->childCount(), Valor(QStringLiteral("SELECT COUNT(*) FROM planoLPSS WHERE "
                                                        "N1 = 1 AND N2 = 1 AND N3 = 1 AND N4 = 1 "
                                                        "AND N5 <> 0 AND SS = TRUE AND "
                                                        "codempresa IN (0, 12)"))
                                       .toInt());
}

// The same window opened in Brevant differs in its title, its print button and the referential
// button, which is hidden in Tervano. Standard accounts that have a referential link get a colour
// of their own.
TEST_P(JanelasPlano, PresumidoMostraLegendaEBotoesDeReferencia)
{
    Seleciona(Programa::Brevant, 12);
    auto plano = Abre<frmPlano>(QStringLiteral("frmPlano"));
    EXPECT_EQ(plano->windowTitle(), QStringLiteral("Varnel - Plano de contas"));
    EXPECT_TRUE(plano->cmdPlanoRef->isVisible());
    EXPECT_EQ(plano->cmdImprimir->text(), QStringLiteral("Visualizar/I&mprimir"));
    QTreeWidgetItem* caixa = Item(plano->trvPlanos, QStringLiteral("1.1.1.1.1 - "));
    ASSERT_TRUE(caixa);
    EXPECT_EQ(caixa->foreground(0).color(), CorContaReferenciada);
    plano->trvPlanos->setCurrentItem(caixa);
    EXPECT_TRUE(plano->cmdPlanoRef->isEnabled());
    // A standard account is refused by the export, whatever the node.
    plano->txtCopiaEmpresa->setProperty("tag", QStringLiteral("13"));
    // Company 13 is not created in this test, so the refusal rests on the account chosen and not
    // on the target.
    plano->cmdCopiaConta->click();
    EXPECT_EQ(mensagens.textos().last(),
              QStringLiteral("Não é possível copiar contas do plano padrão, somente as que você "
                             "criou."));
}

// Checks that each picker applies its own rule to the line chosen. A refusal shows one message and
// keeps the window open; an accepted account is held in escolha and the window hides.
TEST_P(JanelasPlano, SeletoresRecusamEDevolvemAConta)
{
    struct Caso {
        const char* seletor;
        const char* linha;
        bool aceita;
    };
    // The first three rows put the same account to three pickers, and only frmPlanoD takes it. The
    // frmPlanoC row offers a group and has to stay last, because the check after the loop reads
    // the last message and expects the one about groups.
    const Caso casos[] = {
        {"frmPlano1", "1.1.1.1.1 - ", false},    {"frmPlanoD", "1.1.1.1.1 - ", true},
        {"frmPlanoDash", "1.1.1.1.1 - ", false}, {"frmPlano2", "2.4.6.1.1 - ", false},
        {"frmPlanoCAlt", "4.1.1.1.6 - ", false}, {"frmPlanoC", "1.1.1.0.0 - ", false}};
    for (const Caso& c : casos) {
        auto seletor = Abre<frmSeletorPlano>(QString::fromLatin1(c.seletor));
        EXPECT_EQ(seletor->windowTitle(),
                  QString::fromLatin1(c.seletor) == QLatin1String("frmPlanoDash")
                      ? QStringLiteral("Plano de Contas")
                      : QStringLiteral("Localizando conta"));
        QTreeWidgetItem* linha = Item(seletor->trvPlanos, QString::fromLatin1(c.linha));
        ASSERT_TRUE(linha) << c.seletor;
        seletor->trvPlanos->setCurrentItem(linha);
        // The messages of earlier pickers stay in the list, so only the growth counts: one more
        // for a refusal, none for an accepted account.
        const qsizetype antes = mensagens.textos().size();
        QTest::keyClick(seletor->trvPlanos, Qt::Key_Return);
        EXPECT_EQ(seletor->escolha().has_value(), c.aceita) << c.seletor;
        EXPECT_EQ(mensagens.textos().size(), antes + (c.aceita ? 0 : 1)) << c.seletor;
        EXPECT_EQ(seletor->isVisible(), !c.aceita) << c.seletor;
    }
    EXPECT_EQ(mensagens.textos().last(),
              QStringLiteral("Este código pertence a um grupo de contas, e não a uma conta.\r"
                             "Selecione a conta adequada."));

    // The most-used list: a group line is refused, an account line chosen with its code.
    ExecutaSQL(db(), QStringLiteral("UPDATE planoLPSS SET NUso = -9 WHERE Codigo = 2"));
    // The most-used list puts the lowest NUso first, so -9 makes Codigo 2 its first line and -5
    // makes 1001 its second. Both updates come before the picker opens, since the list is read
    // then.
    ExecutaSQL(db(), QStringLiteral("UPDATE planoLPSS SET NUso = -5 WHERE Codigo = 1001"));
    auto seletor = Abre<frmSeletorPlano>(QStringLiteral("frmPlanoCAlt"));
    ASSERT_GE(seletor->trvPlanosTop->topLevelItemCount(), 2);
    seletor->trvPlanosTop->setCurrentItem(seletor->trvPlanosTop->topLevelItem(0));
    seletor->escolhe(seletor->trvPlanosTop);
    EXPECT_FALSE(seletor->escolha());
    seletor->trvPlanosTop->setCurrentItem(seletor->trvPlanosTop->topLevelItem(1));
    seletor->escolhe(seletor->trvPlanosTop);
    ASSERT_TRUE(seletor->escolha());
    EXPECT_EQ(seletor->escolha()->conta, QStringLiteral("1.1.1.1.2"));
    EXPECT_EQ(seletor->escolha()->codigo, 1001);

    // An account deleted since the picker loaded: a message, no choice.
    auto outro = Abre<frmSeletorPlano>(QStringLiteral("frmPlanoD"));
    // The code is read from the tree while the row still exists. The line stays in the open picker
    // after the deletion, and frmPlanoD accepts accounts like this one, as the table above shows,
    // so the refusal can only come from the missing row.
    const int efemera = CodigoDoItem(Item(outro->trvPlanos, QStringLiteral("1.1.1.1.3 - ")));
    ExecutaSQL(db(), QStringLiteral("DELETE FROM planoLPSS WHERE Codigo = ?"), {efemera});
    outro->trvPlanos->setCurrentItem(Item(outro->trvPlanos, QStringLiteral("1.1.1.1.3 - ")));
    outro->escolhe(outro->trvPlanos);
    EXPECT_FALSE(outro->escolha());
    EXPECT_TRUE(outro->isVisible());
    // Brevant has no dashboard picker.
    Seleciona(Programa::Brevant, 12);
    // CriaJanela is called directly because the result is null, which Abre could not show.
    EXPECT_EQ(CriaJanela(QStringLiteral("frmPlanoDash")), nullptr);
}

// The picker's tree takes what is typed: a code, or the start of an account's name without its
// accents or capitals, growing with each key; Enter then takes that account.
TEST_P(JanelasPlano, SeletorTomaONomeDigitado)
{
    auto seletor = Abre<frmSeletorPlano>(QStringLiteral("frmPlanoD"));
    QTreeWidgetItem* caixa = Item(seletor->trvPlanos, QStringLiteral("1.1.1.1.1 - "));
    ASSERT_TRUE(caixa);
    const QString nome = SeparaRotulo(caixa->text(0)).nome.trimmed();
    struct Caso {
        QString digitado;
        QString linha;
    };
    // The second case types the first four characters of the account's search key, so it stays
    // valid if the shipped name changes, as long as no other line answers to the same start.
    const Caso casos[] = {{QStringLiteral("1.1.1.1.1"), QStringLiteral("1.1.1.1.1 - ")},
                          {ChaveDeProcura(nome).left(4), QStringLiteral("1.1.1.1.1 - ")}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado.toStdString());
        // An empty search clears the characters gathered so far. Without it the letters of the
        // second case would be added to the code typed in the first and match nothing.
        seletor->trvPlanos->keyboardSearch(QString());
        // The selection goes back to the first line, so that finding the account again is a real
        // move and not a leftover of the case before.
        seletor->trvPlanos->setCurrentItem(seletor->trvPlanos->topLevelItem(0));
        seletor->trvPlanos->setFocus();
        QTest::keyClicks(seletor->trvPlanos, c.digitado);
        ASSERT_TRUE(seletor->trvPlanos->currentItem());
        EXPECT_TRUE(seletor->trvPlanos->currentItem()->text(0).startsWith(c.linha))
            << seletor->trvPlanos->currentItem()->text(0).toStdString();
    }
    QTest::keyClick(seletor->trvPlanos, Qt::Key_Return);
    ASSERT_TRUE(seletor->escolha());
    EXPECT_EQ(seletor->escolha()->conta, QStringLiteral("1.1.1.1.1"));
}

// Imports accounts whose groups are partly absent from the receiving chart. The window asks once
// for each group it would have to create, and a "no" stops the import but keeps what was already
// copied.
TEST_P(JanelasPlano, ImportacaoCriaUmGrupoPorGrupoDeOrigemEParaNoNao)
{
    Empresa(13, "CO");
    // Company 14 is of a services type, so it must not be offered to company 12, which uses the
    // goods chart. Company 13 is, although its type "CO" is not the "IN" of company 12.
    Empresa(14, "SE");
    Conta(13, {1, 1, 1, 1, 9}, "NO GRUPO EXISTENTE");
    Conta(13, {1, 1, 2, 9, 0}, "GRUPO DA ORIGEM");
    Conta(13, {1, 1, 2, 9, 1}, "PRIMEIRA");
    Conta(13, {1, 1, 2, 9, 2}, "SEGUNDA");
    Conta(13, {1, 1, 3, 9, 0}, "OUTRO GRUPO");
    Conta(13, {1, 1, 3, 9, 1}, "RECUSADA");
    auto copia = Abre<frmCopiaPlano>(QStringLiteral("frmCopiaPlano"));
    ASSERT_EQ(copia->cboEmpresa->count(), 1) << "only the same activity family";
    EXPECT_EQ(copia->cboEmpresa->itemText(0), QStringLiteral("13 - EMPRESA 13"));
    // Nothing has been chosen in the combo box yet, so the import is refused with a message.
    copia->importar();
    EXPECT_EQ(mensagens.textos().last(),
              QStringLiteral("Por favor, selecione uma empresa para efetuar a cópia!"));
    copia->cboEmpresa->setCurrentIndex(0);
    copia->carregaEmpresa();
    // Each line is ticked, but the tree keeps the tick only on the source company's own accounts.
    // The second pass counts what stayed: 1.1.1.1.9, 1.1.2.9.1, 1.1.2.9.2 and 1.1.3.9.1, which
    // makes four; groups and standard accounts are left out.
    for (QTreeWidgetItemIterator it(copia->trvPlanos); *it; ++it)
        (*it)->setCheckState(0, Qt::Checked);
    int marcados = 0;
    for (QTreeWidgetItemIterator it(copia->trvPlanos); *it; ++it)
        marcados += (*it)->checkState(0) == Qt::Checked;
    EXPECT_EQ(marcados, 4) << "own accounts only";

    // The answers are used in the order of the messages: yes to creating the group for 1.1.2.9.0,
    // Ok to the notice of the copy, no to the group for 1.1.3.9.0. PRIMEIRA and SEGUNDA share a
    // group and so raise a single question.
    mensagens.responde(RespostaMensagem::Sim);
    mensagens.responde(RespostaMensagem::Ok);
    mensagens.responde(RespostaMensagem::Nao);
    const qsizetype antes = mensagens.textos().size();
    copia->importar();
    const QStringList vistas = mensagens.textos().mid(antes);
    ASSERT_EQ(vistas.size(), 3) << vistas.join(u'|').toStdString();
    EXPECT_TRUE(vistas[0].startsWith(QStringLiteral("O nível 1.1.2.9.0 onde")))
        << vistas[0].toStdString();
    EXPECT_EQ(vistas[1], QStringLiteral("Contas copiadas com sucesso!"));
    EXPECT_TRUE(vistas[2].startsWith(QStringLiteral("O nível 1.1.3.9.0 onde")));
    // The new group gets its number in the receiving chart, which need not be the 9 of the source,
    // so N4 is read from one of the copied accounts. The count of three is the group itself and
    // its two accounts.
    const QVariant n4 = Valor(QStringLiteral("SELECT N4 FROM planoLPSS WHERE codempresa = 12 AND "
                                             "Descricao = 'PRIMEIRA'"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM planoLPSS WHERE codempresa = 12 AND "
                                   "N1 = 1 AND N2 = 1 AND N3 = 2 AND N4 = ?"),
                    {n4})
                  .toInt(),
              3)
        << "one group with both accounts";
    // One of the two names is there: the account whose group already existed was copied, and the
    // one behind the "no" was not.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM planoLPSS WHERE codempresa = 12 AND "
                                   "Descricao IN ('NO GRUPO EXISTENTE', 'RECUSADA')"))
                  .toInt(),
              1);
}

// The copy's rows carry the program's flags: Brevant's the presumed-profit flag always and the
// variant's services or non-profit flag, Tervano's the flags of the variant alone; the other
// program's flags never.
TEST_P(JanelasPlano, ImportacaoMarcaAsContasPeloProgramaEPelaVariante)
{
    // The flag marcaOrigem makes the source account visible to the copy window in that variant,
    // and marcas lists the six flags expected on the copy, as 0 or 1 in the order of the columns.
    struct Caso {
        Programa programa;
        const char* tipo;
        const char* marcaOrigem;
        bool servicos, semFins;
        const char* marcas; // SS SSSERV SSSF LP LPSERV LPSF
    };
    // The flags come from the program and variant and are not taken over from the source. In the
    // second row the source has LPSERV alone, yet the copy is expected with LP and LPSERV.
    const Caso casos[] = {
        {Programa::Brevant, "IN", "LP", false, false, "0 0 0 1 0 0"},
        {Programa::Brevant, "SE", "LPSERV", true, false, "0 0 0 1 1 0"},
        {Programa::Brevant, "SF", "LPSF", false, true, "0 0 0 1 0 1"},
        {Programa::Tervano, "SE", "SSSERV", true, false, "0 1 0 0 0 0"},
        {Programa::Tervano, "IN", "SS", false, false, "1 0 0 0 0 0"},
    };
    // A standard group every chart shows, empty of accounts.
    ExecutaSQL(db(), QStringLiteral("INSERT INTO planoLPSS (codempresa, N1, N2, N3, N4, N5, "
                                    "Descricao, NUso, SS, SSSERV, SSSF, LP, LPSERV, LPSF) VALUES "
                                    "(0, 1, 1, 1, 9, 0, 'GRUPO', 0, TRUE, TRUE, TRUE, TRUE, TRUE, "
                                    "TRUE)"));
    // Each case takes two new companies, 20 and 21, then 22 and 23, and so on. All cases share one
    // database, so this keeps the rows of one out of the query of the next.
    int empresa = 20;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.marcas);
        const int destino = empresa++, origem = empresa++;
        Empresa(destino, c.tipo);
        Empresa(origem, c.tipo);
        Conta(origem, {1, 1, 1, 9, 4}, "COPIADA", c.marcaOrigem);
        Seleciona(c.programa, destino);
        // These follow Seleciona because it clears both.
        PlanoServicos = c.servicos;
        PlanoSemFins = c.semFins;
        ASSERT_NO_FATAL_FAILURE(copiaDaEmpresa(origem));
        QSqlQuery q = ExecutaSQL(db(),
                                 QStringLiteral("SELECT N5, SS, SSSERV, SSSF, LP, LPSERV, "
                                                "LPSF FROM planoLPSS WHERE codempresa = ?"),
                                 {destino});
        ASSERT_TRUE(q.next());
        // The source account is 1.1.1.9.4, but the group has no accounts in the receiving chart,
        // so the copy is numbered from 1.
        EXPECT_EQ(q.value(0).toInt(), 1);
        QStringList marcas;
        for (int i = 1; i <= 6; ++i)
            marcas << QString::number(q.value(i).toBool() ? 1 : 0);
        EXPECT_EQ(marcas.join(u' '), QString::fromLatin1(c.marcas));
        EXPECT_FALSE(q.next());
    }
}

// No place that makes a chart row puts it at the levels of another row of the company that one
// program and variant show beside it: the chart window's "Incluir", its "Exportar" into another
// company and the import of another company's accounts, in Brevant, beside a shared row that the
// goods chart alone shows (as "REVENDA DE MERCADORIAS" is). The import gives its rows the
// goods chart's flag whatever the variant, so it numbered a services or non-profit company's
// row over that one; every place now numbers past it. A pair stored before is told when the
// chart window opens, and kept.
TEST_P(JanelasPlano, NenhumLugarFazDuasContasDaMesmaClassificacao)
{
    ExecutaSQL(db(), QStringLiteral("INSERT INTO planoLPSS (codempresa, N1, N2, N3, N4, N5, "
                                    "Descricao, NUso, SS, SSSERV, SSSF, LP, LPSERV, LPSF) VALUES "
                                    "(0, 1, 1, 1, 9, 0, 'GRUPO', 0, TRUE, TRUE, TRUE, TRUE, TRUE, "
                                    "TRUE)"));
    // This shared account holds place 1 of the group and has the LP flag alone, so the services
    // and non-profit charts do not show it.
    const int mercadorias = Conta(0, {1, 1, 1, 9, 1}, "MERCADORIAS DO GRUPO", "LP");
    // The pairs of rows of one company (or shared) at the same levels that share a flag.
    const auto gemeas = [&] {
        // Comparing a.Codigo < b.Codigo counts a pair once and never matches a row with itself.
        // Rows of two different companies are no pair unless one of them is shared, and equal
        // levels alone are not enough: an LPSERV row beside an LP row does not count.
        return Valor(QStringLiteral(
                         "SELECT COUNT(*) FROM planoLPSS a JOIN planoLPSS b ON a.Codigo < b.Codigo "
                         "AND a.N1 = b.N1 AND a.N2 = b.N2 AND a.N3 = b.N3 AND a.N4 = b.N4 AND "
                         "a.N5 = b.N5 AND (a.codempresa = b.codempresa OR a.codempresa = 0 OR "
                         "b.codempresa = 0) AND ((a.SS AND b.SS) OR (a.SSSERV AND b.SSSERV) OR "
                         "(a.SSSF AND b.SSSF) OR (a.LP AND b.LP) OR (a.LPSERV AND b.LPSERV) OR "
                         "(a.LPSF AND b.LPSF))"))
            .toInt();
    };
    // The shipped chart must start without such pairs, or the later counts would say nothing about
    // the windows.
    ASSERT_EQ(gemeas(), 0);
    enum class Lugar { Incluir, Exportar, Importar };
    struct Caso {
        Lugar lugar;
        const char* tipo;   // the activity of the company that receives the row
        const char* niveis; // where the new row goes
    };
    // A services or non-profit row that the goods chart does not show stands beside the shared
    // row without a twin.
    const Caso casos[] = {
        {Lugar::Incluir, "IN", "1 1 1 9 2"},  {Lugar::Incluir, "SE", "1 1 1 9 1"},
        {Lugar::Exportar, "IN", "1 1 1 9 2"}, {Lugar::Exportar, "SF", "1 1 1 9 1"},
        {Lugar::Importar, "IN", "1 1 1 9 2"}, {Lugar::Importar, "SE", "1 1 1 9 2"},
        {Lugar::Importar, "SF", "1 1 1 9 2"}};
    int empresa = 40;
    for (const Caso& c : casos) {
        const int destino = empresa++, origem = empresa++;
        SCOPED_TRACE(std::to_string(int(c.lugar)) + c.tipo);
        Empresa(destino, c.tipo);
        Empresa(origem, c.tipo);
        // The inner call stores the source account and gives its Codigo to the update. With all
        // three flags of Brevant the account can be seen in whichever variant the case selects.
        ExecutaSQL(
            db(),
            QStringLiteral("UPDATE planoLPSS SET LPSERV = TRUE, LPSF = TRUE WHERE Codigo = ?"),
            {Conta(origem, {1, 1, 1, 9, 4}, "COPIADA", "LP")});
        const QString tipo = QString::fromLatin1(c.tipo);
        // Sets the variant from the activity type of the case, after Seleciona has cleared it.
        const auto seleciona = [&](int codigo) {
            Seleciona(Programa::Brevant, codigo);
            PlanoServicos = tipo == QLatin1String("SE");
            PlanoSemFins = tipo == QLatin1String("SF");
        };
        if (c.lugar == Lugar::Incluir) {
            seleciona(destino);
            auto plano = Abre<frmPlano>(QStringLiteral("frmPlano"));
            plano->trvPlanos->setCurrentItem(
                Item(plano->trvPlanos, QStringLiteral("1.1.1.9.0 - ")));
            plano->cmdIncluir->click();
            plano->txtDescricao->setText(QStringLiteral("NOVA"));
            plano->cmdSalvar->click();
        } else if (c.lugar == Lugar::Exportar) {
            // The export runs from the chart of the company that owns the account, with the
            // receiver given in the tag. The other two places run with the receiving company
            // selected.
            seleciona(origem);
            auto plano = Abre<frmPlano>(QStringLiteral("frmPlano"));
            plano->trvPlanos->setCurrentItem(
                Item(plano->trvPlanos, QStringLiteral("1.1.1.9.4 - ")));
            plano->txtCopiaEmpresa->setProperty("tag", QString::number(destino));
            plano->cmdCopiaConta->click();
            EXPECT_EQ(mensagens.textos().last(), QStringLiteral("Contas exportadas com sucesso!"));
        } else {
            seleciona(destino);
            ASSERT_NO_FATAL_FAILURE(copiaDaEmpresa(origem));
        }
        // The receiver had no rows of its own, so the list must hold the new row and nothing else.
        // For "IN" place 1 is taken by the shared account, which gives 1.1.1.9.2. A services row
        // made by "Incluir" may stand at 1.1.1.9.1, but an imported one carries LP and moves on to
        // 2.
        EXPECT_EQ(Linhas(db(),
                         QStringLiteral("SELECT N1, N2, N3, N4, N5 FROM planoLPSS WHERE "
                                        "codempresa = ?"),
                         {destino}),
                  QStringList{QString::fromLatin1(c.niveis)});
        // The rows of earlier cases remain, so this covers them again too.
        EXPECT_EQ(gemeas(), 0);
    }

    // A pair stored before: told as the chart window opens, both rows kept.
    const int propria = Conta(12, {1, 1, 1, 9, 1}, "MERCADORIAS DA EMPRESA", "LP");
    Seleciona(Programa::Brevant, 12);
    auto plano = Abre<frmPlano>(QStringLiteral("frmPlano"));
    // The message is there as soon as the window has opened, before any click, and names the
    // shared account ahead of the company's own.
    EXPECT_EQ(mensagens.textos().last(),
              QStringLiteral("O plano de contas desta empresa tem contas com a mesma "
                             "classificação:\n1.1.1.9.1: %1 - MERCADORIAS DO GRUPO e %2 - "
                             "MERCADORIAS DA EMPRESA\nCada uma guarda os seus lançamentos e o seu "
                             "saldo, que o encerramento do exercício e os demonstrativos tomam "
                             "pela conta. As contas ficam como estão; uma conta nova não pode "
                             "tomar uma classificação já usada.")
                  .arg(mercadorias)
                  .arg(propria));
    EXPECT_EQ(gemeas(), 1);
}

// Abbreviation and description must each be unique, whatever the capitals, both in the window and
// when the row is stored.
TEST_P(JanelasPlano, HistoricosUnicosSemDistinguirMaiusculas)
{
    auto janela = Abre<frmHistorico>(QStringLiteral("frmHistorico"));
    EXPECT_FALSE(janela->cmdAlterar->isEnabled());
    // A refused save leaves the window in its editing mode, so the caller has to click cmdCancelar
    // before using this again.
    const auto inclui = [&](const char* abreviacao, const char* descricao) {
        janela->cmdIncluir->click();
        janela->txtAbreviacao->setText(QString::fromLatin1(abreviacao));
        janela->txtDescricao->setText(QString::fromLatin1(descricao));
        janela->cmdSalvar->click();
    };
    inclui("PG", "PAGAMENTO");
    ASSERT_EQ(janela->lvwHistorico->topLevelItemCount(), 1);
    inclui("pg", "OUTRO");
    EXPECT_EQ(mensagens.textos().last(),
              QStringLiteral("A abreviação informada já está em utilização."));
    janela->cmdCancelar->click();
    // The abbreviation is new this time, so only the description can be what is refused.
    inclui("RC", "pagamento");
    EXPECT_EQ(mensagens.textos().last(),
              QStringLiteral("A descrição informada já está em utilização."));
    janela->cmdCancelar->click();
    // Saving a history unchanged is accepted.
    const qsizetype antes = mensagens.textos().size();
    // A history must not be found in conflict with itself, so saving it as it stands adds no
    // message and locks the fields again.
    janela->cmdAlterar->click();
    janela->cmdSalvar->click();
    EXPECT_EQ(mensagens.textos().size(), antes);
    EXPECT_FALSE(janela->txtAbreviacao->isEnabled());
    // Another PC saving the same abbreviation afterwards is refused.
    QSqlDatabase outro = banco.outraConexao(QStringLiteral("outroPC"));
    // Here the check is made by the storing function against the database, with no window
    // involved: "Pg" meets the "PG" saved before, and the conflict comes back as the result.
    EXPECT_EQ(GravaHistorico(outro, 0, QStringLiteral("Pg"), QStringLiteral("X")),
              ConflitoHistorico::Abreviacao);
    mensagens.responde(RespostaMensagem::Nao);
    janela->cmdExcluir->click();
    EXPECT_EQ(janela->lvwHistorico->topLevelItemCount(), 1);
    // No answer is queued for this second click and the history still goes, so the test relies on
    // the default answer agreeing to the deletion.
    janela->cmdExcluir->click();
    EXPECT_EQ(janela->lvwHistorico->topLevelItemCount(), 0);
}

// Coming back to the histories shows what another PC stored, keeps the history selected, and
// leaves a history being typed in its mode with its text.
TEST_P(JanelasPlano, HistoricosRecarregadosAoVoltarSemPerderODigitado)
{
    auto janela = Abre<frmHistorico>(QStringLiteral("frmHistorico"));
    auto outra = Abre<frmPlano>(QStringLiteral("frmPlano"));
    QSqlDatabase outroPC = banco.outraConexao(QStringLiteral("outroPC"));
    for (const char* a : {"AA", "MM"})
        ASSERT_EQ(GravaHistorico(outroPC, 0, QString::fromLatin1(a), QString::fromLatin1(a)),
                  ConflitoHistorico::Nenhum);
    Volta(outra.get(), janela.get());
    ASSERT_EQ(janela->lvwHistorico->topLevelItemCount(), 2);
    janela->lvwHistorico->setCurrentItem(janela->lvwHistorico->topLevelItem(1));
    // "BB" sorts between the two histories, so the second line is no longer "MM" after the reload.
    // The selection has to be restored by the history itself and not by its position.
    ASSERT_EQ(GravaHistorico(outroPC, 0, QStringLiteral("BB"), QStringLiteral("BB")),
              ConflitoHistorico::Nenhum);
    Volta(outra.get(), janela.get());
    ASSERT_EQ(janela->lvwHistorico->topLevelItemCount(), 3);
    EXPECT_EQ(janela->lvwHistorico->currentItem()->text(0), QStringLiteral("MM"));

    janela->cmdIncluir->click();
    janela->txtAbreviacao->setText(QStringLiteral("PG"));
    janela->txtDescricao->setText(QStringLiteral("PAGAMENTO"));
    // Now the return happens in the middle of typing, when a reload must not touch the fields or
    // the buttons.
    Volta(outra.get(), janela.get());
    EXPECT_TRUE(janela->cmdSalvar->isEnabled());
    EXPECT_TRUE(janela->txtDescricao->isEnabled());
    EXPECT_EQ(janela->txtAbreviacao->text(), QStringLiteral("PG"));
    janela->cmdSalvar->click();
    // AA, BB and MM from the other PC, and the PG typed here.
    EXPECT_EQ(janela->lvwHistorico->topLevelItemCount(), 4);
}

// Coming back to the list of accounts without entries reads it again: an account another PC
// has posted to meanwhile leaves it.
TEST_P(JanelasPlano, ContasSemLancamentosLidasDeNovoAoVoltar)
{
    auto janela = Abre<frmContasInutilizadas>(QStringLiteral("frmContasInutilizadas"));
    auto outra = Abre<frmPlano>(QStringLiteral("frmPlano"));
    // A first return before counting, so that both counts come from a list read in the same way.
    Volta(outra.get(), janela.get());
    const int antes = janela->lvwContas->topLevelItemCount();
    // More than one line is needed, because the first line is read again after one has left.
    ASSERT_GT(antes, 1);
    const int conta = janela->lvwContas->topLevelItem(0)->text(0).toInt();
    // The account is on both sides of the entry, so exactly one account leaves the list. The entry
    // belongs to company 9, not to the selected one, and still counts.
    ExecutaSQL(banco.outraConexao(QStringLiteral("outroPC")),
               QStringLiteral("INSERT INTO lancamentos (codempresa, lancamento, codcdebito, "
                              "codccredito, valor) VALUES (9, ?, ?, ?, 1)"),
               {QDate(2024, 5, 2), conta, conta});
    Volta(outra.get(), janela.get());
    EXPECT_EQ(janela->lvwContas->topLevelItemCount(), antes - 1);
    EXPECT_NE(janela->lvwContas->topLevelItem(0)->text(0).toInt(), conta);
}

// Links an account to the referential chart for one company. A second save replaces that company's
// link, and the standard link of company 0 stays.
TEST_P(JanelasPlano, VinculoReferencialSubstituiSoODaEmpresa)
{
    Seleciona(Programa::Brevant, 12);
    auto ref = std::unique_ptr<frmPlanoRef>(
        qobject_cast<frmPlanoRef*>(CriaJanela(QStringLiteral("frmPlanoRef"))));
    // The labels are filled before the window is shown, which is why Abre is not used. The code
    // says which account is linked, and the class at the start of the classification limits the
    // tree to the referential accounts of class 1.
    ref->lblCodigo->setText(QStringLiteral("5"));
    ref->lblConta->setText(QStringLiteral("1.1.1.1.1 - CAIXA GERAL"));
    ref->show();
    ProcessaEventos();
    // Without a separator the prefix would match any line of class 2, so null means that none is
    // there.
    EXPECT_EQ(Item(ref->trvPlanoRef, QStringLiteral("2")), nullptr) << "class 1 only";
    EXPECT_FALSE(ref->cmdSalvar->isEnabled());
    // An upper level of the referential chart is refused; the account 1.01.01.02.01 below is
    // accepted.
    ref->trvPlanoRef->setCurrentItem(Item(ref->trvPlanoRef, QStringLiteral("1.01.01.01 - ")));
    ref->salvar();
    EXPECT_EQ(mensagens.textos().last(),
              QStringLiteral("Não é permitido associar a este nível de conta!"));
    ref->trvPlanoRef->setCurrentItem(Item(ref->trvPlanoRef, QStringLiteral("1.01.01.02.01 - ")));
    ref->salvar();
    // Saved twice on purpose: the count below would be 2 if the link were added instead of
    // replaced.
    ref->salvar();
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM RefPlanos WHERE CodPlanoLPSS = 5 AND "
                                   "CodEmpresa = 12 AND NivelRef = '1.01.01.02.01'"))
                  .toInt(),
              1);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM RefPlanos WHERE CodPlanoLPSS = 5 AND "
                                   "CodEmpresa = 0"))
                  .toInt(),
              1)
        << "the standard link other companies use stays";
    // The complete chart is for viewing, so saving stays off while class 2 becomes visible.
    ref->mostraPlanoCompleto();
    EXPECT_FALSE(ref->cmdSalvar->isEnabled());
    EXPECT_TRUE(Item(ref->trvPlanoRef, QStringLiteral("2 - ")));
}

} // namespace

namespace {

// A typed classification takes the account it names whole, not a longer code that begins with
// it; a part of a code takes the first account that begins with it.
TEST_P(JanelasPlano, ClassificacaoDigitadaEscolheAContaInteira)
{
    auto seletor = Abre<frmSeletorPlano>(QStringLiteral("frmPlano1"));
    // The test only means something while 4.2.2.1.10 is in the chart, since "4.2.2.1.1" is also
    // the start of that code.
    ASSERT_TRUE(Item(seletor->trvPlanos, QStringLiteral("4.2.2.1.10 - ")));
    // An unfinished code such as "4.2.2.1." names no account, so it takes the first line that
    // begins with it, the group 4.2.2.1.0. Typing "4.2.2.1.10" passes through "4.2.2.1.1" and has
    // to move on with the last key.
    const struct {
        const char* digitado;
        const char* linha;
    } casos[] = {{"4.2.2.1.1", "4.2.2.1.1 - "},
                 {"4.2.2.1.10", "4.2.2.1.10 - "},
                 {"4.2.2.1.", "4.2.2.1.0 - "},
                 {"1.1.1.1.2", "1.1.1.1.2 - "}};
    for (const auto& c : casos) {
        // Only the typed text is cleared, not the selection, so each case starts from the line the
        // one before reached.
        seletor->trvPlanos->keyboardSearch(QString());
        QTest::keyClicks(seletor->trvPlanos, QString::fromLatin1(c.digitado));
        ASSERT_TRUE(seletor->trvPlanos->currentItem()) << c.digitado;
        EXPECT_TRUE(
            seletor->trvPlanos->currentItem()->text(0).startsWith(QString::fromLatin1(c.linha)))
            << c.digitado << ": " << seletor->trvPlanos->currentItem()->text(0).toStdString();
    }
}

// Choosing only hides the picker, which keeps its tree for the next time, while Esc empties it.
TEST_P(JanelasPlano, SeletorOcultoGuardaAsArvoresEEscDescarrega)
{
    auto seletor = Abre<frmSeletorPlano>(QStringLiteral("frmPlano1"));
    QTreeWidgetItem* banco = Item(seletor->trvPlanos, QStringLiteral("1.1.1.1.2 - "));
    seletor->trvPlanos->setCurrentItem(banco);
    QTest::keyClick(seletor->trvPlanos, Qt::Key_Return);
    ASSERT_TRUE(seletor->escolha());
    EXPECT_FALSE(seletor->isVisible());
    // Shown again: the same tree and selection, a fresh choice.
    seletor->show();
    ProcessaEventos();
    // Comparing the pointer and not the text shows that the tree was not built again. The choice
    // of the last time is cleared on showing, so a caller can't take it for a new one.
    EXPECT_EQ(seletor->trvPlanos->currentItem(), banco);
    EXPECT_FALSE(seletor->escolha());
    QTest::keyClick(seletor->trvPlanos, Qt::Key_Escape);
    EXPECT_FALSE(seletor->isVisible());
    // The items are gone at this point, so banco must not be used after the Esc.
    EXPECT_EQ(seletor->trvPlanos->topLevelItemCount(), 0) << "unloaded: loads again when shown";
}

// Tab goes from the chart to the most-used list and back, whatever line is under the cursor (a
// group, an account), refusing nothing and choosing nothing; Enter in either list chooses.
TEST_P(JanelasPlano, TabVaiDeUmaListaAOutraEEnterEscolhe)
{
    auto seletor = Abre<frmSeletorPlano>(QStringLiteral("frmPlano2"));
    seletor->activateWindow();
    // Without an active window QApplication::focusWidget would not give the lists, and the focus
    // checks below would fail for no fault of the picker.
    ASSERT_TRUE(QTest::qWaitForWindowActive(seletor.get()));
    for (const QString& linha : {QStringLiteral("1.1.1.1.0 - "), QStringLiteral("1.1.1.1.2 - ")}) {
        SCOPED_TRACE(linha.toStdString());
        QTreeWidgetItem* item = Item(seletor->trvPlanos, linha);
        ASSERT_TRUE(item);
        seletor->trvPlanos->setFocus(Qt::TabFocusReason);
        seletor->trvPlanos->setCurrentItem(item);
        QTest::keyClick(seletor->trvPlanos, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), seletor->trvPlanosTop);
        QTest::keyClick(seletor->trvPlanosTop, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), seletor->trvPlanos);
        // Shift and Tab from the chart lead to the most-used list too.
        QTest::keyClick(seletor->trvPlanos, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), seletor->trvPlanosTop);
        EXPECT_TRUE(mensagens.textos().isEmpty());
        EXPECT_FALSE(seletor->escolha());
        EXPECT_TRUE(seletor->isVisible());
    }
    // Enter on an account does choose, which shows that the lines passed with Tab were left
    // unchosen because of the key and not because of the picker's rule.
    seletor->trvPlanos->setCurrentItem(Item(seletor->trvPlanos, QStringLiteral("1.1.1.1.2 - ")));
    QTest::keyClick(seletor->trvPlanos, Qt::Key_Return);
    EXPECT_TRUE(seletor->escolha());
}

// Runs the suite once for each engine, including the tests in the second namespace block. The
// engine's name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Motores, JanelasPlano, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& i) { return NomeMotor(i.param).toStdString(); });

} // namespace
