#pragma once

#include "statements/nucleo/ProgramaDemonstracoes.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>

// The chart pages of the numbered journal: the root "Contas" and every chart row the company
// sees (the standard rows and its own, of its chart variant), in the order of their levels, so
// each group is followed by its members. A row is indented by its own level; a row whose group
// is missing still prints in that order, after its nearest ancestor.
struct NoPlanoDiario {
    int nivel = 0; // 0 for the root
    QString texto; // "1.1.2.0.0 - DESCRIÇÃO"
};

constexpr int LinhasPlanoPorPagina = 55;

QVector<NoPlanoDiario> LePlanoDiario(QSqlDatabase db, int empresa,
                                     const ProgramaDemonstracoes& programa, TipoPlano variante);

// The level of a row by its level numbers: 5 for an account, 1 to 4 for a group.
int NivelConta(const QList<int>& niveis);
