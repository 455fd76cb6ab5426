/*
 * Ties window names to factories that build the windows: registering creates no window, and each
 * factory, when run, makes a new one under the parent it is given. Names that share a class are
 * registered in a loop, their differences carried in the lambda's captures.
 */
#include "JanelasNotas.h"

#include "RelatoriosCadastro.h"
#include "core/interface/RegistroJanelas.h"
#include "frmCFOP1.h"
#include "frmCompensacao.h"
#include "frmISSDados.h"
#include "frmInscEstadual.h"
#include "frmLanNF.h"
#include "frmMenuLF.h"
#include "frmRelLancamentoNfe.h"

using namespace Qt::StringLiterals;

void RegistraJanelasNotas()
{
    // The name is captured by copy, since the loop's list is gone by the time a stored factory
    // runs.
    for (const QString& nome : {u"frmLanNF"_s, u"frmLanNFAtualiza"_s})
        RegistraJanela(nome, [nome](QWidget* pai) -> QWidget* {
            // ProgramaAtual is asked when the window is built, not at registration, so the variant
            // follows the program current at that moment.
            return new frmLanNF(VarianteDe(nome, ProgramaAtual()), pai);
        });
    RegistraJanela(u"frmCFOP1"_s, [](QWidget* pai) -> QWidget* { return new frmCFOP1(pai); });
    RegistraJanela(u"frmCompensacao"_s,
                   [](QWidget* pai) -> QWidget* { return new frmCompensacao(pai); });
    RegistraJanela(u"frmISSDados"_s, [](QWidget* pai) -> QWidget* { return new frmISSDados(pai); });
    RegistraJanela(u"frmInscEstadual"_s,
                   [](QWidget* pai) -> QWidget* { return new frmInscEstadual(pai); });
    RegistraJanela(u"frmMenuLF"_s, [](QWidget* pai) -> QWidget* { return new frmMenuLF(pai); });
    RegistraRelatoriosCadastro();
    // The check page of an imported note: two names, the date each prints.
    for (const auto& pagina : {std::pair{u"frmRelLancamentoNfe"_s, DataConferida::Saida},
                               std::pair{u"frmRelLancamentoNfeSaida"_s, DataConferida::Entrada}})
        RegistraJanela(pagina.first, [pagina](QWidget* pai) -> QWidget* {
            return new frmRelLancamentoNfe(pagina.first, pagina.second, pai);
        });
}
