#pragma once

#include "ImpressaoBalanco.h"

class CanvasRelatorio;

// The two signature columns of a statement's first page, in the current font: a line of 37
// underscores at y, then from yNome the name, the CPF line and the caption. The
// representative's caption is the fixed text when given, else the form of address in
// parentheses; the accountant's is "(Contador)".
struct LugarAssinaturas {
    double xRepresentante;
    double xContador;
    double yLinha;
    double yNome;
};
void ImprimeAssinaturas(CanvasRelatorio& c, const AssinaturasBalanco& a, const LugarAssinaturas& l,
                        const QString& legendaRepresentante = {});
