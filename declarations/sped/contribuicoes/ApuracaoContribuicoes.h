#pragma once

#include "taxes/presumido/AliquotasContribuicoes.h"

#include <QMap>
#include <QString>
#include <QtGlobal>

// The cumulative PIS and COFINS of the file's detail lines, in cents. Every detail line (C170,
// C181, C185, C381, C385, A170, D201, D205) carries a part of one contribution: its CST, the
// value of the item, the base and the contribution, its own base times the rate rounded to the
// cent. Block M's base is the sum of the lines' bases and its contribution that base times the
// rate rounded once, so the lines' contributions add to it within their roundings.

// A rate as the file writes it ("0,65", "3").
double AliquotaPercentual(qint64 aliquota);

// One detail line's part of a contribution. "01" (taxed at the rate) carries the base and its
// value; any other CST (an exit without contribution, "70" an entry without credit) carries
// neither.
struct ParteContribuicao {
    QString cst;
    qint64 item = 0, base = 0, valor = 0;
};

// The CSTs of exits whose revenue block M declares as having no contribution (M400/M800): single
// phase, substitution, zero rate, exempt, outside the contribution, suspended.
bool CstSemContribuicao(const QString& cst);

// The sums of one contribution over the file's detail lines, in the order the lines are written.
struct SomaContribuicao {
    explicit SomaContribuicao(qint64 aliquotaDaContribuicao = 0) : aliquota(aliquotaDaContribuicao)
    {
    }
    qint64 aliquota;
    qint64 base = 0, valor = 0, linhas = 0; // CST "01": the sums and the count of the lines
    QMap<QString, qint64> semContribuicao;  // the items' values by CST without contribution

    // The part of a new line of that value and taxed base, its contribution the base times the
    // rate rounded alone: a line declares the same in every file that holds it.
    ParteContribuicao parte(const QString& cst, qint64 item, qint64 baseTributada);
    // A line as it was written (the file's check adds the lines it reads).
    void soma(const ParteContribuicao& p);
};

struct ApuracaoContribuicoes {
    SomaContribuicao pis{AliquotaPis}, cofins{AliquotaCofins};
};
