#include "frmBackupProgresso.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

frmBackupProgresso::frmBackupProgresso(QWidget* janela, bool soGeral)
    : shpControle(new QFrame(this)), Label1(new QLabel(QStringLiteral("Progresso Geral"))),
      prbProgressoGeral(new QProgressBar),
      lblStatus(new QLabel(QStringLiteral("Barra de progresso"))), prbProgresso(new QProgressBar),
      bloqueada_(janela ? janela->window() : nullptr)
{
    setObjectName(QStringLiteral("frmBackupProgresso"));
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral("Progresso do Backup"));
    shpControle->setObjectName(QStringLiteral("shpControle"));
    shpControle->setFrameShape(QFrame::Box);
    Label1->setObjectName(QStringLiteral("Label1"));
    prbProgressoGeral->setObjectName(QStringLiteral("prbProgressoGeral"));
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    prbProgresso->setObjectName(QStringLiteral("prbProgresso"));
    auto* quadro = new QVBoxLayout(shpControle);
    quadro->addWidget(Label1);
    quadro->addWidget(prbProgressoGeral);
    quadro->addWidget(lblStatus);
    quadro->addWidget(prbProgresso);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(shpControle);
    prbProgressoGeral->hide();
    prbProgresso->hide();
    lblStatus->setVisible(!soGeral);
    setMinimumWidth(420);
    if (bloqueada_)
        bloqueada_->setEnabled(false);
    show();
    relogio_.start();
    pinta();
}

frmBackupProgresso::~frmBackupProgresso()
{
    if (bloqueada_)
        bloqueada_->setEnabled(true);
}

AcompanhamentoBackupTexto frmBackupProgresso::acompanhamento()
{
    AcompanhamentoBackupTexto a;
    a.inicio = [this](qint64 total) {
        prbProgressoGeral->setRange(0, int(qMax<qint64>(total, 1)));
        prbProgressoGeral->setValue(0);
        prbProgressoGeral->show();
        pinta();
    };
    a.tabela = [this](const QString& tabela, qint64 linhas) {
        prbProgresso->setRange(0, int(qMax<qint64>(linhas, 1)));
        prbProgresso->setValue(0);
        prbProgresso->setVisible(lblStatus->isVisible());
        lblStatus->setText(QStringLiteral("Salvando Tabela ") + tabela);
        pinta();
    };
    a.passo = [this](qint64 geral, qint64 naTabela) {
        if (relogio_.elapsed() < 50)
            return;
        prbProgressoGeral->setValue(int(qMin<qint64>(geral, prbProgressoGeral->maximum())));
        if (prbProgresso->isVisible())
            prbProgresso->setValue(int(qMin<qint64>(naTabela, prbProgresso->maximum())));
        pinta();
    };
    return a;
}

void frmBackupProgresso::pinta()
{
    relogio_.restart();
    repaint();
    QApplication::processEvents();
}
