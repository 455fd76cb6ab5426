/*
 * Arranges the controls shared by the text-dump windows on a grid of three columns, and gives the
 * folder they propose. The caller creates the controls; cmdAcao gets neither an object name nor a
 * click handler here, so both are left to it.
 */
#include "JanelaArquivoBackup.h"

#include "core/config/ArquivosDoUsuario.h"
#include "core/config/Pastas.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void MontaJanelaArquivoBackup(QWidget* janela, const ControlesArquivoBackup& c)
{
    janela->setWindowTitle(QStringLiteral("Backup"));
    c.lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    c.lblCaminho->setObjectName(QStringLiteral("lblCaminho"));
    c.txtCaminho->setObjectName(QStringLiteral("txtCaminho"));
    c.cmdExibir->setObjectName(QStringLiteral("cmdExibir"));
    c.cmdFechar->setObjectName(QStringLiteral("cmdFechar"));
    QFont titulo = c.lblTitulo->font();
    titulo.setBold(true);
    titulo.setPointSizeF(titulo.pointSizeF() * 1.3);
    c.lblTitulo->setFont(titulo);

    auto* layout = new QGridLayout(janela);
    // Counts the grid's rows as they are filled, so the path label falls on row 1 without a
    // subtitle and on row 2 with one.
    int linha = 0;
    layout->addWidget(c.lblTitulo, linha++, 0, 1, 3);
    if (c.lblSubtitulo) {
        c.lblSubtitulo->setObjectName(QStringLiteral("lblSubtitulo"));
        layout->addWidget(c.lblSubtitulo, linha++, 0, 1, 3);
    }
    layout->addWidget(c.lblCaminho, linha++, 0, 1, 3);
    // The row advances only after cmdExibir, which stands beside the path box.
    layout->addWidget(c.txtCaminho, linha, 0, 1, 2);
    layout->addWidget(c.cmdExibir, linha++, 2);
    layout->addWidget(c.cmdAcao, linha, 1);
    layout->addWidget(c.cmdFechar, linha, 2);
    // Column 0 takes the spare width, which keeps the buttons at the right.
    layout->setColumnStretch(0, 1);
    janela->setMinimumWidth(450);
    QObject::connect(c.cmdFechar, &QPushButton::clicked, janela, &QWidget::close);
}

QString PastaBackupTexto()
{
    const QString pasta = CaminhoDados(QStringLiteral("Backup"));
    CriaPastaDoUsuario(pasta);
    return pasta;
}
