/*
 * Drives three tax windows through their real widgets and checks what they show, the messages they
 * raise and the rows they leave in the database. A test first writes its own rows, then opens a
 * window by its registered name, sets fields and clicks buttons, and finally reads the captured
 * messages or queries the tables. The fixture takes the database engine as its parameter, so the
 * same steps run for whatever engines the list at the end supplies. Closing a window and
 * processing events comes before opening it again, so that the second one has to load from the
 * table.
 */
#include "ImpostosTeste.h"
#include "core/interface/RegistroJanelas.h"
#include "taxes/JanelasImpostos.h"
#include "taxes/faturamento/frmEdFaturamento.h"
#include "taxes/ipi/frmNaoTributados.h"
#include "taxes/selic/frmSELIC.h"
#include "tests/apoio/FormularioTeste.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

namespace {

class JanelasReferencia : public FormularioTeste, public ::testing::WithParamInterface<Motor> {
protected:
    JanelasReferencia() : FormularioTeste(GetParam()) {}
    // Registration has to come before abre(), which finds windows by name through CriaJanela.
    void SetUp() override { RegistraJanelasImpostos(); }
    QSqlDatabase db() const { return banco.db(); }

    // The name must be registered for a window of class T, because the cast result is used
    // directly. Closing the window also deletes it, so the tests hold the result in a QPointer,
    // which turns null on deletion. Events are processed after show() so that work queued by the
    // opening is done before the first check.
    template <class T> T* abre(const QString& nome)
    {
        auto* janela = qobject_cast<T*>(CriaJanela(nome));
        janela->setAttribute(Qt::WA_DeleteOnClose);
        janela->show();
        ProcessaEventos();
        return janela;
    }
};

// Lists the direct children only, in tree order, as "key=text", where the key is the UserRole data
// of column 0. One comparison thus covers keys, captions and order.
QStringList Filhos(const QTreeWidgetItem* no)
{
    QStringList textos;
    for (int i = 0; i < no->childCount(); ++i)
        textos << no->child(i)->data(0, Qt::UserRole).toString() + u'=' + no->child(i)->text(0);
    return textos;
}

} // namespace

TEST_P(JanelasReferencia, FaturamentoAnteriorSalvoDuasVezes)
{
    // The year is relative to today because the window asks for months before the current year. A
    // start on 15 March leaves March to December, 12 - 3 + 1 = 10 months.
    const int anterior = QDate::currentDate().year() - 1;
    EmpresaSimples(db(), QDate(anterior, 3, 15));
    QPointer<frmEdFaturamento> janela = abre<frmEdFaturamento>(QStringLiteral("frmEdFaturamento"));
    EXPECT_EQ(janela->lblAtividadeV->text(), QStringLiteral("10"));
    EXPECT_EQ(janela->lblFaixaV->text(), QStringLiteral("março a dezembro de %1").arg(anterior));
    EXPECT_EQ(janela->lblDataInicioV->text(), QStringLiteral("15 de março de %1").arg(anterior));
    ASSERT_EQ(janela->cboMes->count(), 10);

    // With no amount entered yet, saving is refused with a message.
    janela->cmdSalvar->click();
    EXPECT_EQ(mensagens.textos().last(),
              QStringLiteral("Antes de prosseguir é necessário informar o faturamento\rdos "
                             "meses anteriores da empresa a ser cadastrada."));
    // Nine months at 200.000,00 plus December at 200.000,01 give 2.000.000,01. April, index 1, is
    // typed without separators to tell typed text from formatted text later.
    for (int i = 0; i < 10; ++i) {
        janela->cboMes->setCurrentIndex(i);
        janela->txtRecBruta->setText(i == 9   ? QStringLiteral("200.000,01")
                                     : i == 1 ? QStringLiteral("200000")
                                              : QStringLiteral("200.000,00"));
        janela->cmdAdicionar->click();
    }
    // A row shows the amount as typed; read back from the table, formatted.
    EXPECT_EQ(janela->lvwValores->topLevelItem(1)->text(2), QStringLiteral("200000"));
    // The loop left December selected, so this click repeats a month that is already in the list.
    janela->cmdAdicionar->click();
    EXPECT_EQ(mensagens.textos().last(),
              QStringLiteral("O faturamento referente ao mês informado já foi preenchido!"));
    // A text that is no amount asks for it (a lone "-" is 0, as in every box).
    janela->txtRecBruta->setText(QStringLiteral("abc"));
    // December is still a duplicate here, yet the expected message is about the amount: the amount
    // is checked first.
    janela->cmdAdicionar->click();
    EXPECT_EQ(mensagens.textos().last(), QStringLiteral("Por favor, informe a receita bruta."));

    const qsizetype antes = mensagens.textos().size();
    janela->cmdSalvar->click();
    janela->cmdSalvar->click();
    // 2.000.000,01 over ten months is above the limit: the message, and the save goes on.
    EXPECT_EQ(mensagens.textos().size(), antes + 2);
    EXPECT_TRUE(mensagens.textos().last().startsWith(
        QStringLiteral("O faturamento dos 12 meses anteriores desta empresa excedeu")));
    // Still ten rows after two saves: the second replaces the first instead of adding to it.
    EXPECT_EQ(ValorSQL(db(), QStringLiteral("SELECT COUNT(*) FROM HistFatSS WHERE CodEmpresa = ?"),
                       {EmpresaTeste})
                  .toInt(),
              10);
    // December is stored under the last day of the month, and the single cent survives the round
    // trip.
    EXPECT_DOUBLE_EQ(ValorSQL(db(), QStringLiteral("SELECT RecBruta FROM HistFatSS WHERE Data = ?"),
                              {QDate(anterior, 12, 31)})
                         .toDouble(),
                     200000.01);
    janela->close();
    ProcessaEventos();

    // A failed save changes nothing.
    janela = abre<frmEdFaturamento>(QStringLiteral("frmEdFaturamento"));
    ASSERT_EQ(janela->lvwValores->topLevelItemCount(), 10);
    // The prefix fits both 200.000,00 and 200.000,01, but not April's typed "200000", so it shows
    // that the amounts were formatted on loading.
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(
            janela->lvwValores->topLevelItem(i)->text(2).startsWith(QStringLiteral("200.000,0")))
            << i;
    // Both branches make new inserts fail while the ten stored rows stay. NOT VALID spares
    // existing rows from the check, and a positive amount breaks RecBruta < 0.
    if (banco.motor() == Motor::SQLite)
        ExecutaSQL(db(), QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON HistFatSS BEGIN "
                                        "SELECT RAISE(ABORT, 'recusado'); END"));
    else
        ExecutaSQL(db(), QStringLiteral("ALTER TABLE HistFatSS ADD CONSTRAINT recusa CHECK "
                                        "(RecBruta < 0) NOT VALID"));
    janela->cmdSalvar->click();
    EXPECT_TRUE(mensagens.textos().last().startsWith(
        QStringLiteral("O faturamento não foi salvo; nada foi alterado.")));
    EXPECT_EQ(ValorSQL(db(), QStringLiteral("SELECT COUNT(*) FROM HistFatSS")).toInt(), 10);
    janela->close();
    ProcessaEventos();
}

