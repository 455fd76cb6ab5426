/*
 * Drives the entry list and its edit windows as a user would, then checks both what the widgets
 * show and what the database holds. Each test first writes entries with SQL, opens the list
 * through the window registry, and finds rows again by the entry's code. The fixture's database
 * and message record are shared by these steps, and the answer to a question is queued before the
 * action that asks it. A modal window blocks the click that opens it, so a timer set beforehand
 * reads and closes it.
 */
#include "ApoioLancamentos.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/Programa.h"
#include "entries/janelas/frmAltLancamentos.h"
#include "entries/janelas/frmAltLancamentos1.h"
#include "entries/janelas/frmExtraCaixa.h"
#include "programs/principal/JanelasDoSistema.h"
#include "tests/apoio/FormularioTeste.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// The entry list and edit dialog of the presumed-profit books, reached through the registry.
class ListaPresumido : public FormularioTeste, public ::testing::WithParamInterface<Motor> {
protected:
    ListaPresumido() : FormularioTeste(GetParam()) {}
    void SetUp() override
    {
        DefineProgramaAtual(Programa::Brevant);
        PreparaEmpresaEContas(banco.db());
        RegistraJanelasDoSistema();
    }
    // The current program is shared by the whole test process, so it goes back to Tervano;
    // otherwise a later test could open its windows as Brevant.
    void TearDown() override { DefineProgramaAtual(Programa::Tervano); }

    std::unique_ptr<frmAltLancamentos> abreLista()
    {
        std::unique_ptr<frmAltLancamentos> lista(
            qobject_cast<frmAltLancamentos*>(CriaJanela(u"frmAltLancamentos"_s)));
        EXPECT_TRUE(lista);
        lista->show();
        ProcessaEventos();
        return lista;
    }
    // An entry of the books dated `dias` days ago.
    qint64 lanca(int dias, const char* cfop, const char* tipo = "", int credito = 30,
                 const char* situacao = "00")
    {
        // All three date columns get the same day, and the debit account is fixed at 5 and the
        // value at 10. A test that needs the dates apart updates the row afterwards.
        const QDate data = QDate::currentDate().addDays(-dias);
        QSqlQuery q = ExecutaSQL(
            banco.db(),
            u"INSERT INTO lancamentos (codempresa, lancamento, dateEntrada, dateSaida, "
            "codcdebito, codccredito, valor, LP, cfop, historico, Tipo, SituacaoNota) VALUES (?, "
            "?, ?, ?, 5, ?, 10, TRUE, ?, 'H', ?, ?) RETURNING codigo"_s,
            {CodEmpresaAtual, data, data, data, credito, QString::fromLatin1(cfop),
             QString::fromLatin1(tipo), QString::fromLatin1(situacao)});
        q.next();
        return q.value(0).toLongLong();
    }
    // Ties an invoice to the entry through CodNotaSS_LP. CdDoc is the entry's code plus 100, so
    // entry 7 gets note 107 and two entries never share one. The recipient '8' matches the
    // CdPessoa inserted by the edit test, whose dialog then shows the name CLIENTE.
    void nota(qint64 codigo)
    {
        ExecutaSQL(banco.db(),
                   u"INSERT INTO CLFNotasFiscais (CdDoc, CodEmpresa, CodNotaSS_LP, IndicadorES, "
                   "Emitente, Destinatario, EspecieDoc) VALUES (?, ?, ?, 'S', '1', '8', '55')"_s,
                   {codigo + 100, CodEmpresaAtual, codigo});
    }
    QVariant valor(const char* sql, const QVariantList& v = {})
    {
        return ValorSQL(banco.db(), QString::fromUtf8(sql), v);
    }
    // Rows are matched by the key in column 0's user role, the letter C followed by the code, such
    // as C12. Without a match the current row stays as it was, so the entry must be listed for a
    // later currentItem() to mean anything.
    static void Seleciona(QTreeWidget* lista, qint64 codigo)
    {
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            if (lista->topLevelItem(i)->data(0, Qt::UserRole) == u"C"_s + QString::number(codigo))
                lista->setCurrentItem(lista->topLevelItem(i));
    }
    // Gives the keys in row order, so one comparison checks the count, the order and the absence
    // of other rows.
    static QStringList Codigos(QTreeWidget* lista)
    {
        QStringList r;
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            r << lista->topLevelItem(i)->data(0, Qt::UserRole).toString();
        return r;
    }
};

