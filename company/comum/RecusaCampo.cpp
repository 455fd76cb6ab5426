#include "RecusaCampo.h"

#include <QWidget>

bool RecusaCampo(const QString& texto, IconeMensagem icone, QWidget* foco)
{
    Mensagem(texto, BotoesMensagem::Ok, icone, QStringLiteral("Aviso"));
    if (foco)
        foco->setFocus();
    return false;
}

bool RecusaCampo(const QString& texto, QWidget* foco)
{
    return RecusaCampo(texto, IconeMensagem::Exclamacao, foco);
}
