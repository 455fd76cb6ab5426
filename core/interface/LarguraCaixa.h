#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QString>

#include <algorithm>

// A box wide enough for the text it is made to show whole, with the frame and margins.
inline void LarguraPara(QLineEdit* caixa, const QString& amostra)
{
    caixa->setMinimumWidth(caixa->fontMetrics().horizontalAdvance(amostra) + 16);
}

// A list filled from the company's rows (names, histories) takes the width its window gives it,
// never the width of its longest row: a long supplier's name must not push the window past
// the screen. Its drop-down opens as wide as its longest row.
inline void LarguraDaJanela(QComboBox* lista, int caracteres = 12)
{
    lista->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    lista->setMinimumContentsLength(caracteres);
    const auto ajusta = [lista] {
        const QFontMetrics medida(lista->view()->font());
        int largura = 0;
        for (int i = 0; i < lista->count(); ++i)
            largura = std::max(largura, medida.horizontalAdvance(lista->itemText(i)));
        lista->view()->setMinimumWidth(largura + 2 * medida.averageCharWidth() + 20);
    };
    QObject::connect(lista->model(), &QAbstractItemModel::rowsInserted, lista, ajusta);
    QObject::connect(lista->model(), &QAbstractItemModel::modelReset, lista, ajusta);
}
