#pragma once

#include <QString>
#include <QtGlobal>

// The cumulative PIS and COFINS of the file's detail lines, in cents. Every detail line (C170,
// C181, C185, C381, C385, A170, D201, D205) carries a part of one contribution: its CST, the
// value of the item, the base and the contribution, the base times the rate rounded to the cent
// once. Block M is the sum of these parts.

// Rates in ten-thousandths of a percent: 0,65 % and 3 %.
inline constexpr qint64 AliquotaPis = 6500;
inline constexpr qint64 AliquotaCofins = 30000;

// The contribution of a base at a rate, rounded half away from zero to the cent.
qint64 ValorNaAliquota(qint64 baseCentavos, qint64 aliquota);

// A rate as the file writes it ("0,65", "3").
double AliquotaPercentual(qint64 aliquota);

// One detail line's part of a contribution. "01" (taxed at the rate) carries the base and its
// value; any other CST ("07" exempt exit, "70" entry without credit) carries neither.
struct ParteContribuicao {
    QString cst;
    qint64 item = 0, base = 0, valor = 0;
};

// The part of an item of that value and base: "01" when the contribution applies.
ParteContribuicao Parte(const QString& cst, qint64 item, qint64 base, qint64 aliquota);

struct SomaContribuicao {
    qint64 base = 0, valor = 0; // CST "01"
    qint64 receitaIsenta = 0;   // CST "07": the items' values
    void soma(const ParteContribuicao& p);
};

struct ApuracaoContribuicoes {
    SomaContribuicao pis, cofins;
};
