#include "frmGerarBackupMdb.h"

#include "core/banco/BancoDanificado.h"

#include "core/config/ConfiguracoesServicos.h"
#include "core/interface/DialogosArquivo.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

ProgressoCopiaBanco::ProgressoCopiaBanco(QWidget* janela, const QString& texto)
    : dialogo_(texto, QString(), 0, 0, janela)
{
    dialogo_.setWindowModality(Qt::WindowModal);
    dialogo_.setCancelButton(nullptr);
    dialogo_.setMinimumDuration(500);
    dialogo_.setValue(0);
    relogio_.start();
}

ProgressoBackup ProgressoCopiaBanco::funcao()
{
    return [this](qint64 feito, qint64 total) {
        if (oculta_) {
            oculta_ = false;
            dialogo_.show();
        } else if (relogio_.elapsed() < 50) {
            return;
        }
        relogio_.restart();
        // Sizes in kilobytes, so that large files fit the bar's range.
        dialogo_.setMaximum(int(total / 1024));
        dialogo_.setValue(total > 0 ? int(feito / 1024) : 0);
        QApplication::processEvents();
    };
}

void ProgressoCopiaBanco::oculta()
{
    oculta_ = true;
    // reset() also stops the timer that would show the box again while the question waits.
    dialogo_.reset();
    dialogo_.hide();
    QApplication::processEvents();
}

