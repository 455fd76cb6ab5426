/*
 * Drives frmLogin through its boxes and buttons against a test database and checks messages,
 * focus, dialog result and the current operator. The Login fixture seeds three operators and shows
 * the dialog, so its tests begin with it open; PrimeiraSenha leaves the administrator without a
 * password and its test builds the dialogs itself. A login shows its effect in the globals
 * CodUsuarioAtual and NomeUsuarioAtual, in the stored password and, with the box ticked, in
 * quillon.ini. Those globals outlive a test, so the fixtures set or reset them around it.
 */
#include "core/banco/ExecutaSQL.h"
#include "core/config/Configuracoes.h"
#include "core/config/Ini.h"
#include "core/operadores/Operadores.h"
#include "core/operadores/SenhaOperador.h"
#include "core/operadores/frmLogin.h"
#include "core/programa/EstadoPrograma.h"
#include "tests/apoio/FormularioTeste.h"
#include "tests/core/VariavelAmbiente.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Types a text key by key, letters outside ASCII included.
void Digita(QWidget* caixa, const QString& texto)
{
    // The text goes out in its own case, for example key code 0xC9 with text "é", so capitals seen
    // in a box are the form's work and not this helper's.
    for (const QChar c : texto)
        QTest::sendKeyEvent(QTest::Click, caixa, Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}

// A file that cannot be opened reads as empty, so a missing file and an empty one compare equal.
QByteArray Conteudo(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Operators: admin (password "segredo", hashed), ANA (password "abc" kept in the clear, as
// older rows hold it), BIA (blocked, password "abc"). quillon.ini holds its defaults and the
// program runs with operator 7 until a login succeeds.
class Login : public FormularioTeste, public ::testing::WithParamInterface<Motor> {
protected:
    // The members, dlg included, are built before this body runs. The dialog therefore exists
    // before the rows and the settings file are written, and only show() comes after them.
    Login() : FormularioTeste(GetParam())
    {
        ExecutaSQL(banco.db(), QStringLiteral("UPDATE operadores SET senha = ? WHERE codigo = 1"),
                   {GeraHashSenha(QStringLiteral("segredo"))});
        // Written with direct SQL so that the column holds exactly "abc"; the test of the change
        // from clear text to hash depends on it.
        ExecutaSQL(banco.db(),
                   QStringLiteral("INSERT INTO operadores (identificacao, chave_identificacao, "
                                  "nome, senha, bloqueado) VALUES ('ANA', 'ANA', 'Ana Souza', "
                                  "'abc', FALSE)"));
        // Code 0 asks for a new record, and the call returns the code that the record received.
        bia = GravaOperador(banco.db(), {0, QStringLiteral("BIA"), QStringLiteral("Bia"), true},
                            QStringLiteral("abc"));
        GravaIniPadrao();
        // Taken after the defaults are written, so that later comparisons notice only what the
        // dialog itself changes in the file.
        iniAntes = Conteudo(ArquivoQuillonIni());
        // The values 7 and "Sete" act as marks: a refused or cancelled login must leave both as
        // they are.
        CodUsuarioAtual = 7;
        NomeUsuarioAtual = QStringLiteral("Sete");

        QObject::connect(&dlg, &frmLogin::painelStatus,
                         [this](const QString& texto) { painel = texto; });
        dlg.show();
        dlg.activateWindow();
        ProcessaEventos();
    }
    // This body runs before the members are destroyed, so the call happens while configuracao and
    // dlg still exist.
    ~Login() override { EsqueceOperadorLembrado(); }

    QLineEdit* usuario() { return Filho<QLineEdit>(&dlg, QStringLiteral("txtUsuario")); }
    QLineEdit* senha() { return Filho<QLineEdit>(&dlg, QStringLiteral("txtSenha")); }

    // Types both boxes afresh and clicks Conectar.
    void tenta(const QString& u, const QString& s)
    {
        usuario()->clear();
        QTest::keyClicks(usuario(), u);
        senha()->clear();
        QTest::keyClicks(senha(), s);
        // click() runs the connected slots before it returns, so messages, focus and dialog state
        // can be checked straight after tenta().
        Filho<QPushButton>(&dlg, QStringLiteral("cmdConectar"))->click();
    }
    QString lembranca(const QString& chave)
    {
        return LeIni(QStringLiteral("LOGIN"), chave, ArquivoQuillonIni());
    }

    // Members are built in this order and destroyed in reverse. The configuration folder is thus
    // in place before dlg is built, and painel outlives the dialog whose signal writes to it.
    PastaTemporariaEm configuracao{"XDG_CONFIG_HOME"};
    int bia = 0;
    QByteArray iniAntes;
    QString painel;
    frmLogin dlg;
};

TEST_P(Login, RecusasMostramSuaMensagemEDeixamTentarDeNovo)
{
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Varnel - Conectando ao sistema"));
    EXPECT_EQ(dlg.focusWidget(), usuario());

    struct Caso {
        const char* usuario;
        const char* senha;
        const char* mensagem;
        const char* foco;
    };
    // The two rows for bia fix the order of the checks: the password comes before the block, so
    // the block is reported only to someone who typed the right password. An unknown name gets the
    // same message as an empty one.
    const Caso casos[] = {
        {"", "", "Usuário incorreto ou inválido.", "txtUsuario"},
        {"caio", "abc", "Usuário incorreto ou inválido.", "txtUsuario"},
        {"admin", "errada", "A senha informada não está correta.", "txtSenha"},
        {"bia", "abc", "O usuário informado está com o acesso bloqueado.", "txtUsuario"},
        {"bia", "errada", "A senha informada não está correta.", "txtSenha"},
    };
    for (const Caso& c : casos) {
        tenta(QString::fromUtf8(c.usuario), QString::fromUtf8(c.senha));
        // last() needs a list that is not empty, so the test must stop here if no message was
        // shown.
        ASSERT_FALSE(mensagens.mostradas().isEmpty());
        const MensagemMostrada& m = mensagens.mostradas().last();
        EXPECT_EQ(m.texto, QString::fromUtf8(c.mensagem)) << c.usuario << "/" << c.senha;
        EXPECT_EQ(m.titulo, QStringLiteral("Aviso"));
        EXPECT_EQ(m.icone, IconeMensagem::Critico);
        EXPECT_EQ(dlg.focusWidget()->objectName(), QString::fromUtf8(c.foco)) << c.usuario;
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(CodUsuarioAtual, 7);
    }
    // Five attempts and five messages: no refusal shows a second one.
    EXPECT_EQ(mensagens.mostradas().size(), 5);

    // The same dialog must still accept a login after five refusals, and "SEGREDO" must match the
    // hash made from "segredo".
    tenta(QStringLiteral("admin"), QStringLiteral("SEGREDO"));
    EXPECT_EQ(mensagens.mostradas().size(), 5);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(CodUsuarioAtual, 1);
    // This is the operator's name, not the identification typed: admin gives "ADMIN", just as ANA
    // gives "Ana Souza" in the next test.
    EXPECT_EQ(NomeUsuarioAtual, QStringLiteral("ADMIN"));
    EXPECT_EQ(painel, QStringLiteral("Usuário: ADMIN"));
    EXPECT_EQ(Conteudo(ArquivoQuillonIni()), iniAntes) << "box unticked: file untouched";
}

TEST_P(Login, TeclasMaiusculasSemApostrofoEEnter)
{
    QTest::keyClicks(usuario(), QStringLiteral("a'dmin"));
    EXPECT_EQ(usuario()->text(), QStringLiteral("ADMIN"));
    // Typed with Digita because of the "é". The apostrophe is dropped and the rest becomes upper
    // case, so three keys leave two letters.
    Digita(senha(), QStringLiteral("s'é"));
    EXPECT_EQ(senha()->text(), QStringLiteral("SÉ"));

    // Enter does nothing while the identification is empty.
    usuario()->clear();
    // Focus is placed here first, so that the check after Return shows that the key did not move
    // it on to the password box.
    usuario()->setFocus();
    QTest::keyClick(usuario(), Qt::Key_Return);
    EXPECT_EQ(dlg.focusWidget(), usuario());
    // Return differs from the button here: clicking Conectar with no identification shows a
    // message, while Return must stay silent and keep the dialog open.
    QTest::keyClick(senha(), Qt::Key_Return);
    EXPECT_TRUE(mensagens.mostradas().isEmpty());
    EXPECT_TRUE(dlg.isVisible());

    // A password kept in the clear ("abc") accepts the upper-case typing and becomes a hash.
    QTest::keyClicks(usuario(), QStringLiteral("ana"));
    QTest::keyClick(usuario(), Qt::Key_Return);
    EXPECT_EQ(dlg.focusWidget(), senha());
    // The box still holds "SÉ" from the first part of the test.
    senha()->clear();
    QTest::keyClicks(senha(), QStringLiteral("abc"));
    QTest::keyClick(senha(), Qt::Key_Return);
    EXPECT_TRUE(mensagens.mostradas().isEmpty()) << mensagens.textos().join(u'|').toStdString();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(NomeUsuarioAtual, QStringLiteral("Ana Souza"));
    // The row is looked up by identification because the fixture does not keep ANA's code.
    const QString guardada =
        ValorSQL(banco.db(),
                 QStringLiteral("SELECT senha FROM operadores WHERE identificacao = 'ANA'"))
            .toString();
    // The login itself has replaced the clear text: the row held "abc" before and now holds a hash
    // that matches the same password.
    EXPECT_FALSE(SenhaEmClaro(guardada));
    EXPECT_TRUE(ConfereSenha(QStringLiteral("ABC"), guardada));
}

TEST_P(Login, CancelarDepoisDeFalharNaoMudaNada)
{
    tenta(QStringLiteral("admin"), QStringLiteral("errada"));
    tenta(QStringLiteral("caio"), QString());
    // Ticking the box must have no effect by itself. Only a successful login may write the file,
    // so Cancelar has to leave the bytes equal to iniAntes.
    Filho<QCheckBox>(&dlg, QStringLiteral("chkLogar"))->setChecked(true);
    Filho<QPushButton>(&dlg, QStringLiteral("cmdCancelar"))->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(CodUsuarioAtual, 7);
    EXPECT_EQ(NomeUsuarioAtual, QStringLiteral("Sete"));
    EXPECT_EQ(Conteudo(ArquivoQuillonIni()), iniAntes);
    EXPECT_TRUE(painel.isEmpty());
}

TEST_P(Login, CaixaMarcadaLembraOOperadorParaOProximoInicio)
{
    auto* chkLogar = Filho<QCheckBox>(&dlg, QStringLiteral("chkLogar"));
    EXPECT_EQ(chkLogar->text(), QStringLiteral("Conectar automaticamente da próxima vez"));
    EXPECT_FALSE(chkLogar->isChecked());
    chkLogar->setChecked(true);
    tenta(QStringLiteral("admin"), QStringLiteral("segredo"));
    ASSERT_FALSE(dlg.isVisible());

    EXPECT_EQ(lembranca(QStringLiteral("CodUsuario")), QStringLiteral("1"));
    EXPECT_EQ(lembranca(QStringLiteral("NomeUsuario")), QStringLiteral("ADMIN"));
    EXPECT_EQ(lembranca(QStringLiteral("Logado")), QStringLiteral("1"));
    // Only the prefix is compared here; whether the stored value works is left to
    // OperadorLembradoValido below.
    EXPECT_TRUE(lembranca(QStringLiteral("Lembranca")).startsWith(QStringLiteral("enc:")));

    // Reads the settings again, as the next start would, before the remembered operator is checked
    // against the database.
    LeConfiguracoes();
    EXPECT_EQ(CodUsuarioAtual, 1);
    EXPECT_TRUE(OperadorLembradoValido(banco.db()));
}

INSTANTIATE_TEST_SUITE_P(Motores, Login, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& i) { return NomeMotor(i.param).toStdString(); });

// A new installation: the administrator has no password, and the dialog asks for his first.
class PrimeiraSenha : public FormularioTeste, public ::testing::WithParamInterface<Motor> {
protected:
    PrimeiraSenha() : FormularioTeste(GetParam()) { GravaIniPadrao(); }
    // The successful login sets both globals. Left in place, they would break the expectation of
    // code 0 in the run for the next engine.
    ~PrimeiraSenha() override
    {
        CodUsuarioAtual = 0;
        NomeUsuarioAtual.clear();
    }

    // toString() turns a NULL column into an empty text, so isEmpty() holds for an administrator
    // who has no password yet.
    QString guardada()
    {
        return ValorSQL(banco.db(), QStringLiteral("SELECT senha FROM operadores WHERE codigo = 1"))
            .toString();
    }
};

TEST_P(PrimeiraSenha, PedidaDuasVezesComAsRegrasDoCadastroEGuardadaComoHash)
{
    ASSERT_TRUE(guardada().isEmpty());
    frmLogin dlg;
    dlg.show();
    dlg.activateWindow();
    ProcessaEventos();
    auto* usuario = Filho<QLineEdit>(&dlg, QStringLiteral("txtUsuario"));
    auto* senha = Filho<QLineEdit>(&dlg, QStringLiteral("txtSenha"));
    auto* confirmacao = Filho<QLineEdit>(&dlg, QStringLiteral("txtSenha1"));
    // The identification is filled in and locked because this first password can belong only to
    // the administrator.
    EXPECT_EQ(usuario->text(), QStringLiteral("admin"));
    EXPECT_FALSE(usuario->isEnabled());
    EXPECT_TRUE(confirmacao->isVisible());
    EXPECT_EQ(dlg.focusWidget(), senha);

    struct Caso {
        const char* senha;
        const char* confirmacao;
        const char* mensagem;
        const char* foco;
    };
    // The password is checked before the confirmation: with only "nova1" in the second box, the
    // message still asks for the password. When the two differ, focus returns to the password box
    // and not to the confirmation.
    const Caso casos[] = {
        {"", "", "Por favor, informe a senha do usuário.", "txtSenha"},
        {"", "nova1", "Por favor, informe a senha do usuário.", "txtSenha"},
        {"nova1", "", "Por favor, informe a confirmação da senha do usuário.", "txtSenha1"},
        {"nova1", "nova2", "A senha e sua confirmação não são idênticas.", "txtSenha"},
    };
    for (const Caso& c : casos) {
        senha->clear();
        QTest::keyClicks(senha, QString::fromUtf8(c.senha));
        confirmacao->clear();
        QTest::keyClicks(confirmacao, QString::fromUtf8(c.confirmacao));
        Filho<QPushButton>(&dlg, QStringLiteral("cmdConectar"))->click();
        ASSERT_FALSE(mensagens.mostradas().isEmpty());
        EXPECT_EQ(mensagens.mostradas().last().texto, QString::fromUtf8(c.mensagem))
            << c.senha << "/" << c.confirmacao;
        EXPECT_EQ(dlg.focusWidget()->objectName(), QString::fromUtf8(c.foco)) << c.senha;
        EXPECT_TRUE(dlg.isVisible());
        // Checked after every refusal, so that a password stored before the confirmation was
        // compared would be noticed.
        EXPECT_TRUE(guardada().isEmpty()) << "nothing stored";
        EXPECT_EQ(CodUsuarioAtual, 0);
    }

    // Enter in the password box goes to the confirmation; Enter there logs in.
    senha->clear();
    QTest::keyClicks(senha, QStringLiteral("nova1"));
    QTest::keyClick(senha, Qt::Key_Return);
    EXPECT_EQ(dlg.focusWidget(), confirmacao);
    confirmacao->clear();
    QTest::keyClicks(confirmacao, QStringLiteral("nova1"));
    QTest::keyClick(confirmacao, Qt::Key_Return);
    // Still one message for each of the four refused cases, so the accepted attempt showed none.
    EXPECT_EQ(mensagens.mostradas().size(), 4);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(CodUsuarioAtual, 1);
    EXPECT_FALSE(SenhaEmClaro(guardada()));
    EXPECT_TRUE(ConfereSenha(QStringLiteral("NOVA1"), guardada()));

    // The next start asks for that password as usual.
    frmLogin outro;
    // isVisible() is false for any child of a window that is not shown, so without show() the
    // check on txtSenha1 would pass for the wrong reason.
    outro.show();
    ProcessaEventos();
    EXPECT_FALSE(Filho<QLineEdit>(&outro, QStringLiteral("txtSenha1"))->isVisible());
    EXPECT_TRUE(Filho<QLineEdit>(&outro, QStringLiteral("txtUsuario"))->isEnabled());
}

// TEST_P bodies run only through an instantiation, so another parameterised fixture needs a line
// like this of its own.
INSTANTIATE_TEST_SUITE_P(Motores, PrimeiraSenha, ::testing::ValuesIn(MotoresDeTeste()),
                         [](const auto& i) { return NomeMotor(i.param).toStdString(); });

} // namespace
