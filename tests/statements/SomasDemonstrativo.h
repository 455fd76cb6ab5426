#pragma once

#include "statements/modelos/Demonstrativo.h"

#include <QStringList>
#include <gtest/gtest.h>

// Checks that an income statement's lines add to its totals: the revenue lines to "RECEITAS"
// (when it carries an amount), the gross line to the revenue plus the cost, and the net line to
// the gross line plus every line with an amount between them.
inline void ConfereSomasDemonstrativo(const QVector<LinhaDemonstrativo>& linhas)
{
    const auto indice = [&](const QStringList& legendas) {
        for (int i = 0; i < linhas.size(); ++i)
            if (legendas.contains(linhas[i].legenda.trimmed()))
                return i;
        return -1;
    };
    const int custos = indice({QStringLiteral("CUSTOS")});
    const int bruto =
        indice({QStringLiteral("LUCRO BRUTO"), QStringLiteral("SUPERÁVIT/DÉFICIT BRUTO")});
    const int liquido =
        indice({QStringLiteral("LUCRO LÍQUIDO"), QStringLiteral("PREJUÍZO LÍQUIDO"),
                QStringLiteral("SUPERÁVIT LÍQUIDO"), QStringLiteral("DÉFICIT LÍQUIDO")});
    ASSERT_GT(custos, 0);
    ASSERT_GT(bruto, custos + 1);
    ASSERT_GT(liquido, bruto);
    qint64 receitas = 0;
    for (int i = 1; i < custos; ++i)
        receitas += linhas[i].valor.value_or(0);
    if (linhas[0].valor) {
        EXPECT_EQ(*linhas[0].valor, receitas) << "the revenue lines add to RECEITAS";
    }
    const qint64 custo = linhas[custos + 1].valor.value_or(0);
    EXPECT_EQ(linhas[bruto].valor.value_or(0), receitas + custo)
        << "the gross line is the revenue and the cost";
    qint64 liquidoSomado = linhas[bruto].valor.value_or(0);
    for (int i = bruto + 1; i < liquido; ++i)
        liquidoSomado += linhas[i].valor.value_or(0);
    EXPECT_EQ(linhas[liquido].valor.value_or(0), liquidoSomado)
        << "the lines under the gross line add to the net line";
}
