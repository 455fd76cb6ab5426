#pragma once

#include "ControlesNomeados.h"

#include <QPushButton>
#include <QString>

// The button that shows a window's book or writes its file ("Exibir", "Gerar", "Gerar SPED"):
// Alt and its first letter press it (TeclasDeAcessoDosFormularios: in the form, over the main
// window's menu of that letter), the letter underlined and the caption read as it stands.
inline QPushButton* BotaoDaGeracao(const QString& nome, const QString& texto)
{
    return Nomeado(new QPushButton(u'&' + texto), nome);
}
