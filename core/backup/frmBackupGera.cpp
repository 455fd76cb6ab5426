#include "backup/frmBackupGera.h"

#include "backup/BackupTexto.h"
#include "backup/frmBackupProgresso.h"
#include "config/Pastas.h"
#include "interface/DialogosArquivo.h"
#include "interface/Mensagens.h"
#include "janelas/frmAviso.h"
#include "programa/EstadoPrograma.h"

#include <QDateTime>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString PastaBackup()
{
    const QString pasta = CaminhoDados(QStringLiteral("Backup"));
    QDir().mkpath(pasta);
    return pasta;
}

QString CaminhoProposto()
{
    return PastaBackup() + u'/' + NomeBackupTexto(QDateTime::currentDateTime());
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
    setWindowTitle(QStringLiteral("Backup"));
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblCaminho->setObjectName(QStringLiteral("lblCaminho"));
    txtCaminho->setObjectName(QStringLiteral("txtCaminho"));
    cmdExibir->setObjectName(QStringLiteral("cmdExibir"));
    cmdGerar->setObjectName(QStringLiteral("cmdGerar"));
    cmdFechar->setObjectName(QStringLiteral("cmdFechar"));
    QFont titulo = lblTitulo->font();
    titulo.setBold(true);
    titulo.setPointSizeF(titulo.pointSizeF() * 1.3);
    lblTitulo->setFont(titulo);

    auto* layout = new QGridLayout(this);
    layout->addWidget(lblTitulo, 0, 0, 1, 3);
    layout->addWidget(lblCaminho, 1, 0, 1, 3);
    layout->addWidget(txtCaminho, 2, 0, 1, 2);
    layout->addWidget(cmdExibir, 2, 2);
    layout->addWidget(cmdGerar, 3, 1);
    layout->addWidget(cmdFechar, 3, 2);
    layout->setColumnStretch(0, 1);
    setMinimumWidth(450);

    connect(cmdExibir, &QPushButton::clicked, this, &frmBackupGera::exibe);
    connect(cmdGerar, &QPushButton::clicked, this, &frmBackupGera::gera);
    connect(cmdFechar, &QPushButton::clicked, this, &QWidget::close);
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
