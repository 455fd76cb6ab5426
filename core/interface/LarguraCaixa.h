#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QString>

// A box wide enough for the text it is made to show whole, with the frame and margins.
inline void LarguraPara(QLineEdit* caixa, const QString& amostra)
{
    caixa->setMinimumWidth(caixa->fontMetrics().horizontalAdvance(amostra) + 16);
}

// A list filled from the company's rows (names, histories) takes the width its window gives it,
// never the width of its longest row: a long supplier's name must not push the window past
// the screen. Its drop-down still shows the rows whole.
inline void LarguraDaJanela(QComboBox* lista, int caracteres = 12)
{
    lista->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    lista->setMinimumContentsLength(caracteres);
}
