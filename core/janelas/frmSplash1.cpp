#include "frmSplash1.h"
#include "core/interface/ControlesNomeados.h"

#include "core/config/EnderecosWeb.h"
#include "core/programa/AbreEndereco.h"
#include "core/programa/VersaoPrograma.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

frmSplash1::frmSplash1(QWidget* parent)
    : FormularioDialogo(parent), imgMoldura(Rotulo(QStringLiteral("imgMoldura"))),
      imgLogo(Rotulo(QStringLiteral("imgLogo"))),
      lblInfo1(Rotulo(QStringLiteral("lblInfo1"),
                      QStringLiteral("Varnel - Sistema Contábil Fiscal Integrado"))),
      lblVersao(Rotulo(QStringLiteral("lblVersao"), QStringLiteral("Versão 1.0.0"))),
      lblInfo2(Rotulo(QStringLiteral("lblInfo2"), QStringLiteral("Website:"))),
      lblInfo3(Rotulo(QStringLiteral("lblInfo3"), EnderecoSiteSuite())),
      cmdFechar(new QPushButton(QStringLiteral("&Fechar")))
{
    setObjectName(QStringLiteral("frmSplash1"));
    setWindowTitle(QString());
    setModal(true);
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, Qt::white);
    setPalette(fundo);
    setAutoFillBackground(true);

    QPalette link = lblInfo3->palette();
    link.setColor(QPalette::WindowText, Qt::blue);
    lblInfo3->setPalette(link);
    QFont sublinhado = lblInfo3->font();
    sublinhado.setUnderline(true);
    lblInfo3->setFont(sublinhado);
    lblInfo3->setCursor(Qt::PointingHandCursor);
    lblInfo3->installEventFilter(this);
    cmdFechar->setObjectName(QStringLiteral("cmdFechar"));

    auto* site = new QHBoxLayout;
    site->addWidget(lblInfo2);
    site->addWidget(lblInfo3, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(imgMoldura);
    layout->addWidget(imgLogo, 1, Qt::AlignCenter);
    layout->addWidget(lblInfo1);
    layout->addWidget(lblVersao);
    layout->addLayout(site);
    layout->addWidget(cmdFechar, 0, Qt::AlignRight);

    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
}

void frmSplash1::aoAtivar()
{
    lblVersao->setText(TextoVersao());
    repaint();
}

bool frmSplash1::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == lblInfo3 && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        AbreEndereco(EnderecoSiteFabricante());
    return FormularioDialogo::eventFilter(objeto, e);
}
