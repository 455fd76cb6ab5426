#include "frmBackupRest.h"

#include "BackupTexto.h"
#include "JanelaArquivoBackup.h"
#include "core/interface/DialogosArquivo.h"
#include "core/interface/Mensagens.h"
#include "core/janelas/frmAviso.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"
#include "frmBackupProgresso.h"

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
    cmdRestaurar->setObjectName(QStringLiteral("cmdRestaurar"));
    MontaJanelaArquivoBackup(this, {lblTitulo, lblSubtitulo, lblCaminho, txtCaminho, cmdExibir,
                                    cmdRestaurar, cmdFechar});
    connect(cmdExibir, &QPushButton::clicked, this, &frmBackupRest::exibe);
    connect(cmdRestaurar, &QPushButton::clicked, this, &frmBackupRest::restaura);
}

void frmBackupRest::exibe()
{
    const QString caminho = PedeArquivoParaAbrir(
        QStringLiteral("Backup"),
        QStringLiteral("Arquivos de texto (*.txt);;Todos os arquivos (*)"), PastaBackupTexto());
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
