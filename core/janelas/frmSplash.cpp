#include "frmSplash.h"
#include "core/interface/ControlesNomeados.h"

#include "core/programa/Programa.h"
#include "core/programa/VersaoPrograma.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QThread>
#include <QVBoxLayout>

frmSplash::frmSplash(QWidget* parent)
    : Formulario(parent), imgMoldura(Rotulo(QStringLiteral("imgMoldura"))),
      imgLogo(Rotulo(QStringLiteral("imgLogo"))),
      lblVersao(Rotulo(QStringLiteral("lblVersao"), QStringLiteral("Versão 1.0.0"))),
      lblStatus(Rotulo(QStringLiteral("lblStatus"), QStringLiteral("Barra de progresso"))),
      prbProgresso(new QProgressBar)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Quillon - Iniciando sistema"));
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, Qt::white);
    setPalette(fundo);
    setAutoFillBackground(true);

    prbProgresso->setObjectName(QStringLiteral("prbProgresso"));
    prbProgresso->setVisible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(imgMoldura);
    layout->addWidget(imgLogo, 1, Qt::AlignCenter);
    layout->addWidget(lblVersao, 0, Qt::AlignRight);
    layout->addWidget(lblStatus);
    layout->addWidget(prbProgresso);
}

void frmSplash::aoCarregar()
{
    lblVersao->setText(TextoVersao());
    repaint();
    // Tervano's splash stays a moment, painted, before the program goes on.
    if (ProgramaAtual() == Programa::Tervano) {
        QThread::msleep(PausaSplashMs);
        QCoreApplication::processEvents();
    }
}
