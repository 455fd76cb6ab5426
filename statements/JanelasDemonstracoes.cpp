/*
 * Hands the window registry a factory for each statement window, keyed by the name the window is
 * opened under. Plain windows go through one template whose factory builds the class with its
 * parent alone; the two record sheets share one class and differ only in the layout they are
 * given.
 */
#include "JanelasDemonstracoes.h"

#include "core/interface/RegistroJanelas.h"
#include "core/programa/Programa.h"
#include "statements/fichas/FichaDados.h"
#include "statements/janelas/frmACPV.h"
#include "statements/janelas/frmBalancete.h"
#include "statements/janelas/frmBalanco.h"
#include "statements/janelas/frmBalancoPeriodo.h"
#include "statements/janelas/frmResultadoMes.h"
#include "statements/janelas/frmResultados.h"

using namespace Qt::StringLiterals;

namespace {

// Windows of the three programs, which take the running program's record.
template <class Janela> void Registra(const QString& nome)
{
    RegistraJanela(nome, [](QWidget* pai) -> QWidget* { return new Janela(pai); });
}

} // namespace

void RegistraJanelasDemonstracoes()
{
    Registra<frmACPV>(u"frmACPV"_s);
    Registra<frmBalancete>(u"frmBalancete"_s);
    Registra<frmBalanco>(u"frmBalanco"_s);
    Registra<frmBalancoPeriodo>(u"frmBalancoPeriodo"_s);
    Registra<frmResultadoMes>(u"frmResultadoMes"_s);
    // Each factory keeps only the pointer to its layout and reads it again when a window is built,
    // so both layouts must outlive the registration.
    for (const LayoutFicha* ficha : {&FichaEmpresa(), &FichaContabilista()})
        RegistraJanela(QString::fromUtf16(ficha->janela),
                       [ficha](QWidget* pai) -> QWidget* { return new frmRelFicha(*ficha, pai); });
    Registra<frmResultados>(u"frmResultados"_s);
}
