#include "frmTelaTestes.h"

#include "core/interface/Mensagens.h"
#include "core/interface/TeclasControle.h"
#include "core/programa/Programa.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmTelaTestes::frmTelaTestes(QWidget* parent)
    : Formulario(parent), Command1(new QPushButton(QStringLiteral("Teste"))),
      Command2(new QPushButton(QStringLiteral("Command2"))), Text2(new QLineEdit)
{
    setObjectName(QStringLiteral("frmTelaTestes"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Text2->setObjectName(QStringLiteral("Text2"));
    Teclas(Text2).aoSair([this] {
        if (Text2->text() == Text2->text().toLower())
            Text2->setText(QStringLiteral("Deu certo"));
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Command1);
    layout->addWidget(Command2);
    layout->addWidget(Text2);

    connect(Command1, &QPushButton::clicked, this, [this] { teste(3); });
}

void frmTelaTestes::teste(int profundidade)
{
    const QString titulo = NomePrograma(ProgramaAtual());
    Mensagem(QStringLiteral("aviso"), BotoesMensagem::Ok, IconeMensagem::Nenhum, titulo);
    if (profundidade > 0)
        teste(profundidade - 1);
    Mensagem(QStringLiteral("aviso"), BotoesMensagem::Ok, IconeMensagem::Nenhum, titulo);
}
