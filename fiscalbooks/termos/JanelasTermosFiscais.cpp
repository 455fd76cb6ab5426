/*
 * Gives each term window a name and a factory, so that other code can open it by that name without
 * knowing its class.
 */
#include "JanelasTermosFiscais.h"

#include "TermoFiscal.h"
#include "core/interface/RegistroJanelas.h"
#include "fiscalbooks/antigo/frmRelatoriosOLD.h"
#include "frmAberturaEncerramento.h"
#include "frmImpAberturaEncerramento.h"

#include <QSet>

using namespace Qt::StringLiterals;

void RegistraJanelasTermosFiscais()
{
    RegistraJanela(u"frmAberturaEncerramento"_s,
                   [](QWidget* pai) -> QWidget* { return new frmAberturaEncerramento(pai); });
    RegistraJanela(u"frmRelatoriosOLD"_s,
                   [](QWidget* pai) -> QWidget* { return new frmRelatoriosOLD(pai); });
    QSet<QString> nomes;
    for (const VarianteTermoFiscal& v : VariantesTermoFiscal()) {
        const QString nome = QString::fromUtf16(v.janela);
        // P1, P1A, P2 and P2A share one printer name, so the table's eight rows register five
        // windows.
        if (nomes.contains(nome))
            continue;
        nomes.insert(nome);
        RegistraJanela(nome, [nome](QWidget* pai) -> QWidget* {
            return new frmImpAberturaEncerramento(nome, pai);
        });
    }
}
