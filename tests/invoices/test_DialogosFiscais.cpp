/*
 * Drives the invoice dialogs as a user would, by setting text, clicking buttons and triggering
 * actions, then checks the last message shown, the state of the dialog and the rows in the
 * database. The dialogs are mostly created by name through the window registry, which the fixture
 * fills before each test, while the ISS one is built directly. Messages go to a recorder that also
 * supplies the answers to questions. The storage functions are called directly only to seed rows
 * or to check how codes are numbered and kept apart by company.
 */
#include "ApoioNotas.h"
#include "core/buscas/ArvoresReferencia.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/Programa.h"
#include "invoices/compensacao/Compensacoes.h"
#include "invoices/janelas/frmCFOP1.h"
#include "invoices/janelas/frmCompensacao.h"
#include "invoices/janelas/frmISSDados.h"
#include "invoices/janelas/frmInscEstadual.h"
#include "invoices/janelas/frmMenuLF.h"
#include "programs/principal/JanelasDoSistema.h"
#include "tests/apoio/DoisPCs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <thread>

#include <mutex>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// The compensation, registration and menu dialogs through the program's registry.
class DialogosFiscais : public NotasTeste {
protected:
    // The current program is global state that some tests change, so it is set back to Tervano
    // before each test. The windows must be registered before abre can create one by name.
    void SetUp() override
    {
        NotasTeste::SetUp();
        DefineProgramaAtual(Programa::Tervano);
        RegistraJanelasDoSistema();
    }
    // The cast checks that the name is registered for the type the test expects. The caller owns
    // the dialog, and the pending events are run so that what the dialog does on being shown is
    // done before the first check.
    template <class T> std::unique_ptr<T> abre(const QString& nome)
    {
        std::unique_ptr<T> j(qobject_cast<T*>(CriaJanela(nome)));
        EXPECT_TRUE(j);
        j->show();
        QCoreApplication::processEvents();
        return j;
    }
    // Leaves the code at its default, which makes GravaCompensacao give the record a new one. The
    // company is not part of the record here; it is passed to the save.
    static Compensacao compensacao(const QString& descricao)
    {
        Compensacao c;
        c.descricao = descricao;
        c.valor = 12345;
        c.emissao = QDate(2024, 3, 1);
        c.entrada = QDate(2024, 3, 2);
        c.numeroDoc = u"55"_s;
        return c;
    }

    // As a fixture member it exists before SetUp and outlives the test body. An answer has to be
    // set with responde before the action that asks the question.
    RoteiroMensagens mensagens;
};

