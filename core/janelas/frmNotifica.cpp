#include "frmNotifica.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QLabel* Rotulo(const QString& nome, const QString& texto = {})
{
    auto* rotulo = new QLabel(texto);
    rotulo->setObjectName(nome);
    rotulo->setWordWrap(true);
    return rotulo;
}

} // namespace

frmNotifica::frmNotifica(QWidget* parent)
    : FormularioDialogo(parent), shpAtencao(new QFrame),
      imgSemaforo(Rotulo(QStringLiteral("imgSemaforo"))),
      lblAtencao(
          Rotulo(QStringLiteral("lblAtencao"), QStringLiteral("Notificação de enquadramento"))),
      lblSubTitulo(Rotulo(
          QStringLiteral("lblSubTitulo"),
          QStringLiteral("Notificação de requisito de enquadramento na modalidade RAZIVIV."))),
      imgSimbolo(Rotulo(QStringLiteral("imgSimbolo"))),
      lblTexto1(Rotulo(QStringLiteral("lblTexto1"),
                       QStringLiteral("Durante o processo de cadastramento, um evento "
                                      "mostrou-se desfavorável ao enquadramento da empresa na "
                                      "modalidade RAZIVIV. Verifique abaixo o motivo:"))),
      lblTexto(Rotulo(QStringLiteral("lblTexto"))), itcSeparador(new QFrame),
      cmdContinuar(new QPushButton(QStringLiteral("&Continuar >>")))
{
    setObjectName(QStringLiteral("frmNotifica"));
    setWindowTitle(QStringLiteral("Notificação de enquadramento"));
    setModal(true);

    shpAtencao->setObjectName(QStringLiteral("shpAtencao"));
    shpAtencao->setFrameShape(QFrame::StyledPanel);
    imgSemaforo->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32));
    imgSimbolo->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32));
    QFont negrito = lblAtencao->font();
    negrito.setBold(true);
    lblAtencao->setFont(negrito);
    itcSeparador->setObjectName(QStringLiteral("itcSeparador"));
    itcSeparador->setFrameShape(QFrame::HLine);
    cmdContinuar->setObjectName(QStringLiteral("cmdContinuar"));

    auto* titulos = new QVBoxLayout;
    titulos->addWidget(lblAtencao);
    titulos->addWidget(lblSubTitulo);
    auto* faixa = new QHBoxLayout(shpAtencao);
    faixa->addWidget(imgSemaforo, 0, Qt::AlignTop);
    faixa->addLayout(titulos, 1);

    auto* motivo = new QHBoxLayout;
    motivo->addWidget(imgSimbolo, 0, Qt::AlignTop);
    auto* textos = new QVBoxLayout;
    textos->addWidget(lblTexto1);
    textos->addWidget(lblTexto);
    motivo->addLayout(textos, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(shpAtencao);
    layout->addLayout(motivo, 1);
    layout->addWidget(itcSeparador);
    layout->addWidget(cmdContinuar, 0, Qt::AlignRight);

    connect(cmdContinuar, &QPushButton::clicked, this, &QDialog::accept);
}

void frmNotifica::aoAtivar()
{
    repaint();
}