TEST_P(JanelasReferencia, FaturamentoDesnecessarioNoAnoDoInicio)
{
    EmpresaSimples(db(), QDate(QDate::currentDate().year(), 1, 5));
    QPointer<frmEdFaturamento> janela = abre<frmEdFaturamento>(QStringLiteral("frmEdFaturamento"));
    ProcessaEventos();
    // The whole list is compared, so a second message would fail the test too.
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral(
                                      "Não há necessidade de preencher o faturamento anterior!")});
    // Either outcome passes: the window is already deleted, or it exists but is hidden.
    EXPECT_TRUE(!janela || !janela->isVisible());
}

TEST_P(JanelasReferencia, TabelaSelicPorAnoEAtualizacaoQueFalha)
{
    ExecutaSQL(db(), QStringLiteral("DELETE FROM selic"));
    for (const auto& [mes, ano, taxa] :
         {std::tuple{11, 2023, 0.92}, std::tuple{1, 2024, 0.875}, std::tuple{2, 2024, 0.8}})
        ExecutaSQL(db(), QStringLiteral("INSERT INTO selic (mes, ano, taxa) VALUES (?, ?, ?)"),
                   {mes, ano, taxa});
    QPointer<frmSELIC> janela = abre<frmSELIC>(QStringLiteral("frmSELIC"));
    EXPECT_EQ(janela->cboAno->count(), 2);
    EXPECT_EQ(janela->cboAno->currentText(), QStringLiteral("2024"));
    ASSERT_EQ(janela->lvwSelic->topLevelItemCount(), 2);
    EXPECT_EQ(janela->lvwSelic->topLevelItem(0)->text(0), QStringLiteral("Jan/2024"));
    // 0.875 is shown rounded to two decimals with a comma; cutting it off would give 0,87.
    EXPECT_EQ(janela->lvwSelic->topLevelItem(0)->text(1), QStringLiteral("0,88"));
    janela->cboAno->setCurrentIndex(0);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a user's choice, so it is
    // emitted by hand.
    Q_EMIT janela->cboAno->activated(0);
    EXPECT_EQ(janela->lvwSelic->topLevelItem(0)->text(0), QStringLiteral("Nov/2023"));
    // Coming back after another program rebuilt the table shows it, the chosen year kept.
    ExecutaSQL(banco.outraConexao(QStringLiteral("outroPC")),
               QStringLiteral("INSERT INTO selic (mes, ano, taxa) VALUES (1, 2025, 1)"));
    {
        Formulario outra;
        outra.show();
        // The order matters: the other form takes the activation first, so that the window under
        // test gets it back and reloads.
        for (QWidget* w : {static_cast<QWidget*>(&outra), static_cast<QWidget*>(janela.data())}) {
            w->activateWindow();
            ProcessaEventos();
        }
    }
    EXPECT_EQ(janela->cboAno->count(), 3);
    EXPECT_EQ(janela->cboAno->currentText(), QStringLiteral("2023"));
    EXPECT_EQ(janela->lvwSelic->topLevelItem(0)->text(0), QStringLiteral("Nov/2023"));

    // EnderecoSite is shared by the whole program, so it is put back right after the click.
    const QString site = EnderecoSite;
    EnderecoSite = QStringLiteral("http://127.0.0.1:9");
    janela->cmdAtualizar->click();
    EnderecoSite = site;
    EXPECT_TRUE(mensagens.textos().last().startsWith(
        QStringLiteral("Não foi possível atualizar a tabela SELIC")));
    // Unlike the reload on activation, the update attempt moves the selection to the newest year,
    // even when it fails. The four rows, three plus the one from the other connection, remain.
    EXPECT_EQ(janela->cboAno->currentText(), QStringLiteral("2025"));
    EXPECT_EQ(ValorSQL(db(), QStringLiteral("SELECT COUNT(*) FROM selic")).toInt(), 4);
    janela->close();
    ProcessaEventos();
}