// The ISS data: "Confirmar" keeps what was typed; a code box entered on "0" is emptied and left
// empty reads "0"; the close box unloads the dialog, whose next use starts from the defaults.
TEST(DialogoISS, ConfirmarGuardaEFecharVoltaAosPadroes)
{
    frmISSDados d;
    // Reads the controls again on each call, so the same check serves after confirming, after
    // showing again and after closing.
    const auto valores = [&d] {
        return QStringList{d.txtCSTISS->text(), d.txtCFPS->text(),
                           d.cboSituacaoNota->currentText(),
                           d.chkRetencaoFonte->isChecked() ? u"retido"_s : u"-"_s};
    };
    const QStringList padroes{u"0"_s, u"0"_s, u"Ativa"_s, u"-"_s};
    d.show();
    // Qt gives focus only within the active window; without this, setFocus would not run the
    // handler that empties the "0".
    QApplication::setActiveWindow(&d);
    d.txtCSTISS->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(d.txtCSTISS->text(), QString());
    // Entering this box takes the focus from txtCSTISS, and it is that loss of focus that puts the
    // "0" back.
    d.txtCFPS->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(d.txtCSTISS->text(), u"0"_s);
    d.txtCFPS->setText(u"7"_s);
    d.cboSituacaoNota->setCurrentIndex(1);
    d.chkRetencaoFonte->setChecked(true);
    QTest::mouseClick(d.cmdSalvar, Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    // The first value is "0" because txtCSTISS was left empty, not because it was typed.
    const QStringList digitados{u"0"_s, u"7"_s, u"Cancelada"_s, u"retido"_s};
    EXPECT_EQ(valores(), digitados);
    d.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(valores(), digitados);
    // Unlike cmdSalvar, which hides the dialog with its values kept, closing resets the controls
    // of this same object, so the defaults can be read without showing it again.
    d.close();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(valores(), padroes);
}

TEST_P(DialogosFiscais, CodigosDeCompensacaoCorremPelaTabelaInteira)
{
    // Codes are numbered over the whole table and not per company: the first company gets 1, and
    // the other company's first record gets 2.
    EXPECT_EQ(GravaCompensacao(db(), Empresa, compensacao(u"A"_s)).codigo, 1);
    EXPECT_EQ(GravaCompensacao(db(), OutraEmpresa, compensacao(u"B"_s)).codigo, 2);
    // The other company's code is not overwritten: the record is written under a new code.
    Compensacao c = compensacao(u"C"_s);
    c.codigo = 2;
    const CompensacaoGravada g = GravaCompensacao(db(), Empresa, c);
    EXPECT_FALSE(g.atualizada);
    // Code 2 belongs to the other company, so the save finds no record of its own to update and
    // takes the next free code, 3.
    EXPECT_EQ(g.codigo, 3);
    EXPECT_EQ(LeCompensacao(db(), OutraEmpresa, 2)->descricao, u"B"_s);
    EXPECT_FALSE(LeCompensacao(db(), Empresa, 2));
    // A delete touches only the current company's record.
    ExcluiCompensacao(db(), Empresa, 2);
    EXPECT_TRUE(LeCompensacao(db(), OutraEmpresa, 2));
    const Compensacao lida = *LeCompensacao(db(), Empresa, 1);
    EXPECT_EQ(lida.valor, 12345);
    EXPECT_EQ(lida.emissao, QDate(2024, 3, 1));
    EXPECT_EQ(lida.entrada, QDate(2024, 3, 2));
}

// Since both companies draw from one numbering, two simultaneous saves could pick the same code
// even though they write for different companies.
TEST_P(DialogosFiscais, DoisPCsGravamCompensacoesComCodigosDistintos)
{
    std::mutex guarda;
    // A set drops duplicates, so a size of 10 after 2 PCs with 5 saves each shows that no code was
    // given twice.
    std::set<qint64> codigos;
    ThreadsDosPCs threads;
    const QStringList falhas =
        EmThreadsAoMesmoTempo(*banco, 2, 5, [&](QSqlDatabase conexao, int pc, int) {
            // Recorded to prove that each PC ran on its own thread; saves run one after another
            // would pass the other checks without testing anything.
            threads.anota(std::this_thread::get_id());
            const qint64 codigo =
                GravaCompensacao(conexao, pc == 0 ? Empresa : OutraEmpresa, compensacao(u"PC"_s))
                    .codigo;
            // Taken only after the save, so the lock guards the set without keeping the two saves
            // from overlapping.
            const std::lock_guard trava(guarda);
            codigos.insert(codigo);
        });
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u"\n"_s).toStdString();
    EXPECT_EQ(codigos.size(), 10u);
    EXPECT_TRUE(threads.cadaPCNaSuaThread(2));
    EXPECT_EQ(conta("Compensacao"), 10);
}

