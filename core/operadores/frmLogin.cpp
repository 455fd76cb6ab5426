/*
 * Asks for a user and password, checks them with VerificaLogin and, on success, sets the connected
 * operator, emits painelStatus and closes the dialog as accepted. The flag primeiraSenha_, set in
 * aoCarregar, switches the dialog to defining the administrator's first password: it changes the
 * labels, the focus and what Enter does. In that mode conecta first stores the password through
 * definePrimeiraSenha and then goes on with the ordinary login, so both modes end on the same
 * path. A refused login or a database error leaves the dialog open for another attempt.
 */
#include "frmLogin.h"
#include "core/interface/ControlesNomeados.h"

#include "Operadores.h"
#include "SenhaInicialAdmin.h"
#include "SenhaOperador.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/MascaraTexto.h"
#include "core/interface/Mensagens.h"
#include "core/interface/TeclasControle.h"
#include "core/programa/EstadoPrograma.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void Aviso(const QString& texto)
{
    Mensagem(texto, BotoesMensagem::Ok, IconeMensagem::Critico, QStringLiteral("Aviso"));
}

} // namespace

frmLogin::frmLogin(QWidget* parent)
    : FormularioDialogo(parent),
      lblSubTitulo(Rotulo(QStringLiteral("lblSubTitulo"),
                          QStringLiteral("Informe sua identificação e senha de conexão"))),
      lblusuario(Rotulo(QStringLiteral("lblusuario"), QStringLiteral("Usuário"))),
      txtUsuario(new QLineEdit),
      lblSenha(Rotulo(QStringLiteral("lblSenha"), QStringLiteral("Senha"))),
      txtSenha(new QLineEdit),
      lblSenha1(Rotulo(QStringLiteral("lblSenha1"), QStringLiteral("Confirmação"))),
      txtSenha1(new QLineEdit),
      chkLogar(new QCheckBox(QStringLiteral("Conectar automaticamente da próxima vez"))),
      cmdConectar(new QPushButton(QStringLiteral("&Conectar"))),
      cmdCancelar(new QPushButton(QStringLiteral("Ca&ncelar"))),
      lblRodape(Rotulo(QStringLiteral("lblRodape"), QStringLiteral("Conectando ao sistema")))
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Varnel - Conectando ao sistema"));
    setModal(true);

    txtUsuario->setObjectName(QStringLiteral("txtUsuario"));
    txtUsuario->setMaxLength(10);
    txtSenha->setObjectName(QStringLiteral("txtSenha"));
    txtSenha->setMaxLength(10);
    txtSenha->setEchoMode(QLineEdit::Password);
    txtSenha1->setObjectName(QStringLiteral("txtSenha1"));
    txtSenha1->setMaxLength(10);
    txtSenha1->setEchoMode(QLineEdit::Password);
    // The confirmation row stays hidden unless aoCarregar finds that a first password is needed.
    lblSenha1->setVisible(false);
    txtSenha1->setVisible(false);
    AplicaMascaraTexto(txtUsuario);
    AplicaMascaraTexto(txtSenha);
    AplicaMascaraTexto(txtSenha1);
    chkLogar->setObjectName(QStringLiteral("chkLogar"));
    cmdConectar->setObjectName(QStringLiteral("cmdConectar"));
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    // Enter is handled by the two boxes alone.
    for (QPushButton* botao : {cmdConectar, cmdCancelar}) {
        // Push buttons in a dialog are auto-default unless told otherwise, so Enter in a box could
        // also click one of them and run its action besides the box's own.
        botao->setAutoDefault(false);
        botao->setDefault(false);
    }

    auto* shpTitulo = new QFrame;
    shpTitulo->setObjectName(QStringLiteral("shpTitulo"));
    shpTitulo->setFrameShape(QFrame::StyledPanel);
    auto* titulo = new QVBoxLayout(shpTitulo);
    titulo->addWidget(lblSubTitulo);

    auto* campos = new QGridLayout;
    campos->addWidget(lblusuario, 0, 0);
    campos->addWidget(txtUsuario, 0, 1);
    campos->addWidget(lblSenha, 1, 0);
    campos->addWidget(txtSenha, 1, 1);
    campos->addWidget(lblSenha1, 2, 0);
    campos->addWidget(txtSenha1, 2, 1);
    campos->addWidget(chkLogar, 3, 1);

    auto* itcSeparador1 = new QFrame;
    itcSeparador1->setObjectName(QStringLiteral("itcSeparador1"));
    itcSeparador1->setFrameShape(QFrame::HLine);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(lblRodape);
    botoes->addStretch();
    botoes->addWidget(cmdConectar);
    botoes->addWidget(cmdCancelar);

    // Installing the layout on the dialog makes it the parent of the widgets created above without
    // one, and so their owner.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(shpTitulo);
    layout->addLayout(campos);
    layout->addWidget(itcSeparador1);
    layout->addLayout(botoes);

    Teclas(txtUsuario).enter([this] { enterUsuario(); });
    Teclas(txtSenha).enter([this] { enterSenha(); });
    Teclas(txtSenha1).enter([this] { conecta(); });
    connect(cmdConectar, &QPushButton::clicked, this, &frmLogin::conecta);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmLogin::reject);
}

