#include "JanelasResumo.h"

#include "core/interface/RegistroJanelas.h"
#include "frmRelParamResumo01.h"
#include "frmRelatoriosResumo.h"

using namespace Qt::StringLiterals;

void RegistraJanelasResumo()
{
    RegistraJanela(u"frmRelParamResumo01"_s,
                   [](QWidget* pai) -> QWidget* { return new frmRelParamResumo01(pai); });
    for (const QString& modelo : {u"P8"_s, u"P9"_s}) {
        const QString nome = u"frmRelatoriosResumo"_s + modelo;
        RegistraJanela(nome, [nome, modelo](QWidget* pai) -> QWidget* {
            return new frmRelatoriosResumo(nome, modelo, pai);
        });
    }
}