TEST_P(DialogosFiscais, CompensacaoNovaAtualizadaEExcluidaPeloDialogo)
{
    // Takes code 1 for the other company, which is why the new record below shows 2 although this
    // company has none yet.
    GravaCompensacao(db(), OutraEmpresa, compensacao(u"OUTRA"_s));
    auto j = abre<frmCompensacao>(u"frmCompensacao"_s);
    EXPECT_FALSE(j->txtDescricao->isEnabled());
    j->barra.novo->trigger();
    EXPECT_EQ(j->txtCodigo->text(), u"2"_s);
    EXPECT_TRUE(j->txtDescricao->isEnabled());
    // Missing required fields: the message, nothing written, everything typed kept.
    j->txtDescricao->setText(u"ISS MARÇO"_s);
    // The value and the document number have not been filled in yet, so the save stops at the
    // required fields.
    j->barra.salvar->trigger();
    EXPECT_EQ(mensagens.textos().last(), u"Os campos chave devem ser informados."_s);
    EXPECT_EQ(j->txtDescricao->text(), u"ISS MARÇO"_s);
    EXPECT_EQ(conta("Compensacao"), 1);

    j->txtValorCompensacao->setText(u"150,25"_s);
    j->txtDtaEmissao->setText(u"01/03/2024"_s);
    j->txtNumeroDoc->setText(u"77"_s);
    j->barra.salvar->trigger();
    EXPECT_EQ(mensagens.textos().last(), u"Registro salvo com sucesso."_s);
    // A successful save clears the form: no code, a value of "0" and today as the issue date.
    EXPECT_TRUE(j->txtCodigo->text().isEmpty());
    EXPECT_EQ(j->txtValorCompensacao->text(), u"0"_s);
    EXPECT_EQ(j->txtDtaEmissao->text(), QDate::currentDate().toString(u"dd/MM/yyyy"_s));
    EXPECT_DOUBLE_EQ(valor("SELECT Compensacao FROM Compensacao WHERE CodCompensacao = 2 AND "
                           "CodEmpresa = ?",
                           {Empresa})
                         .toDouble(),
                     150.25);

    // Chosen in the lookup: loaded, changed and rewritten.
    j->txtCodigo->setText(u"2"_s);
    // Setting the code's text is enough to load the record; no button is pressed.
    EXPECT_EQ(j->txtDescricao->text(), u"ISS MARÇO"_s);
    EXPECT_TRUE(j->barra.excluir->isEnabled());
    j->txtDescricao->setText(u"ISS ABRIL"_s);
    j->barra.salvar->trigger();
    // The same save action inserts or updates depending on whether the code was loaded, and the
    // message tells which one happened.
    EXPECT_EQ(mensagens.textos().last(), u"Registro atualizado com sucesso."_s);
    EXPECT_EQ(valor("SELECT Descricao FROM Compensacao WHERE CodCompensacao = 2").toString(),
              u"ISS ABRIL"_s);

    // Another company's code is no record of this company.
    j->txtCodigo->setText(u"1"_s);
    // Code 1 does exist in the table, but under the other company, so the text of the record
    // loaded before must go.
    EXPECT_TRUE(j->txtDescricao->text().isEmpty());

    // "Não" keeps the record and the editing state; "Sim" deletes it.
    j->txtCodigo->setText(u"2"_s);
    mensagens.responde(RespostaMensagem::Nao);
    j->barra.excluir->trigger();
    EXPECT_EQ(conta("Compensacao"), 2);
    EXPECT_TRUE(j->txtDescricao->isEnabled());
    mensagens.responde(RespostaMensagem::Sim);
    j->barra.excluir->trigger();
    EXPECT_EQ(conta("Compensacao", "CodEmpresa = ?", {Empresa}), 0);
    EXPECT_EQ(conta("Compensacao"), 1);

    // A database failure is told in Portuguese and the dialog stays open.
    j->barra.novo->trigger();
    // Dropped only after novo, which needs the table to propose a code. The fields are then filled
    // so that the save gets past the required-field check and reaches the database.
    ExecutaSQL(db(), u"DROP TABLE Compensacao"_s);
    j->txtDescricao->setText(u"X"_s);
    j->txtNumeroDoc->setText(u"1"_s);
    j->txtValorCompensacao->setText(u"1"_s);
    j->barra.salvar->trigger();
    EXPECT_TRUE(mensagens.textos().last().startsWith(u"Não foi possível concluir a operação"_s));
    EXPECT_TRUE(j->isVisible());
}

