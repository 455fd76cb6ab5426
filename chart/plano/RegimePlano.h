#pragma once

#include "core/programa/Programa.h"

#include <QString>
#include <QVariantList>

// Which rows of planoLPSS a program shows: Tervano keeps its chart through the flags SS, SSSERV
// and SSSF, Brevant and Orlumo through LP, LPSERV and LPSF; a company's chart variant (ordinary,
// services, non-profit) picks the flag. The presumed-profit programs also show the company
// names of groups and mark accounts by their referential links.

struct RegimePlano {
    QString ordinario; // "SS" / "LP"
    QString servicos;  // "SSSERV" / "LPSERV"
    QString semFins;   // "SSSF" / "LPSF"
    bool presumido = false;
};

RegimePlano RegimeDoPrograma(Programa programa);
// The running program's.
RegimePlano RegimeAtual();

// The chart variant of a company.
struct VariantePlano {
    bool servicos = false;
    bool semFins = false;
};

// From the activity type: "SE" the services chart, "SF" and "PF" the non-profit chart.
VariantePlano VarianteDaAtividade(const QString& tipoatividade);
// The selected company's (PlanoServicos, PlanoSemFins).
VariantePlano VarianteAtual();

// The chart filter, with no WHERE or AND before it: the services flag when the variant is
// services, the non-profit flag when it is non-profit (both, joined by AND, when both are set),
// else the ordinary flag. Column names take the prefix ("p.").
QString MontaFiltroPlano(const RegimePlano& regime, VariantePlano variante,
                         const QString& prefixo = {});

// The rows a company sees: the filter and "(codempresa = ? OR codempresa = 0)", with the
// company as the value of its "?".
struct CondicaoPlano {
    QString sql;
    QVariantList valores;
};
CondicaoPlano CondicaoPlanoEmpresa(const RegimePlano& regime, VariantePlano variante, int empresa,
                                   const QString& prefixo = {});

// The visibility flags a new row of the company carries: the regime's ordinary flag only for the
// ordinary chart, its services and non-profit flags by the variant; the other regime's flags false.
// An account the presumed-profit programs bring from another company's chart (importada) carries
// the ordinary flag whatever the variant.
struct MarcasNovaConta {
    QStringList colunas;
    QVariantList valores;
};
MarcasNovaConta MarcasNovaLinha(const RegimePlano& regime, VariantePlano variante,
                                bool importada = false);
