#pragma once

#include "core/programa/Programa.h"
#include "programs/principal/MenusPrograma.h"

#include <QString>

// Whether the program's menu or buttons open the window modally, as a window of its own.
inline bool ModalPeloMenu(const QString& nome, Programa programa)
{
    for (const ItemMenu& item : ItensMenu())
        if (Pertence(item.em, programa) && item.comando.acao == Acao::Janela &&
            item.comando.janela == nome)
            return item.comando.modal;
    return false;
}