// An amount the field cannot take, typed or pasted into the box, is refused naming the box and
// nothing is stored: eighteen nines are no wrapped negative number, a negative amount and a
// text that is no number are refused too; the largest amount is stored to the cent.
TEST_P(DialogosFiscais, ValorDaCompensacaoForaDoCampoRecusadoPeloDialogo)
{
    auto j = abre<frmCompensacao>(u"frmCompensacao"_s);
    j->barra.novo->trigger();
    j->txtDescricao->setText(u"ISS MARÇO"_s);
    j->txtNumeroDoc->setText(u"77"_s);
    const QString campo = u"Valor inválido no campo Valor da Compensação da compensação de ISS: "_s;
    // Counted in cents, eighteen nines would be about 1e20, past the 9.2e18 a signed 64-bit
    // integer holds. 10.000.000.000.000 is one cent above the limit. Each message is compared by
    // its ending, so text in front of it is allowed.
    for (const auto& [digitado, mensagem] :
         {std::pair{u"999999999999999999"_s,
                    campo + u"maior que o campo aceita (aceito de 0,00 a "
                            "9.999.999.999.999,99)."_s},
          std::pair{u"-50,00"_s, campo + u"-50 (aceito de 0,00 a 9.999.999.999.999,99)."_s},
          std::pair{u"10.000.000.000.000"_s,
                    campo + u"10.000.000.000.000 (aceito de 0,00 a 9.999.999.999.999,99)."_s},
          std::pair{u"abc"_s, campo + u"\"abc\" não é um número."_s}}) {
        // A refused save leaves the form in its new-record state, so the next amount can be tried
        // without triggering novo again.
        j->txtValorCompensacao->setText(digitado);
        j->barra.salvar->trigger();
        EXPECT_TRUE(mensagens.textos().last().endsWith(mensagem))
            << mensagens.textos().last().toStdString();
        EXPECT_EQ(conta("Compensacao"), 0) << digitado.toStdString();
        EXPECT_EQ(j->txtDescricao->text(), u"ISS MARÇO"_s);
    }
    j->txtValorCompensacao->setText(u"9999999999999,99"_s);
    j->barra.salvar->trigger();
    EXPECT_EQ(mensagens.textos().last(), u"Registro salvo com sucesso."_s);
    // Comparing doubles exactly works here: near 1e13 neighbouring doubles are about 0.002 apart,
    // so each cent has its own value.
    EXPECT_EQ(valor("SELECT Compensacao FROM Compensacao").toDouble(), 9'999'999'999'999.99);
}

TEST_P(DialogosFiscais, InscricaoEstadualGravadaComoOProgramaPede)
{
    // Tervano removes the dots but keeps the slash and the dash, so "062.307.904/0081-2" becomes
    // "062307904/0081-2". Brevant stores the text as typed, and an empty number is accepted under
    // Orlumo.
    const struct {
        Programa programa;
        const char* digitada;
        const char* gravada;
    } casos[] = {
        {Programa::Tervano, "123.456.789.012", "123456789012"},
        {Programa::Tervano, "062.307.904/0081-2", "062307904/0081-2"},
        {Programa::Brevant, "123.456.789.012", "123.456.789.012"},
        {Programa::Orlumo, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitada);
        DefineProgramaAtual(c.programa);
        // Written to all companies, and before the dialog opens because it loads the number then.
        // With AbreTela at "Sim" everywhere, the later checks can show that confirming changes the
        // current company alone.
        sql("UPDATE empresas SET inscricaoEst = '1.2', AbreTela = 'Sim'");
        auto j = abre<frmInscEstadual>(u"frmInscEstadual"_s);
        EXPECT_EQ(j->txtInscricaoEstadual->text(), u"1.2"_s);
        j->txtInscricaoEstadual->setText(QString::fromUtf8(c.digitada));
        // The dots are still in the box at this point; they are taken out on saving, not while
        // typing.
        EXPECT_EQ(j->txtInscricaoEstadual->text(), QString::fromUtf8(c.digitada));
        j->cmdConfirmar->click();
        EXPECT_EQ(mensagens.textos().last(), u"Sucesso na confirmação."_s);
        EXPECT_FALSE(j->isVisible());
        EXPECT_EQ(valor("SELECT inscricaoEst FROM empresas WHERE codigo_empresa = ?", {Empresa})
                      .toString(),
                  QString::fromUtf8(c.gravada));
        EXPECT_EQ(
            valor("SELECT AbreTela FROM empresas WHERE codigo_empresa = ?", {Empresa}).toString(),
            u"Não"_s);
        EXPECT_EQ(valor("SELECT AbreTela FROM empresas WHERE codigo_empresa = ?", {OutraEmpresa})
                      .toString(),
                  u"Sim"_s);
    }
    // A database failure is told in Portuguese and the dialog stays open.
    auto j = abre<frmInscEstadual>(u"frmInscEstadual"_s);
    // Renamed after the dialog has loaded its number, so that the failure comes from the save.
    ExecutaSQL(db(), u"ALTER TABLE empresas RENAME TO empresas_fora"_s);
    j->cmdConfirmar->click();
    EXPECT_TRUE(mensagens.textos().last().startsWith(u"Não foi possível gravar"_s));
    EXPECT_TRUE(j->isVisible());
    ExecutaSQL(db(), u"ALTER TABLE empresas_fora RENAME TO empresas"_s);
}

