#include "JanelasDemonstracoes.h"

#include "fichas/FichaDados.h"
#include "interface/RegistroJanelas.h"
#include "janelas/frmACPV.h"
#include "janelas/frmBalancete.h"
#include "janelas/frmBalanco.h"
#include "janelas/frmBalancoPeriodo.h"
#include "janelas/frmResultadoMes.h"
#include "janelas/frmResultados.h"
#include "programa/Programa.h"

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
    for (const LayoutFicha* ficha : {&FichaEmpresa(), &FichaContabilista()})
        RegistraJanela(QString::fromUtf16(ficha->janela),
                       [ficha](QWidget* pai) -> QWidget* { return new frmRelFicha(*ficha, pai); });
    Registra<frmResultados>(u"frmResultados"_s);
}
