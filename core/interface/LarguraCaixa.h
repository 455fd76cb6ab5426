#pragma once

#include <QLineEdit>
#include <QString>

// A box wide enough for the text it is made to show whole, with the frame and margins.
inline void LarguraPara(QLineEdit* caixa, const QString& amostra)
{
    caixa->setMinimumWidth(caixa->fontMetrics().horizontalAdvance(amostra) + 16);
}