// Each button opens the person register for its kind; the menu ends when the register closes.
TEST_P(DialogosFiscais, MenuAbreOCadastroDoTipoETerminaComEle)
{
    // titulo is the register's expected heading; primeiro is the text expected on
    // itcEstabelecimentos, whichever button the case clicks.
    const struct {
        Programa programa;
        const char* botao;
        const char* titulo;
        const char* primeiro;
    } casos[] = {
        {Programa::Orlumo, "itcFornecedores", "Cadastro de Fornecedor/Ente Cobrador",
         "Matriz (F2)"},
        {Programa::Tervano, "itcClientes", "Cadastro de Cliente/Consum./Associado", "Matriz (F2)"},
        {Programa::Brevant, "itcEstabelecimentos", "Alteração dos dados da Matriz", "Matriz (F2)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.botao);
        DefineProgramaAtual(c.programa);
        auto j = abre<frmMenuLF>(u"frmMenuLF"_s);
        EXPECT_EQ(j->itcEstabelecimentos->text(), QString::fromUtf8(c.primeiro));
        QString titulo;
        // The click below does not return until the modal register closes, so this is queued first
        // and runs inside the register's event loop. The heading is copied out before the close,
        // and without that close the click would never return.
        QTimer::singleShot(0, [&titulo] {
            QWidget* cadastro = QApplication::activeModalWidget();
            ASSERT_TRUE(cadastro);
            EXPECT_TRUE(QTest::qWaitForWindowActive(cadastro));
            titulo = cadastro->findChild<QLabel*>(u"lblTitulo"_s)->text();
            cadastro->close();
        });
        j->findChild<QToolButton*>(QString::fromLatin1(c.botao))->click();
        EXPECT_EQ(titulo, QString::fromUtf8(c.titulo));
        EXPECT_FALSE(j->isVisible());
    }
}

// Searches nodes at every depth and returns the first whose key matches, or null when there is
// none. In these keys a letter precedes the code, as in "F5102".
QTreeWidgetItem* NoDaChave(QTreeWidget* arvore, const QString& chave)
{
    for (QTreeWidgetItemIterator i(arvore); *i; ++i)
        if ((*i)->data(0, PapelChaveNo).toString() == chave)
            return *i;
    return nullptr;
}

// Counts nodes at all levels, including those under collapsed groups.
int ContaNos(QTreeWidget* arvore)
{
    int n = 0;
    for (QTreeWidgetItemIterator i(arvore); *i; ++i)
        ++n;
    return n;
}

// The picker writes a chosen code into the CFOP box of the form its origin names.
TEST_P(DialogosFiscais, SeletorCfopEscolheCodigoRecusaGrupoEEsconde)
{
    // The entry form is created but never shown; it only has to exist for the picker to find its
    // CFOP box.
    std::unique_ptr<QWidget> lancamento(CriaJanela(u"frmLancamento"_s));
    ASSERT_TRUE(lancamento);
    auto* cfopLancamento = lancamento->findChild<QLineEdit*>(u"txtCfop"_s);
    ASSERT_TRUE(cfopLancamento);
    auto j = abre<frmCFOP1>(u"frmCFOP1"_s);
    ASSERT_TRUE(QTest::qWaitForWindowActive(j.get()));
    QCoreApplication::processEvents();
    ASSERT_TRUE(NoDaChave(j->trvCFOP, u"F5102"_s));
    const int nos = ContaNos(j->trvCFOP);

    // A group: the two-line message, the picker stays.
    j->trvCFOP->setCurrentItem(NoDaChave(j->trvCFOP, u"R0"_s));
    j->escolhe();
    EXPECT_EQ(mensagens.textos().last(), u"Você selecionou um grupo de códigos CFOP.\n"
                                         "Selecione o código CFOP no nível inferior."_s);
    EXPECT_TRUE(j->isVisible());

    // A code: its comment shown, the code written without its letter, the picker hidden.
    j->trvCFOP->setCurrentItem(NoDaChave(j->trvCFOP, u"F5102"_s));
    // The comment follows the current node, so it is already there before escolhe is called.
    EXPECT_EQ(j->txtComentario->text(),
              valor("SELECT comentario FROM cfop WHERE codigo = 5102").toString());
    // With "1" as the origin, the chosen code goes to the txtCfop of frmLancamento.
    j->lblFormOrigem->setText(u"1"_s);
    j->escolhe();
    EXPECT_EQ(cfopLancamento->text(), u"5102"_s);
    EXPECT_FALSE(j->isVisible());

    // Shown again: the tree is kept; Esc only hides it.
    sql("INSERT INTO cfop (codigo, descricao, NUso) VALUES (5999, 'NOVO', 0)");
    j->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(j.get()));
    QCoreApplication::processEvents();
    // A row was added to cfop while the picker was hidden, so a tree built again on showing would
    // have one node more.
    EXPECT_EQ(ContaNos(j->trvCFOP), nos);
    // Sent to the tree, not to the dialog, so the key has to work from the control the user is in.
    QTest::keyClick(j->trvCFOP, Qt::Key_Escape);
    EXPECT_FALSE(j->isVisible());
}

