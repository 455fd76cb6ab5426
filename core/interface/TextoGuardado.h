#pragma once

#include <QLineEdit>
#include <QString>

#include <algorithm>

// Shows a stored text whole in a box that takes its column's width: a text stored longer than
// the width (before the box had one) is shown and kept whole, never cut by the box, and the
// save then refuses it naming the field until the user shortens it.
inline void PoeTextoGuardado(QLineEdit* caixa, const QString& texto, qsizetype largura)
{
    caixa->setMaxLength(int(std::max(largura, texto.size())));
    caixa->setText(texto);
}
