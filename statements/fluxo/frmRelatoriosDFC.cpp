#include "frmRelatoriosDFC.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

frmRelatoriosDFC::frmRelatoriosDFC(std::shared_ptr<ModeloImpressao> modelo, QWidget* parent)
    : frmImpressao(u"frmRelatoriosDFC"_s, u"Impressão - Relatórios DFC"_s, std::move(modelo),
                   parent)
{
    cmdPrimeira->hide();
    cmdUltima->hide();
}

void frmRelatoriosDFC::mostra(std::shared_ptr<ModeloImpressao> modelo)
{
    defineModelo(std::move(modelo));
    vaiParaPagina(1);
}
