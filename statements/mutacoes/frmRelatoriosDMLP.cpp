/*
 * Passes the print model to the shared preview window and hides the four page buttons that the
 * window inherits.
 */
#include "frmRelatoriosDMLP.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

frmRelatoriosDMLP::frmRelatoriosDMLP(std::shared_ptr<ModeloImpressao> modelo, QWidget* parent)
    : frmImpressao(u"frmRelatoriosDMLP"_s, u"Impressão - Relatórios DMPL"_s, std::move(modelo),
                   parent)
{
    for (QPushButton* b : {cmdPrimeira, cmdRetornar, cmdAvancar, cmdUltima})
        b->hide();
}
