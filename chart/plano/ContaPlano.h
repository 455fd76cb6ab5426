#pragma once

#include <QString>
#include <array>
#include <optional>

// The account code: the five level numbers of a chart row joined by ".", zeros included
// ("1.1.0.0.0" is a level-2 group, "3.2.1.10.4" an account). Everywhere the chart is shown a row
// reads as its code, " - " and its name.

using NiveisConta = std::array<int, 5>;

QString CodigoConta(const NiveisConta& n);

// The five numbers of an account code; empty unless it is five whole numbers joined by ".".
std::optional<NiveisConta> NiveisDoCodigo(const QString& codigo);

// 5 for an account (N5 not 0), else 4, 3, 2 by the last level that is not 0, else 1.
int NivelConta(const NiveisConta& n);

// An account (level 5) takes entries; every other row is a group.
inline bool EhConta(const NiveisConta& n)
{
    return n[4] != 0;
}

// "1.1.1.1.1 - CAIXA GERAL".
QString RotuloConta(const NiveisConta& n, const QString& descricao);

// A label split at its first " - " into the account code and the name (which may itself hold
// " - "); a label without " - " is all code.
struct PartesRotulo {
    QString codigo;
    QString nome;
};
PartesRotulo SeparaRotulo(const QString& rotulo);