TEST_P(ListaPresumido, EnterExcluiComParcelasEContaForaDoPlanoApareceVazia)
{
    // Account 999 is not in the chart, so the credit column must come out empty while debit
    // account 5 still shows its code.
    const qint64 semConta = lanca(1, "0000", "", 999);
    const qint64 aPrazo = lanca(2, "0000");
    ExecutaSQL(banco.db(),
               u"INSERT INTO LancamentosParcelas (CodLancamento, NParcela) VALUES (?, 1), (?, 2)"_s,
               {aPrazo, aPrazo});
    auto lista = abreLista();
    ASSERT_EQ(lista->lvwLista->topLevelItemCount(), 2);
    Seleciona(lista->lvwLista, semConta);
    EXPECT_EQ(lista->lvwLista->currentItem()->text(2), QString());
    EXPECT_EQ(lista->lvwLista->currentItem()->text(1), u"1.1.1.1.1"_s);

    Seleciona(lista->lvwLista, aPrazo);
    // The answer is queued first because sendEvent delivers the key synchronously: the question is
    // asked and answered before the call returns.
    mensagens.responde(RespostaMensagem::Sim);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(lista->lvwLista, &enter);
    // The question names the entry it deletes: its date, accounts and value.
    EXPECT_EQ(mensagens.textos().last(),
              u"Confirma a exclusão deste lançamento?\r\r%1, débito 1.1.1.1.1, crédito 3.1.1.1.1, "
              "valor 10,00."_s.arg(QDate::currentDate().addDays(-2).toString(u"dd/MM/yyyy"_s)));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM lancamentos WHERE codigo = ?", {aPrazo}).toInt(), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM LancamentosParcelas").toInt(), 0);
    EXPECT_EQ(Codigos(lista->lvwLista), QStringList{u"C"_s + QString::number(semConta)});

    // A state search over a period without entries says so, whatever state is chosen.
    lista->cmdNova->click();
    lista->txtInicial->setText(u"01/01/2020"_s);
    lista->txtFinal->setText(u"31/01/2020"_s);
    lista->cboEstado->setEditText(u"SC"_s);
    lista->cmdExibirEstado->click();
    EXPECT_EQ(mensagens.textos().last(), u"Não existe notas no período informado"_s);
}

// An entry of a closed year is not deleted: the closing refuses it after the confirmation. The
// year is a past one, listed by a month of its own that does not hold the closing's date (a
// period that holds it is not listed at all).
TEST_P(ListaPresumido, ExclusaoRecusadaEmAnoEncerrado)
{
    const QDate data(2024, 6, 14);
    // lanca counts back from today, so the fixed date is turned into its distance in days; taking
    // that off today gives 14/06/2024 again.
    const qint64 codigo = lanca(int(data.daysTo(QDate::currentDate())), "0000");
    ExecutaSQL(banco.db(),
               u"INSERT INTO encerramentos (codempresa, periodo, acpv, ecr) VALUES (?, ?, TRUE, "
               "TRUE)"_s,
               {CodEmpresaAtual, QDate(data.year(), 12, 31)});
    auto lista = abreLista();
    lista->txtInicial->setText(u"01/06/2024"_s);
    lista->txtFinal->setText(u"30/06/2024"_s);
    lista->cmdLocalizar->click();
    Seleciona(lista->lvwLista, codigo);
    mensagens.responde(RespostaMensagem::Sim);
    // Counted just before the click, so that the comparison covers the messages of the deletion
    // alone, in order: the question, then the refusal.
    const qsizetype antes = mensagens.textos().size();
    lista->cmdExcluir->click();
    EXPECT_EQ(mensagens.textos().mid(antes),
              (QStringList{u"Confirma a exclusão deste lançamento?\r\r%1, débito 1.1.1.1.1, "
                           "crédito 3.1.1.1.1, valor 10,00."_s.arg(data.toString(u"dd/MM/yyyy"_s)),
                           u"Você não pode fazer lançamentos em um período já encerrado.\r"_s}));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM lancamentos WHERE codigo = ?", {codigo}).toInt(), 1);
    EXPECT_EQ(Codigos(lista->lvwLista), QStringList{u"C"_s + QString::number(codigo)});
}

TEST_P(ListaPresumido, AlterarSemNotaPreencheOGeralEDepoisRepeteABusca)
{
    const qint64 compra = lanca(5, "1102", "FORN");
    // Moves the entry date to three days ago while the others stay at five, so the check below can
    // tell whether the form swaps its two date boxes.
    ExecutaSQL(banco.db(), u"UPDATE lancamentos SET dateEntrada = ? WHERE codigo = ?"_s,
               {QDate::currentDate().addDays(-3), compra});
    auto lista = abreLista();
    lista->cmdNova->click();
    lista->txtCFOP->setText(u"1102"_s);
    lista->cmdExibirCFOP->click();
    ASSERT_EQ(lista->lvwLista->topLevelItemCount(), 1);
    EXPECT_TRUE(lista->txtInicial->text().isEmpty());
    const qint64 outra = lanca(7, "1102", "FORN"); // found when the search runs again

    QStringList visto;
    // The click on cmdAlterar does not return while the general form is open. The timer has to be
    // set before it, to fire inside the form's own event loop, read the boxes and close it. If
    // another window is active, visto stays empty and the comparison fails.
    QTimer::singleShot(0, [&visto] {
        if (auto* geral = qobject_cast<frmExtraCaixa*>(QApplication::activeModalWidget())) {
            visto << geral->lblCodAntigo->text() << geral->txtData->text()
                  << geral->txtDtaEntradaSaida->text() << geral->txtContaD->text()
                  << geral->lblCodContaC->text() << geral->txtValor->text();
            geral->close();
        }
    });
    Seleciona(lista->lvwLista, compra);
    lista->cmdAlterar->click();
    const auto dia = [](int dias) {
        return QDate::currentDate().addDays(-dias).toString(u"dd/MM/yyyy"_s);
    };
    // The debit is shown by its chart code but the credit label holds the internal number, 30.
    EXPECT_EQ(visto, (QStringList{QString::number(compra), dia(5), dia(3), u"1.1.1.1.1"_s, u"30"_s,
                                  u"10,00"_s}));
    EXPECT_EQ(lista->lvwLista->topLevelItemCount(), 2);
    Seleciona(lista->lvwLista, outra);
    EXPECT_EQ(lista->lvwLista->currentItem()->text(0), dia(7));
}