TEST_P(JanelasReferencia, NaoTributadosUmNoPorLinhaEPesquisa)
{
    ExecutaSQL(db(), QStringLiteral("DELETE FROM naotributados"));
    // The rows cover a heading without its own row (0101), one with its own row (2201) and one
    // code repeated with different ex_tipi values (2202.10.00).
    for (const auto& [codigo, ex, descricao] :
         {std::tuple{"0101.10.00", "", "Cavalos reprodutores"},
          std::tuple{"0101.90.00", "", "Outros cavalos"}, std::tuple{"2201", "", "Águas"},
          std::tuple{"2201.10.00", "", "Águas minerais"},
          std::tuple{"2202.10.00", "01", "Bebida A"}, std::tuple{"2202.10.00", "02", "Bebida B"}})
        ExecutaSQL(
            db(),
            QStringLiteral("INSERT INTO naotributados (codigo_ncm, ex_tipi, descricao) "
                           "VALUES (?, ?, ?)"),
            {QString::fromUtf8(codigo), QString::fromUtf8(ex), QString::fromUtf8(descricao)});
    QPointer<frmNaoTributados> janela = abre<frmNaoTributados>(QStringLiteral("frmNaoTributados"));
    ASSERT_EQ(janela->trvLista->topLevelItemCount(), 1);
    const QTreeWidgetItem* raiz = janela->trvLista->topLevelItem(0);
    EXPECT_EQ(raiz->text(0), QStringLiteral("Não tributáveis"));
    // Headings group by the first four digits. 0101 has no row of its own and takes the text of
    // its first row, which also appears as a child below it.
    EXPECT_EQ(Filhos(raiz),
              (QStringList{"C0101=Cavalos reprodutores", "C2201=Águas", "C2202=Bebida A"}));
    EXPECT_EQ(Filhos(raiz->child(0)), (QStringList{"C0101x=0101.10.00 - Cavalos reprodutores",
                                                   "x0101.90.00=0101.90.00 - Outros cavalos"}));
    EXPECT_EQ(raiz->child(2)->childCount(), 2);

    // Words match in any order and case, accented letters included. "Águas" alone lacks the second
    // word, so only "Águas minerais" counts.
    janela->txtPesquisa->setText(QStringLiteral("MINERAIS águas"));
    janela->cmdPesquisar->click();
    EXPECT_EQ(mensagens.textos().last(),
              QStringLiteral("Foram localizadas 1 ocorrências com a descrição fornecida."));
    janela->txtPesquisa->setText(QString());
    janela->cmdPesquisar->click();
    // An empty search matches everything; nine exceeds the six rows because heading nodes count
    // too.
    EXPECT_EQ(mensagens.textos().last(),
              QStringLiteral("Foram localizadas 9 ocorrências com a descrição fornecida."));
    janela->txtPesquisa->setText(QStringLiteral("zebra"));
    janela->cmdPesquisar->click();
    EXPECT_EQ(mensagens.mostradas().last().icone, IconeMensagem::Exclamacao);
    janela->close();
    ProcessaEventos();
}

// Without this, the TEST_P bodies above would have no engine to run on.
INSTANTIATE_TEST_SUITE_P(Motores, JanelasReferencia, ::testing::ValuesIn(MotoresDeTeste()),
                         NomeDoMotor);
