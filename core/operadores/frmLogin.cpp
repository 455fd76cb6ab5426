#include "operadores/frmLogin.h"
#include "interface/ControlesNomeados.h"

#include "banco/ErroBanco.h"
#include "interface/MascaraTexto.h"
#include "interface/Mensagens.h"
#include "operadores/Operadores.h"
#include "programa/EstadoPrograma.h"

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
      chkLogar(new QCheckBox(QStringLiteral("Conectar automaticamente da próxima vez"))),
      cmdConectar(new QPushButton(QStringLiteral("&Conectar"))),
      cmdCancelar(new QPushButton(QStringLiteral("&Cancelar"))),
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
    AplicaMascaraTexto(txtUsuario);
    AplicaMascaraTexto(txtSenha);
    chkLogar->setObjectName(QStringLiteral("chkLogar"));
    cmdConectar->setObjectName(QStringLiteral("cmdConectar"));
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    // Enter is handled by the two boxes alone.
    for (QPushButton* botao : {cmdConectar, cmdCancelar}) {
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
    campos->addWidget(chkLogar, 2, 1);

    auto* itcSeparador1 = new QFrame;
    itcSeparador1->setObjectName(QStringLiteral("itcSeparador1"));
    itcSeparador1->setFrameShape(QFrame::HLine);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(lblRodape);
    botoes->addStretch();
    botoes->addWidget(cmdConectar);
    botoes->addWidget(cmdCancelar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(shpTitulo);
    layout->addLayout(campos);
    layout->addWidget(itcSeparador1);
    layout->addLayout(botoes);

    setTabOrder(txtUsuario, txtSenha);
    setTabOrder(txtSenha, chkLogar);
    setTabOrder(chkLogar, cmdConectar);
    setTabOrder(cmdConectar, cmdCancelar);

    connect(txtUsuario, &QLineEdit::returnPressed, this, &frmLogin::enterUsuario);
    connect(txtSenha, &QLineEdit::returnPressed, this, &frmLogin::enterSenha);
    connect(cmdConectar, &QPushButton::clicked, this, &frmLogin::conecta);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmLogin::reject);
}

void frmLogin::aoAtivar()
{
    txtUsuario->setFocus();
}

void frmLogin::enterUsuario()
{
    if (!txtUsuario->text().isEmpty())
        focusNextChild();
}

void frmLogin::enterSenha()
{
    if (!txtUsuario->text().isEmpty())
        conecta();
}

void frmLogin::conecta()
{
    try {
        const Login login = VerificaLogin(ConexaoBanco, txtUsuario->text(), txtSenha->text());
        switch (login.resultado) {
        case ResultadoLogin::UsuarioDesconhecido:
            Aviso(QStringLiteral("O usuário incorreto ou inválido."));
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
        if (chkLogar->isChecked())
            LembraOperador(ConexaoBanco, login.operador);
        DefineOperadorConectado(login.operador.codigo, login.operador.nome);
        Q_EMIT painelStatus(QStringLiteral("Usuario: ") + login.operador.nome);
        accept();
    } catch (const ErroBanco& e) {
        Aviso(e.descricao());
    }
}
