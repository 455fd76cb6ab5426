/*
 * Shows the about window, a frameless dialog with the logo, the version and a link to the maker's
 * site. The constructor builds and connects everything but leaves a provisional version text,
 * which aoAtivar replaces when the window becomes active. Mouse presses and moves on the window go
 * to arrasto_, since there is no title bar to drag it by.
 */
#include "frmSobre.h"

#include "ImagensLancador.h"

#include "Tela.h"
#include "frmFerramentaSeguranca.h"

#include "core/config/EnderecosWeb.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/ControlesNomeados.h"
#include "core/programa/AbreEndereco.h"
#include "core/programa/VersaoPrograma.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace launcher {

frmSobre::frmSobre(QWidget* parent)
    : FormularioDialogo(parent), imgLogo(new ImagemClicavel(QStringLiteral("imgLogo"), {})),
      lblInfo1(Rotulo(QStringLiteral("lblInfo1"), QStringLiteral("Varnel - Sistema Integrado"))),
      lblVersao(Rotulo(QStringLiteral("lblVersao"), QStringLiteral("Versão 0.0.0"))),
      lblInfo2(Rotulo(QStringLiteral("lblInfo2"), QStringLiteral("Website:"))),
      lblInfo3(new ImagemClicavel(QStringLiteral("lblInfo3"), EnderecoSiteFabricante())),
      cmdFechar(Nomeado(new QPushButton(QStringLiteral("Fechar")), QStringLiteral("cmdFechar")))
{
    setObjectName(QStringLiteral("frmSobre"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    imgLogo->setPixmap(ImagemLancador(QStringLiteral("imgQuillon"), QSize(96, 96)));
    QFont titulo = lblInfo1->font();
    titulo.setBold(true);
    titulo.setPointSize(titulo.pointSize() + 4);
    lblInfo1->setFont(titulo);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(imgLogo, 0, Qt::AlignHCenter);
    layout->addWidget(lblInfo1, 0, Qt::AlignHCenter);
    layout->addWidget(lblVersao, 0, Qt::AlignHCenter);
    layout->addWidget(lblInfo2, 0, Qt::AlignHCenter);
    layout->addWidget(lblInfo3, 0, Qt::AlignHCenter);
    layout->addStretch();
    layout->addWidget(cmdFechar, 0, Qt::AlignRight);
    // In a style sheet selector "--" stands for the "::" of a C++ name, so this matches
    // launcher::frmSobre and leaves the child controls without the rule.
    setStyleSheet(QStringLiteral("launcher--frmSobre { background: white; }"));
    resize(593, 415);

    // The tool lives on the stack of this lambda: exec() holds it open, and it is destroyed when
    // the dialog ends.
    connect(imgLogo, &ImagemClicavel::duploClique, this,
            [this] { frmFerramentaSeguranca(this).exec(); });
    connect(lblInfo3, &ImagemClicavel::clicado, this,
            [] { AbreEndereco(EnderecoSiteFabricante()); });
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::accept);
    // Comes after resize, because the centred position depends on the final size.
    CentralizaNaTela(this);
}

void frmSobre::aoAtivar()
{
    // Centred on the screen each time it becomes active.
    ColocaJaMostrada(this);
    lblVersao->setText(TextoVersao());
}

void frmSobre::mousePressEvent(QMouseEvent* e)
{
    // The press has to reach arrasto_ before the moves do, so both handlers pass their events to
    // the same object.
    arrasto_.pressiona(this, e);
}

void frmSobre::mouseMoveEvent(QMouseEvent* e)
{
    arrasto_.move(this, e);
}

} // namespace launcher