TEST_P(ListaPresumido, AlterarComNotaAbreODialogoSemEsperarNemAtualizarNoAnoAberto)
{
    const qint64 venda = lanca(1, "5102", "CLIE");
    nota(venda);
    ExecutaSQL(banco.db(),
               u"INSERT INTO CGePessoa (CdPessoa, DsPessoa, TipoRelCom, CodEmpresa) VALUES ('8', "
               "'CLIENTE', 'CLIE', ?)"_s,
               {CodEmpresaAtual});
    const qint64 cancelada = lanca(2, "5102", "CLIE", 30, "02");
    nota(cancelada);
    auto lista = abreLista();
    Seleciona(lista->lvwLista, venda);
    lista->cmdAlterar->click();
    ProcessaEventos();
    // The dialog is looked up among the list's children, which works because the click returns
    // with it still open.
    auto* dialogo = lista->findChild<frmAltLancamentos1*>();
    ASSERT_TRUE(dialogo);
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_FALSE(dialogo->isModal());
    EXPECT_EQ(dialogo->cboFornecedor->currentText(), u"CLIENTE"_s);
    EXPECT_TRUE(dialogo->cmdConcluirFiscal->isHidden());
    dialogo->txtCfop->setText(u"0"_s); // kept as typed
    EXPECT_EQ(dialogo->txtCfop->text(), u"0"_s);
    dialogo->txtCfop->setText(u"5102"_s);
    dialogo->cboHistorico->setEditText(u"NOVO"_s);
    // The save opens the entry's note in the invoice form, modal; the user closes it.
    QString aberta;
    // The name is copied before the window closes, and stays empty if no modal window appears,
    // which fails the check below.
    QTimer::singleShot(0, [&aberta] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            aberta = modal->objectName();
            modal->close();
        }
    });
    dialogo->cmdSalvar->click();
    ProcessaEventos();
    EXPECT_EQ(aberta, u"frmLanNF"_s);
    EXPECT_EQ(valor("SELECT historico FROM lancamentos WHERE codigo = ?", {venda}).toString(),
              u"NOVO"_s);
    Seleciona(lista->lvwLista, venda);
    EXPECT_EQ(lista->lvwLista->currentItem()->text(3), u"H "_s); // the row is not rewritten

    // A cancelled note opens the dialog empty, with nothing to save.
    Seleciona(lista->lvwLista, cancelada);
    lista->cmdAlterar->click();
    ProcessaEventos();
    EXPECT_EQ(mensagens.textos().last(),
              u"Notas canceladas não podem ser alteradas, somente excluídas!"_s);
    dialogo = lista->findChild<frmAltLancamentos1*>();
    ASSERT_TRUE(dialogo);
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_TRUE(dialogo->txtData->text().isEmpty());
    EXPECT_FALSE(dialogo->cmdSalvar->isEnabled());
    // The cancelled dialog must be gone from the list's children before the next step, because the
    // last check expects findChild to return nothing.
    dialogo->cmdCancelar->click();
    ProcessaEventos();

    // A closed year refuses the change before any window opens.
    ExecutaSQL(banco.db(),
               u"INSERT INTO encerramentos (codempresa, periodo, acpv, ecr) VALUES (?, ?, TRUE, "
               "TRUE)"_s,
               {CodEmpresaAtual, QDate(QDate::currentDate().addDays(-1).year(), 12, 31)});
    // The closing row takes its year from the sale's own date, not from today: on 1 January the
    // sale lies in the year before, and that is the year to close.
    Seleciona(lista->lvwLista, venda);
    lista->cmdAlterar->click();
    ProcessaEventos();
    EXPECT_TRUE(mensagens.textos().last().startsWith(u"Você não pode fazer lançamentos"_s));
    EXPECT_FALSE(lista->findChild<frmAltLancamentos1*>());
}

// Runs each test once per engine. GoogleTest needs the suffixes to be unique and made of letters,
// digits or underscores, so NomeMotor must return such names.
INSTANTIATE_TEST_SUITE_P(Motores, ListaPresumido, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& i) { return NomeMotor(i.param).toStdString(); });

} // namespace
