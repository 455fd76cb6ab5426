#include "frmBackupGera.h"

#include "BackupTexto.h"
#include "JanelaArquivoBackup.h"
#include "core/interface/DialogosArquivo.h"
#include "core/interface/Mensagens.h"
#include "core/janelas/frmAviso.h"
#include "core/programa/EstadoPrograma.h"
#include "frmBackupProgresso.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString CaminhoProposto()
{
    return PastaBackupTexto() + u'/' + NomeBackupTexto(QDateTime::currentDateTime());
}

} // namespace

frmBackupGera::frmBackupGera(QWidget* parent)
    : Formulario(parent), lblTitulo(new QLabel(QStringLiteral("Backup de segurança do Sistema"))),
      lblCaminho(new QLabel(QStringLiteral("Caminho do Arquivo "))), txtCaminho(new QLineEdit),
      cmdExibir(new QPushButton(QStringLiteral("..."))),
      cmdGerar(new QPushButton(QStringLiteral("&Gera Backup"))),
      cmdFechar(new QPushButton(QStringLiteral("&Fechar")))
{
    setObjectName(QStringLiteral("frmBackupGera"));
    cmdGerar->setObjectName(QStringLiteral("cmdGerar"));
    MontaJanelaArquivoBackup(
        this, {lblTitulo, nullptr, lblCaminho, txtCaminho, cmdExibir, cmdGerar, cmdFechar});
    connect(cmdExibir, &QPushButton::clicked, this, &frmBackupGera::exibe);
    connect(cmdGerar, &QPushButton::clicked, this, &frmBackupGera::gera);
}

void frmBackupGera::aoAtivar()
{
    txtCaminho->setText(CaminhoProposto());
}

void frmBackupGera::exibe()
{
    const QString caminho = PedeArquivoParaSalvar(
        QStringLiteral("Backup"),
        QStringLiteral("Arquivos de texto (*.txt);;Todos os arquivos (*)"), CaminhoProposto());
    if (!caminho.isEmpty())
        txtCaminho->setText(caminho);
}

void frmBackupGera::gera()
{
    try {
        ResultadoBackupTexto r;
        {
            frmBackupProgresso progresso(this, false);
            r = GeraBackupTexto(ConexaoBanco, progresso.acompanhamento());
        }
        GravaBackupTexto(txtCaminho->text(), r.texto);
        frmAviso aviso(this);
        aviso.lblMsg->setText(AvisoBackupTexto(r));
        aviso.exec();
    } catch (const std::exception& e) {
        Mensagem(QStringLiteral("Não foi possível gerar o backup.\r\n") +
                     QString::fromUtf8(e.what()),
                 BotoesMensagem::Ok, IconeMensagem::Critico, QStringLiteral("Backup"));
    }
}