// Decides the mode before the user can type. The flag is assigned before the second query, so the
// handler has to reset it: if reading the identification fails, the dialog must not stay in
// first-password mode with an empty user box.
void frmLogin::aoCarregar()
{
    QString administrador;
    try {
        primeiraSenha_ = AdministradorSemSenha(ConexaoBanco);
        if (primeiraSenha_)
            administrador =
                ValorSQL(ConexaoBanco,
                         QStringLiteral("SELECT identificacao FROM operadores WHERE codigo = 1"))
                    .toString();
    } catch (const ErroBanco&) {
        // The ordinary login reports what the database answers.
        primeiraSenha_ = false;
    }
    if (!primeiraSenha_)
        return;
    lblSubTitulo->setText(QStringLiteral("Primeiro acesso: defina a senha do administrador"));
    txtUsuario->setText(administrador);
    // The password will be stored for operator 1 whatever this box says, and the login that
    // follows uses its text, so it must stay his identification.
    txtUsuario->setEnabled(false);
    lblSenha->setText(QStringLiteral("Nova senha"));
    lblSenha1->setVisible(true);
    txtSenha1->setVisible(true);
}

// In first-password mode the user box is disabled and cannot take the focus, so typing starts at
// the password.
void frmLogin::aoAtivar()
{
    if (primeiraSenha_)
        txtSenha->setFocus();
    else
        txtUsuario->setFocus();
}

void frmLogin::enterUsuario()
{
    if (!txtUsuario->text().isEmpty())
        focusNextChild();
}

// Enter walks on to the confirmation for a first password, and otherwise connects at once. With no
// user typed it does nothing, so no error message appears for a form that is half filled.
void frmLogin::enterSenha()
{
    if (primeiraSenha_)
        txtSenha1->setFocus();
    else if (!txtUsuario->text().isEmpty())
        conecta();
}

// Runs ahead of the login in conecta. A refusal puts the focus in the box at fault and keeps
// primeiraSenha_ set, so the next attempt passes through the same checks again.
bool frmLogin::definePrimeiraSenha()
{
    if (const auto r = RecusaSenha(txtSenha->text(), txtSenha1->text())) {
        Mensagem(r->mensagem, BotoesMensagem::Ok, IconeMensagem::Exclamacao,
                 QStringLiteral("Aviso"));
        (r->caixa == CaixaSenha::Senha ? txtSenha : txtSenha1)->setFocus();
        return false;
    }
    // Another PC may have set it since the dialog opened: its password then holds, and the
    // login below checks the typed one against it.
    DefineSenhaInicialAdmin(ConexaoBanco, txtSenha->text());
    // Cleared whether or not the UPDATE changed a row, so a further attempt goes straight to
    // VerificaLogin. An ErroBanco thrown by the store skips this line and the next attempt tries
    // to store again.
    primeiraSenha_ = false;
    return true;
}

void frmLogin::conecta()
{
    try {
        if (primeiraSenha_ && !definePrimeiraSenha())
            return;
        const Login login = VerificaLogin(ConexaoBanco, txtUsuario->text(), txtSenha->text());
        // Each refusal returns with the dialog still open and the focus in a box; Conectado alone
        // leaves the switch and reaches the code below.
        switch (login.resultado) {
        case ResultadoLogin::UsuarioDesconhecido:
            Aviso(QStringLiteral("Usuário incorreto ou inválido."));
            txtUsuario->setFocus();
            return;
        case ResultadoLogin::SenhaIncorreta:
            Aviso(QStringLiteral("A senha informada não está correta."));
            txtSenha->setFocus();
            return;
        case ResultadoLogin::Bloqueado:
            Aviso(QStringLiteral("O usuário informado está com o acesso bloqueado."));
            txtUsuario->setFocus();
            return;
        case ResultadoLogin::Conectado:
            break;
        }
        // Done before the operator is set: an ErroBanco raised here goes to the handler with
        // nobody connected and the dialog still open.
        if (chkLogar->isChecked())
            LembraOperador(ConexaoBanco, login.operador);
        DefineOperadorConectado(login.operador.codigo, login.operador.nome);
        Q_EMIT painelStatus(QStringLiteral("Usuário: ") + login.operador.nome);
        accept();
    } catch (const ErroBanco& e) {
        Aviso(e.descricao());
    }
}