frmGerarBackupMdb::frmGerarBackupMdb(QWidget* parent)
    : FormularioDialogo(parent),
      Frame1(new QGroupBox(QStringLiteral("Backup Local - Contábil, fiscal e folha"))),
      Label1(new QLabel(QStringLiteral("Escolha o local para arquivar o Backup clicando abaixo:"))),
      cmdBuscaCaminho(new QToolButton), txtCaminho(new QLineEdit),
      lblAvisoTempo(new QLabel(QStringLiteral("Gerando... aguarde o aviso de finalização."))),
      Frame2(new QGroupBox(QStringLiteral("Backup On Line - Somente contábil e fiscal"))),
      Label3(new QLabel(
          QStringLiteral("Clique no botão para armazenar seus dados no servidor Varnel"))),
      cmdUploadNuvem(new QToolButton), Label2(new QLabel(QStringLiteral("Andamento:"))),
      Label7(new QLabel), lblTamanhoArquivo(new QLabel),
      cmdSair(new QPushButton(QStringLiteral("Sair"))), Timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("frmGerarBackupMdb"));
    setWindowTitle(QStringLiteral("Gerar Backup"));
    // The launcher names the frame of the local backup fraBackupLocal.
    Frame1->setObjectName(ProgramaAtual() == Programa::Quillon ? QStringLiteral("fraBackupLocal")
                                                               : QStringLiteral("Frame1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    cmdBuscaCaminho->setObjectName(QStringLiteral("cmdBuscaCaminho"));
    txtCaminho->setObjectName(QStringLiteral("txtCaminho"));
    lblAvisoTempo->setObjectName(QStringLiteral("lblAvisoTempo"));
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    cmdUploadNuvem->setObjectName(QStringLiteral("cmdUploadNuvem"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label7->setObjectName(QStringLiteral("Label7"));
    lblTamanhoArquivo->setObjectName(QStringLiteral("lblTamanhoArquivo"));
    cmdSair->setObjectName(QStringLiteral("cmdSair"));
    Timer1->setObjectName(QStringLiteral("Timer1"));

    cmdBuscaCaminho->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    cmdBuscaCaminho->setIconSize(QSize(32, 32));
    cmdUploadNuvem->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    cmdUploadNuvem->setIconSize(QSize(32, 32));
    txtCaminho->setReadOnly(true);
    lblAvisoTempo->hide();
    Timer1->setInterval(1000);

    auto* local = new QGridLayout(Frame1);
    local->addWidget(Label1, 0, 0, 1, 2);
    local->addWidget(cmdBuscaCaminho, 1, 0);
    local->addWidget(txtCaminho, 1, 1);
    local->setColumnStretch(1, 1);
    auto* nuvem = new QGridLayout(Frame2);
    nuvem->addWidget(Label3, 0, 0, 1, 4);
    nuvem->addWidget(cmdUploadNuvem, 1, 0);
    nuvem->addWidget(Label2, 1, 1);
    nuvem->addWidget(Label7, 1, 2);
    nuvem->addWidget(lblTamanhoArquivo, 1, 3);
    nuvem->setColumnStretch(3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(lblAvisoTempo);
    layout->addWidget(Frame2);
    layout->addWidget(cmdSair, 0, Qt::AlignRight);
    setMinimumWidth(480);

    connect(cmdBuscaCaminho, &QToolButton::clicked, this, &frmGerarBackupMdb::buscaCaminho);
    connect(Timer1, &QTimer::timeout, this, &frmGerarBackupMdb::geraLocal);
    connect(cmdUploadNuvem, &QToolButton::clicked, this, &frmGerarBackupMdb::enviaNuvem);
    connect(cmdSair, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmGerarBackupMdb::aoDescarregar()
{
    return !ocupado_;
}

void frmGerarBackupMdb::buscaCaminho()
{
    const QString pasta = PedePasta(QStringLiteral("Gerar Backup"), QDir::rootPath());
    if (pasta.isEmpty())
        return;
    pasta_ = pasta;
    const QDate hoje = QDate::currentDate();
    lblAvisoTempo->show();
    txtCaminho->setText(QDir(pasta_).filePath(NomePastaDiaBackup(hoje) + u'/' +
                                              NomeCopiaBanco(hoje, MotorDe(ConexaoBanco))));
    // The copy starts a second later, once the notice has been painted.
    Timer1->start();
}

void frmGerarBackupMdb::geraLocal()
{
    Timer1->stop();
    if (txtCaminho->text().isEmpty()) {
        Mensagem(QStringLiteral("Escolha um caminho para salvar o Backup."), BotoesMensagem::Ok,
                 IconeMensagem::Informacao, QStringLiteral("Aviso"));
        return;
    }
    lblAvisoTempo->show();
    ocupado_ = true;
    QString falha;
    bool separado = false;
    CopiaFeita feita;
    try {
        ProgressoCopiaBanco progresso(this, lblAvisoTempo->text());
        // A backup of the day that holds more than this database is replaced only on the user's
        // yes; otherwise the new one goes apart.
        const auto confirma = [&](const ComparacaoCopia& c) {
            progresso.oculta();
            QString texto =
                c.anterior ? QStringLiteral("O backup de hoje, %1, tem %2; o banco de dados atual "
                                            "tem %3.")
                                 .arg(QDir::toNativeSeparators(c.copia), TextoDados(*c.anterior),
                                      TextoDados(c.nova))
                           : QStringLiteral("Não foi possível saber quantos lançamentos, notas "
                                            "fiscais e empresas tem o backup de hoje, %1; o banco "
                                            "de dados atual tem %2.")
                                 .arg(QDir::toNativeSeparators(c.copia), TextoDados(c.nova));
            if (c.recuperacao.isValid())
                texto += QStringLiteral(" O banco de dados foi recuperado de um arquivo danificado "
                                        "em %1, mais tarde que o backup de hoje.")
                             .arg(c.recuperacao.toString(QStringLiteral("dd/MM/yyyy 'às' HH:mm")));
            const bool substitui =
                Mensagem(texto + QStringLiteral("\r\n\r\nDeseja substituir o backup de hoje pelo "
                                                "atual? Se não, o backup atual será gravado à "
                                                "parte, em %1, e o de hoje ficará como está.")
                                     .arg(QDir::toNativeSeparators(c.separada)),
                         BotoesMensagem::SimNao, IconeMensagem::Pergunta,
                         QStringLiteral("Gerar Backup")) == RespostaMensagem::Sim;
            separado = !substitui;
            return substitui;
        };
        feita = GeraBackupLocal(ConexaoBanco, pasta_, QDate::currentDate(), PastaRaizFolha(),
                                progresso.funcao(), confirma);
        txtCaminho->setText(feita.arquivo);
    } catch (const std::exception& e) {
        falha = QString::fromUtf8(e.what());
    }
    ocupado_ = false;
    lblAvisoTempo->hide();
    if (!falha.isEmpty()) {
        Mensagem(QStringLiteral("Não foi possível gerar o backup.\r\n") + falha, BotoesMensagem::Ok,
                 IconeMensagem::Critico, QStringLiteral("Aviso"));
        return;
    }
    const QString gerado =
        separado ? QStringLiteral("Backup gerado com sucesso, à parte, em %1; o backup de hoje "
                                  "ficou como estava.")
                       .arg(QDir::toNativeSeparators(txtCaminho->text()))
                 : QStringLiteral("Backup gerado com sucesso");
    Mensagem(feita.indicesReconstruidos
                 ? TextoIndicesReconstruidos(ConexaoBanco) + QStringLiteral("\r\n") + gerado
                 : gerado,
             BotoesMensagem::Ok, IconeMensagem::Informacao, QStringLiteral("Aviso"));
    close();
}

void frmGerarBackupMdb::enviaNuvem()
{
    ocupado_ = true;
    cmdUploadNuvem->setEnabled(false);
    cmdBuscaCaminho->setEnabled(false);
    cmdSair->setEnabled(false);
    OpcoesTransferencia opcoes;
    opcoes.progresso = [this](qint64 feito, qint64 total) {
        Label7->setText(QString::number(feito));
        if (total > 0)
            lblTamanhoArquivo->setText(QStringLiteral("/") + QString::number(total));
        QApplication::processEvents();
    };
    const EnvioBackup r =
        EnviaBackupFTP(ConexaoBanco, LeServicoFTP(), QDate::currentDate(), opcoes);
    if (r.indicesReconstruidos)
        Mensagem(TextoIndicesReconstruidos(ConexaoBanco), BotoesMensagem::Ok,
                 IconeMensagem::Informacao, QStringLiteral("Backup"));
    ocupado_ = false;
    cmdUploadNuvem->setEnabled(true);
    cmdBuscaCaminho->setEnabled(true);
    cmdSair->setEnabled(true);
    if (r.ok()) {
        Label7->setText(QString::number(r.bytes));
        lblTamanhoArquivo->setText(QStringLiteral("/") + QString::number(r.bytes));
        Mensagem(QStringLiteral("Arquivo enviado com sucesso!"), BotoesMensagem::Ok,
                 IconeMensagem::Informacao, QStringLiteral("Backup"));
        return;
    }
    qWarning("Backup on-line: %s", qPrintable(r.erro));
    const bool semConexao = r.falha == FalhaRede::Configuracao || r.falha == FalhaRede::Conexao ||
                            r.falha == FalhaRede::Autenticacao ||
                            (r.falha == FalhaRede::TempoEsgotado && !r.bytes);
    Mensagem(semConexao ? QStringLiteral("Não foi possível conectar com o servidor")
                        : QStringLiteral("Não foi possível enviar o banco"),
             BotoesMensagem::Ok, IconeMensagem::Informacao, QStringLiteral("Varnel"));
}