// A handler whose table cannot be read: each step of the dialogs shows the failure itself and
// the dialog stays, the step called as the control calls it.
TEST_P(DialogosFiscais, FalhaDoBancoNumPassoDosDialogosFicaNoDialogo)
{
    // This local hides the fixture's function of the same name. One dialog serves all the cases,
    // and their steps refer to it, so it must outlive them.
    auto compensacao = abre<frmCompensacao>(u"frmCompensacao"_s);
    const struct {
        const char* tabela;
        std::function<void()> passo;
        QWidget* janela;
    } casos[] = {
        {"Compensacao", [&] { compensacao->cmdBuscaCodigo->click(); }, compensacao.get()},
        {"Compensacao", [&] { compensacao->barra.novo->trigger(); }, compensacao.get()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tabela);
        const QString tabela = QString::fromLatin1(c.tabela);
        // arg replaces both markers, giving "ALTER TABLE Compensacao RENAME TO fora_Compensacao".
        sql(QStringLiteral("ALTER TABLE %1 RENAME TO fora_%1").arg(tabela).toUtf8().constData());
        // Without this count, the message left by the previous case could pass for this one's.
        const qsizetype antes = mensagens.mostradas().size();
        EXPECT_NO_THROW(c.passo());
        // The table gets its name back before the checks, because a failing ASSERT_GT leaves the
        // test at once.
        sql(QStringLiteral("ALTER TABLE fora_%1 RENAME TO %1").arg(tabela).toUtf8().constData());
        ASSERT_GT(mensagens.mostradas().size(), antes);
        EXPECT_EQ(mensagens.mostradas().last().icone, IconeMensagem::Critico);
        EXPECT_TRUE(c.janela->isVisible());
        // A failed step can leave novo checked. Triggering it again, now that the table is
        // readable, keeps that state out of the next case.
        if (compensacao->barra.novo->isChecked())
            compensacao->barra.novo->trigger();
    }
}

// TEST_P bodies run only once instantiated, here for the database engines. The ISS test is a plain
// TEST without a database and does not depend on this.
INSTANCIA_MOTORES(DialogosFiscais);

} // namespace
