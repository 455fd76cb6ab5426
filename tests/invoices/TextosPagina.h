#pragma once

#include "core/relatorio/ModeloImpressao.h"

#include <QStringList>

// The texts of a page's drawing, "x,y text" each, in the order drawn.
inline QStringList TextosPagina(const DesenhoPagina& d)
{
    QStringList t;
    for (const ItemDesenho& i : d)
        if (i.tipo == ItemDesenho::Tipo::Texto)
            t << QStringLiteral("%1,%2 %3").arg(i.x).arg(i.y).arg(i.texto);
    return t;
}
