#pragma once

#include "core/interface/RegistroJanelas.h"
#include "fiscalbooks/resumo/frmRelParamResumo01.h"
#include "fiscalbooks/resumo/frmRelParamResumo02.h"
#include "fiscalbooks/resumo/frmRelParamResumosP9.h"

#include <QString>

// The summary's third page as its two first pages open it; the first page goes when it does.
inline QWidget* TerceiraPaginaDoResumo()
{
    auto* debito =
        dynamic_cast<frmRelParamResumo01*>(CriaJanela(QStringLiteral("frmRelParamResumo01")));
    if (!debito)
        return nullptr;
    auto* credito = new frmRelParamResumo02(debito);
    auto* janela = new frmRelParamResumosP9(credito);
    QObject::connect(janela, &QObject::destroyed, debito, &QObject::deleteLater);
    return janela;
}
