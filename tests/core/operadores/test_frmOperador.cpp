/*
 * Checks the key filter MascaraTextoKeyPress by itself, then works the operator register
 * frmOperador through its list, boxes and buttons. The fixture adds ANA and BIA beside the
 * administrator and makes operator 1 the current one. A test calls abre() before the helpers that
 * look inside the form, then selects a row, clicks a button, fills the boxes and saves. Results
 * are read from the list, from the messages recorded in mensagens and from the database. Questions
 * are answered by replies queued before the click.
 */
#include "core/banco/ExecutaSQL.h"
#include "core/interface/MascaraTexto.h"
#include "core/operadores/Operadores.h"
#include "core/operadores/SenhaOperador.h"
#include "core/operadores/frmOperador.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "tests/apoio/FormularioTeste.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <memory>

namespace {

// Types a text key by key, letters outside ASCII included.
void Digita(QWidget* caixa, const QString& texto)
{
    // Qt numbers its letter keys by the capital letter, so the key code is built from toUpper()
    // while the text keeps the character as given.
    for (const QChar c : texto)
        QTest::sendKeyEvent(QTest::Click, caixa, Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}

TEST(MascaraTexto, MaiusculasSemApostrofo)
{
    // Each pair is the key received and the key expected back, where 0 means that the key is
    // dropped. Only the apostrophe is dropped; the control codes 8 and 13 must pass unchanged or
    // those keys would stop working in a box.
    const std::pair<int, int> casos[] = {
        {'a', 'A'}, {'A', 'A'}, {u'é', u'É'}, {u'ç', u'Ç'}, {'1', '1'},
        {'@', '@'}, {'\'', 0},  {8, 8},       {13, 13},     {'"', '"'},
    };
    for (const auto& [tecla, esperado] : casos)
        EXPECT_EQ(MascaraTextoKeyPress(tecla), esperado) << tecla;
}

// The register opened by the administrator, over admin and two more operators.
class CadastroOperadores : public FormularioTeste, public ::testing::WithParamInterface<Motor> {
protected:
    CadastroOperadores() : FormularioTeste(GetParam())
    {
        // Code 0 creates a record and the new code is returned. ANA leaves the blocked field out
        // and is listed as "Não"; BIA sets it to true and is listed as "Sim".
        ana = GravaOperador(banco.db(), {0, QStringLiteral("ANA"), QStringLiteral("Ana Souza")},
                            QStringLiteral("abc"));
        bia = GravaOperador(banco.db(), {0, QStringLiteral("BIA"), QStringLiteral("Beatriz"), true},
                            {});
        CodUsuarioAtual = 1;
    }
    // The current operator is a global that outlives the fixture, so it goes back to 0, the value
    // for nobody logged in.
    ~CadastroOperadores() override { CodUsuarioAtual = 0; }

    // Must run before caixa, clica, lista and the other helpers that read form. A second call
    // destroys the earlier form, and with it any widget pointer taken from it.
    frmOperador& abre()
    {
        form = std::make_unique<frmOperador>();
        form->show();
        form->activateWindow();
        ProcessaEventos();
        return *form;
    }
    QLineEdit* caixa(const char* nome)
    {
        return Filho<QLineEdit>(form.get(), QString::fromUtf8(nome));
    }
    void clica(const char* nome)
    {
        Filho<QPushButton>(form.get(), QString::fromUtf8(nome))->click();
    }
    QTreeWidget* lista() { return Filho<QTreeWidget>(form.get(), QStringLiteral("lvwLista")); }
    // Searches column 1, the identification. The ASSERT leaves only this helper when it fails, so
    // the calling test goes on with the earlier selection.
    void seleciona(const QString& identificacao)
    {
        const auto achados = lista()->findItems(identificacao, Qt::MatchExactly, 1);
        ASSERT_EQ(achados.size(), 1);
        lista()->setCurrentItem(achados.front());
    }
    // Puts each row in one text: the key held in the first column's user data, then name,
    // identification and blocked, as in "C000001|ADMIN|admin|Não".
    QStringList linhas()
    {
        QStringList l;
        for (int i = 0; i < lista()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = lista()->topLevelItem(i);
            l << QStringList{item->data(0, Qt::UserRole).toString(), item->text(0), item->text(1),
                             item->text(2)}
                     .join(u'|');
        }
        return l;
    }
    // The form's state is read from cmdSalvar, which is enabled only while a record is being added
    // or changed.
    bool modoEdicao()
    {
        return Filho<QPushButton>(form.get(), QStringLiteral("cmdSalvar"))->isEnabled();
    }
    // Pads the code with zeros to six digits, so 1 gives "C000001"; a longer code would not be
    // cut.
    QString chave(int codigo) { return QStringLiteral("C%1").arg(codigo, 6, 10, QLatin1Char('0')); }

    int ana = 0;
    int bia = 0;
    // Belongs to the derived class, so the form is destroyed before the base fixture and the
    // database it holds.
    std::unique_ptr<frmOperador> form;
};

TEST_P(CadastroOperadores, TituloPorProgramaEListaPorNome)
{
    // The program is chosen before each form is built, and the two titles differ by it.
    DefineProgramaAtual(Programa::Tervano);
    EXPECT_EQ(frmOperador().windowTitle(),
              QStringLiteral("Raziviv Nacional - Cadastro de usuários do sistema"));
    DefineProgramaAtual(Programa::Orlumo);
    EXPECT_EQ(abre().windowTitle(), QStringLiteral("Varnel - Cadastro de usuários do sistema"));
    // The choice is not tied to the fixture, so it is put back for the tests that follow.
    DefineProgramaAtual(Programa::Quillon);

    EXPECT_EQ(linhas(), QStringList({QStringLiteral("C000001|ADMIN|admin|Não"),
                                     chave(ana) + QStringLiteral("|Ana Souza|ANA|Não"),
                                     chave(bia) + QStringLiteral("|Beatriz|BIA|Sim")}));
    EXPECT_FALSE(modoEdicao());
    EXPECT_FALSE(caixa("txtNome")->isEnabled());
    EXPECT_TRUE(Filho<QPushButton>(form.get(), QStringLiteral("cmdExcluir"))->isEnabled());
    EXPECT_EQ(form->focusWidget(), lista());
}

TEST_P(CadastroOperadores, IncluiComIdentidadeEmMaiusculas)
{
    abre();
    clica("cmdIncluir");
    EXPECT_TRUE(modoEdicao());
    // With the list disabled, the selection cannot change while the boxes hold an unsaved record.
    EXPECT_FALSE(lista()->isEnabled());
    EXPECT_EQ(form->focusWidget(), caixa("txtNome"));
    // Typed with Digita because of the "á". The apostrophe is lost on the way, so "d'ávila"
    // arrives as "DÁVILA".
    Digita(caixa("txtNome"), QStringLiteral("caio d'ávila"));
    QTest::keyClicks(caixa("txtIdentidade"), QStringLiteral("caio"));
    QTest::keyClicks(caixa("txtSenha"), QStringLiteral("x1"));
    QTest::keyClicks(caixa("txtSenha1"), QStringLiteral("x1"));
    EXPECT_EQ(caixa("txtNome")->text(), QStringLiteral("CAIO DÁVILA"));
    EXPECT_EQ(caixa("txtIdentidade")->text(), QStringLiteral("CAIO"));
    clica("cmdSalvar");

    EXPECT_TRUE(mensagens.mostradas().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_FALSE(modoEdicao());
    EXPECT_TRUE(caixa("txtNome")->text().isEmpty());
    ASSERT_EQ(linhas().size(), 4);
    // Only the end of the row is compared because the new operator's code is not known here. Index
    // 3 is the last place, since the list is ordered by name.
    EXPECT_TRUE(linhas()[3].endsWith(QStringLiteral("|CAIO DÁVILA|CAIO|Não")));
    // Logging in as "caio" with "X1" shows that neither the identification nor the password
    // depends on case: they were saved as "CAIO" and from the typing "x1".
    EXPECT_EQ(VerificaLogin(banco.db(), QStringLiteral("caio"), QStringLiteral("X1")).resultado,
              ResultadoLogin::Conectado);
}

TEST_P(CadastroOperadores, ChecagensDeGravacaoEmOrdem)
{
    abre();
    struct Caso {
        const char* nome;
        const char* identidade;
        const char* senha;
        const char* senha1;
        const char* mensagem;
        const char* foco;
    };
    // The rows follow the order of the checks: name, identification, identification already in
    // use, password, confirmation, equality. "ana" is refused as in use although both password
    // boxes are empty, so that check comes first. "ana" and "Admin" clash with ANA and admin, so
    // case is ignored.
    const Caso casos[] = {
        {"", "", "", "", "Por favor, informe o nome completo do usuário.", "txtNome"},
        {"X", "", "", "", "Por favor, informe a identidade do usuário.", "txtIdentidade"},
        {"X", "ana", "", "", "A identidade de conexão informada já está em uso por outro usuário.",
         "txtIdentidade"},
        {"X", "Admin", "a", "a",
         "A identidade de conexão informada já está em uso por outro usuário.", "txtIdentidade"},
        {"X", "novo", "", "", "Por favor, informe a senha do usuário.", "txtSenha"},
        {"X", "novo", "A", "", "Por favor, informe a confirmação da senha do usuário.",
         "txtSenha1"},
        {"X", "novo", "AB", "AC", "A senha e sua confirmação não são idênticas.", "txtSenha"},
    };
    clica("cmdIncluir");
    for (const Caso& c : casos) {
        // setText() sends no key events, so the upper-case filter is bypassed and "Admin" reaches
        // the check in mixed case.
        caixa("txtNome")->setText(QString::fromUtf8(c.nome));
        caixa("txtIdentidade")->setText(QString::fromUtf8(c.identidade));
        caixa("txtSenha")->setText(QString::fromUtf8(c.senha));
        caixa("txtSenha1")->setText(QString::fromUtf8(c.senha1));
        // The list of messages grows from case to case. Exactly one more per click shows that
        // saving stops at the first failed check.
        const qsizetype antes = mensagens.mostradas().size();
        clica("cmdSalvar");
        ASSERT_EQ(mensagens.mostradas().size(), antes + 1) << c.mensagem;
        const MensagemMostrada& m = mensagens.mostradas().last();
        EXPECT_EQ(m.texto, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(m.titulo, QStringLiteral("Aviso"));
        EXPECT_EQ(m.icone, IconeMensagem::Exclamacao);
        EXPECT_EQ(form->focusWidget()->objectName(), QString::fromUtf8(c.foco)) << c.mensagem;
        EXPECT_TRUE(modoEdicao());
        EXPECT_EQ(caixa("txtNome")->text(), QString::fromUtf8(c.nome));
    }
    // Still admin, ANA and BIA: no refused attempt stored a record.
    EXPECT_EQ(ListaOperadores(banco.db()).size(), 3);

    clica("cmdCancelar");
    EXPECT_FALSE(modoEdicao());
    EXPECT_TRUE(caixa("txtIdentidade")->text().isEmpty());
    // Code 0 means that no existing record is loaded, the same value that GravaOperador takes for
    // a new one.
    EXPECT_EQ(Filho<QLabel>(form.get(), QStringLiteral("lblCodigo"))->text(), QStringLiteral("0"));
}

TEST_P(CadastroOperadores, AlteraSemTrocarSenhaEBloqueia)
{
    // Kept as raw text, to show at the end that saving with empty password boxes left the column
    // exactly as it was.
    const QString senhaAntes =
        ValorSQL(banco.db(), QStringLiteral("SELECT senha FROM operadores WHERE codigo = ?"), {ana})
            .toString();
    abre();
    seleciona(QStringLiteral("ANA"));
    clica("cmdAlterar");
    EXPECT_EQ(caixa("txtNome")->text(), QStringLiteral("Ana Souza"));
    EXPECT_EQ(caixa("txtIdentidade")->text(), QStringLiteral("ANA"));
    // The stored password is not brought into the form. When changing a record, empty boxes keep
    // the old password; when adding one, they are refused.
    EXPECT_TRUE(caixa("txtSenha")->text().isEmpty());
    EXPECT_EQ(Filho<QLabel>(form.get(), QStringLiteral("lblCodigo"))->text(), QString::number(ana));
    EXPECT_EQ(form->focusWidget(), caixa("txtNome"));
    caixa("txtNome")->setText(QStringLiteral("Ana Maria"));
    // "ana" equals the operator's own "ANA" when case is ignored, so the check for an
    // identification in use must pass over the record being changed.
    caixa("txtIdentidade")->setText(QStringLiteral("ana"));
    Filho<QCheckBox>(form.get(), QStringLiteral("chkBloquear"))->setChecked(true);
    clica("cmdSalvar");

    EXPECT_TRUE(mensagens.mostradas().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    const Operador op = *LeOperador(banco.db(), ana);
    EXPECT_EQ(op.nome, QStringLiteral("Ana Maria"));
    EXPECT_TRUE(op.bloqueado);
    EXPECT_EQ(
        ValorSQL(banco.db(), QStringLiteral("SELECT senha FROM operadores WHERE codigo = ?"), {ana})
            .toString(),
        senhaAntes);
    // The list shows the texts as set, lower-case "ana" included, because setText() skips the key
    // filter.
    EXPECT_EQ(linhas()[1], chave(ana) + QStringLiteral("|Ana Maria|ana|Sim"));
}

TEST_P(CadastroOperadores, AdministradorSoTrocaASenhaENaoSai)
{
    abre();
    seleciona(QStringLiteral("admin"));
    clica("cmdAlterar");
    // For operator 1 only the password can be changed: name, identification and the blocked box
    // stay locked, and focus starts on the password.
    EXPECT_FALSE(caixa("txtNome")->isEnabled());
    EXPECT_FALSE(caixa("txtIdentidade")->isEnabled());
    EXPECT_FALSE(Filho<QCheckBox>(form.get(), QStringLiteral("chkBloquear"))->isEnabled());
    EXPECT_TRUE(caixa("txtSenha")->isEnabled());
    EXPECT_EQ(form->focusWidget(), caixa("txtSenha"));
    QTest::keyClicks(caixa("txtSenha"), QStringLiteral("nova"));
    QTest::keyClicks(caixa("txtSenha1"), QStringLiteral("nova"));
    clica("cmdSalvar");
    EXPECT_EQ(VerificaLogin(banco.db(), QStringLiteral("admin"), QStringLiteral("nova")).resultado,
              ResultadoLogin::Conectado);

    // A later Incluir has every box enabled again.
    clica("cmdIncluir");
    EXPECT_TRUE(caixa("txtIdentidade")->isEnabled());
    // Leaves edit mode before the next selection, because the list is disabled while a record is
    // being added.
    clica("cmdCancelar");

    seleciona(QStringLiteral("admin"));
    clica("cmdExcluir");
    // This refusal is the only message of the whole test. The administrator is refused outright,
    // without a question, so no reply has to be queued.
    ASSERT_EQ(mensagens.mostradas().size(), 1);
    EXPECT_EQ(mensagens.mostradas()[0].texto,
              QStringLiteral("Não é possível remover o administrador do sistema.\r"));
    EXPECT_EQ(mensagens.mostradas()[0].titulo, QStringLiteral("Confirmação"));
    EXPECT_EQ(mensagens.mostradas()[0].icone, IconeMensagem::Exclamacao);
    EXPECT_TRUE(LeOperador(banco.db(), 1));
}

TEST_P(CadastroOperadores, ExcluiSoComSim)
{
    abre();
    // Replies are used in the order queued: the first deletion gets Nao and the second Sim. They
    // must be queued before clica(), since the question is asked and answered inside the click.
    mensagens.responde(RespostaMensagem::Nao);
    mensagens.responde(RespostaMensagem::Sim);
    seleciona(QStringLiteral("BIA"));
    clica("cmdExcluir");
    EXPECT_EQ(mensagens.mostradas()[0].texto,
              QStringLiteral("Você solicitou a exclusão de um usuário.\rConfirma a remoção deste "
                             "usuário?"));
    EXPECT_EQ(mensagens.mostradas()[0].botoes, BotoesMensagem::SimNao);
    // After Nao the three rows are still there; only the second round removes BIA from the table
    // and the list.
    EXPECT_EQ(linhas().size(), 3);
    seleciona(QStringLiteral("BIA"));
    clica("cmdExcluir");
    EXPECT_FALSE(LeOperador(banco.db(), bia));
    EXPECT_EQ(linhas().size(), 2);
}

TEST_P(CadastroOperadores, SoOAdministradorAbre)
{
    EXPECT_TRUE(PermiteCadastroOperadores());
    EXPECT_TRUE(mensagens.mostradas().isEmpty());
    // Tries an ordinary operator and also code 0, so that having nobody logged in does not open
    // the register either.
    for (int codigo : {ana, 0}) {
        CodUsuarioAtual = codigo;
        EXPECT_FALSE(PermiteCadastroOperadores());
        EXPECT_EQ(mensagens.mostradas().last().texto,
                  QStringLiteral("Somente o administrador do sistema pode acessar o cadastro de "
                                 "usuários."));
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, CadastroOperadores, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& i) { return NomeMotor(i.param).toStdString(); });

} // namespace
