#include "frmAviso.h"

#include "core/interface/CentralizaJanela.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int Segundos = 10;
}

frmAviso::frmAviso(QWidget* parent)
    : FormularioDialogo(parent), imgSimbolo(new QLabel),
      lblMsg(new QLabel(QStringLiteral("Mensagem"))), cmdOK(new QPushButton(QStringLiteral("OK"))),
      timCounter(new QTimer(this))
{
    setObjectName(QStringLiteral("frmAviso"));
    setWindowTitle(QStringLiteral("Varnel"));
    setModal(true);

    imgSimbolo->setObjectName(QStringLiteral("imgSimbolo"));
    imgSimbolo->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32));
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setWordWrap(true);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    timCounter->setObjectName(QStringLiteral("timCounter"));
    timCounter->setInterval(1000);

    auto* mensagem = new QHBoxLayout;
    mensagem->addWidget(imgSimbolo, 0, Qt::AlignTop);
    mensagem->addWidget(lblMsg, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(mensagem);
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(timCounter, &QTimer::timeout, this, &frmAviso::timCounter_Timer);
}

void frmAviso::aoCarregar()
{
    // Centred across the main window, and as high again as itself above the middle.
    adjustSize();
    PosicionaNaPrincipal(this, frameGeometry().height());
    segundosRestantes_ = Segundos;
    cmdOK->setText(QStringLiteral("OK [%1seg.]").arg(segundosRestantes_));
    timCounter->start();
}

void frmAviso::timCounter_Timer()
{
    --segundosRestantes_;
    cmdOK->setText(QStringLiteral("OK [ %1 seg. ]").arg(segundosRestantes_));
    if (segundosRestantes_ <= 0)
        close();
}

bool frmAviso::aoDescarregar()
{
    timCounter->stop();
    return true;
}
