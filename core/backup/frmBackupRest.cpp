#include "backup/frmBackupRest.h"

#include "backup/BackupTexto.h"
#include "backup/frmBackupProgresso.h"
#include "config/Pastas.h"
#include "interface/DialogosArquivo.h"
#include "interface/Mensagens.h"
#include "janelas/frmAviso.h"
#include "programa/EstadoPrograma.h"
#include "programa/Programa.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmBackupRest::frmBackupRest(QWidget* parent)
    : Formulario(parent), lblTitulo(new QLabel(QStringLiteral("Restauração de Backup"))),
      lblSubtitulo(new QLabel(QStringLiteral("Selecione o Caminho do Arquivo a ser restaurado"))),
      lblCaminho(new QLabel(QStringLiteral("Caminho do Arquivo "))), txtCaminho(new QLineEdit),
      cmdExibir(new QPushButton(QStringLiteral("..."))),
      cmdRestaurar(new QPushButton(QStringLiteral("&Restaura Backup"))),
      cmdFechar(new QPushButton(QStringLiteral("&Fechar")))
{
    setObjectName(QStringLiteral("frmBackupRest"));
    setWindowTitle(QStringLiteral("Backup"));
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblSubtitulo->setObjectName(QStringLiteral("lblSubtitulo"));
    lblCaminho->setObjectName(QStringLiteral("lblCaminho"));
    txtCaminho->setObjectName(QStringLiteral("txtCaminho"));
    cmdExibir->setObjectName(QStringLiteral("cmdExibir"));
    cmdRestaurar->setObjectName(QStringLiteral("cmdRestaurar"));
    cmdFechar->setObjectName(QStringLiteral("cmdFechar"));
    QFont titulo = lblTitulo->font();
    titulo.setBold(true);
    titulo.setPointSizeF(titulo.pointSizeF() * 1.3);
    lblTitulo->setFont(titulo);

    auto* layout = new QGridLayout(this);
    layout->addWidget(lblTitulo, 0, 0, 1, 3);
    layout->addWidget(lblSubtitulo, 1, 0, 1, 3);
    layout->addWidget(lblCaminho, 2, 0, 1, 3);
    layout->addWidget(txtCaminho, 3, 0, 1, 2);
    layout->addWidget(cmdExibir, 3, 2);
    layout->addWidget(cmdRestaurar, 4, 1);
    layout->addWidget(cmdFechar, 4, 2);
    layout->setColumnStretch(0, 1);
    setMinimumWidth(450);

    connect(cmdExibir, &QPushButton::clicked, this, &frmBackupRest::exibe);
    connect(cmdRestaurar, &QPushButton::clicked, this, &frmBackupRest::restaura);
    connect(cmdFechar, &QPushButton::clicked, this, &QWidget::close);
}

void frmBackupRest::exibe()
{
    const QString pasta = CaminhoDados(QStringLiteral("Backup"));
    QDir().mkpath(pasta);
    const QString caminho = PedeArquivoParaAbrir(
        QStringLiteral("Backup"),
        QStringLiteral("Arquivos de texto (*.txt);;Todos os arquivos (*)"), pasta);
    if (!caminho.isEmpty())
        txtCaminho->setText(caminho);
}

void frmBackupRest::restaura()
{
    if (txtCaminho->text().isEmpty()) {
        Mensagem(QStringLiteral("Você deve selecionar o arquivo que deseja restaurar!"),
                 BotoesMensagem::Ok, IconeMensagem::Informacao, NomePrograma(ProgramaAtual()));
        return;
    }
    try {
        const auto confirma = [](const QString& resumo) {
            return Mensagem(resumo, BotoesMensagem::SimNao, IconeMensagem::Pergunta,
                            QStringLiteral("Backup")) == RespostaMensagem::Sim;
        };
        ResultadoBackupTexto r;
        {
            frmBackupProgresso progresso(this, true);
            r = RestauraBackupTexto(ConexaoBanco, txtCaminho->text(), progresso.acompanhamento(),
                                    confirma);
        }
        if (!r.restaurado)
            return;
        frmAviso aviso(this);
        aviso.lblMsg->setText(AvisoBackupTexto(r));
        aviso.exec();
    } catch (const std::exception& e) {
        Mensagem(
            QStringLiteral("Não foi possível restaurar o backup. Nenhum dado foi alterado.\r\n") +
                QString::fromUtf8(e.what()),
            BotoesMensagem::Ok, IconeMensagem::Critico, QStringLiteral("Backup"));
    }
}
