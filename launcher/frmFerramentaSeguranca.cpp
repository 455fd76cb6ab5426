#include "frmFerramentaSeguranca.h"

#include "ScriptsBanco.h"
#include "Tela.h"
#include "frmConfigRede.h"
#include "frmFixBanco.h"

#include "core/config/ArquivosDoUsuario.h"
#include "core/config/Pastas.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/GuardaLugar.h"
#include "core/interface/Mensagens.h"
#include "core/manutencao/CodigoAcessoManutencao.h"
#include "core/programa/EstadoPrograma.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace launcher {

frmFerramentaSeguranca::frmFerramentaSeguranca(QWidget* parent)
    : FormularioDialogo(parent), fraSenha(Nomeado(new QGroupBox, QStringLiteral("fraSenha"))),
      txtSenha(Nomeado(new QLineEdit, QStringLiteral("txtSenha"))),
      cmdOkSenha(Nomeado(new QPushButton(QStringLiteral("OK")), QStringLiteral("cmdOkSenha"))),
      fraControles(Nomeado(new QGroupBox, QStringLiteral("fraControles"))),
      txtDtaUpdate(Nomeado(new QLineEdit, QStringLiteral("txtDtaUpdate"))),
      cmdOkUpdateDta(
          Nomeado(new QPushButton(QStringLiteral("OK")), QStringLiteral("cmdOkUpdateDta"))),
      cboModulos(Nomeado(new QComboBox, QStringLiteral("cboModulos"))),
      cmdOkModulos(Nomeado(new QPushButton(QStringLiteral("OK")), QStringLiteral("cmdOkModulos"))),
      cmdRede(Nomeado(new QPushButton(QStringLiteral("Acessar Rede")), QStringLiteral("cmdRede"))),
      cmdReatualizarScript(Nomeado(new QPushButton(QStringLiteral("Reatualizar Banco")),
                                   QStringLiteral("cmdReatualizarScript"))),
      cmdFixBanco(Nomeado(new QPushButton(QStringLiteral("Corrigir datas")),
                          QStringLiteral("cmdFixBanco"))),
      prbProgresso(Nomeado(new QProgressBar, QStringLiteral("prbProgresso"))),
      lblStatus(Rotulo(QStringLiteral("lblStatus"))), pilha_(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("frmFerramentaSeguranca"));
    setWindowTitle(QStringLiteral("Ferramenta"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    txtSenha->setEchoMode(QLineEdit::Password);
    cboModulos->addItems({QStringLiteral("Brevant.upd"), QStringLiteral("Tervano.upd"),
                          QStringLiteral("Fiscoral.upd"), QStringLiteral("Ledgora.upd")});
    cboModulos->setEnabled(false);
    cmdOkModulos->setEnabled(false);
    for (QPushButton* b : {cmdReatualizarScript, cmdFixBanco}) {
        QFont negrito = b->font();
        negrito.setBold(true);
        b->setFont(negrito);
    }
    cmdReatualizarScript->hide();
    prbProgresso->hide();

    auto* senha = new QHBoxLayout(fraSenha);
    senha->addWidget(new QLabel(QStringLiteral("Senha:")));
    senha->addWidget(txtSenha);
    senha->addWidget(cmdOkSenha);
    auto* controles = new QGridLayout(fraControles);
    controles->addWidget(new QLabel(QStringLiteral("Altera a data da atualização:")), 0, 0);
    controles->addWidget(txtDtaUpdate, 0, 1);
    controles->addWidget(cmdOkUpdateDta, 0, 2);
    auto* modulo = new QLabel(QStringLiteral("Atualiza Módulo:"));
    modulo->setEnabled(false);
    controles->addWidget(modulo, 1, 0);
    controles->addWidget(cboModulos, 1, 1);
    controles->addWidget(cmdOkModulos, 1, 2);
    controles->addWidget(cmdRede, 2, 0);
    controles->addWidget(cmdReatualizarScript, 2, 1);
    controles->addWidget(cmdFixBanco, 2, 2);
    // The password box gives its place to the tools: one place, as large as the larger, so the
    // window takes its size when shown and keeps it; the progress bar's row is kept too.
    pilha_->addWidget(fraSenha);
    pilha_->addWidget(fraControles);
    GuardaLugar({prbProgresso, cmdReatualizarScript});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pilha_);
    layout->addWidget(prbProgresso);
    layout->addWidget(lblStatus);

    connect(cmdOkSenha, &QPushButton::clicked, this, &frmFerramentaSeguranca::cmdOkSenha_Click);
    connect(cmdOkUpdateDta, &QPushButton::clicked, this,
            &frmFerramentaSeguranca::cmdOkUpdateDta_Click);
    connect(cmdRede, &QPushButton::clicked, this, &frmFerramentaSeguranca::cmdRede_Click);
    connect(cmdReatualizarScript, &QPushButton::clicked, this,
            &frmFerramentaSeguranca::cmdReatualizarScript_Click);
    connect(cmdFixBanco, &QPushButton::clicked, this, [this] { frmFixBanco(this).exec(); });
    CentralizaNaTela(this);
}

void frmFerramentaSeguranca::cmdOkSenha_Click()
{
    if (!ConfereCodigoAcessoManutencao(txtSenha->text()))
        return;
    pilha_->setCurrentWidget(fraControles);
    cmdReatualizarScript->show();
}

void frmFerramentaSeguranca::cmdOkUpdateDta_Click()
{
    const QByteArray conteudo = "[UPDATE]\r\nDate = " + txtDtaUpdate->text().toUtf8() + "\r\n";
    const QString arquivo = CaminhoDados(QStringLiteral("Update.ini"));
    if (!GravaArquivoDoUsuario(arquivo, conteudo)) {
        Mensagem(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(arquivo),
                 BotoesMensagem::Ok, IconeMensagem::Critico, QStringLiteral("Aviso"));
        return;
    }
    Mensagem(QStringLiteral("Alteração concluída"), BotoesMensagem::Ok, IconeMensagem::Informacao,
             QStringLiteral("Aviso"));
    accept();
}

void frmFerramentaSeguranca::cmdReatualizarScript_Click()
{
    prbProgresso->show();
    ControlesProgresso progresso;
    progresso.prbProgresso = prbProgresso;
    progresso.lblProgresso1 = lblStatus;
    const ResultadoScript r = AtualizaScriptBanco(ConexaoBanco, ScriptCliente(), progresso);
    prbProgresso->hide();
    if (!r.falha.isEmpty())
        Mensagem(QStringLiteral("Não foi possível atualizar o banco de dados.\r\n") + r.falha,
                 BotoesMensagem::Ok, IconeMensagem::Exclamacao, QStringLiteral("Aviso"));
}

void frmFerramentaSeguranca::cmdRede_Click()
{
    frmConfigRede assistente(this);
    assistente.limpaModo();
    assistente.exec();
}

} // namespace launcher
