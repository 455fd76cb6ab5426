#include "janelas/JanelasNotas.h"

#include "interface/RegistroJanelas.h"
#include "janelas/frmISSDados.h"
#include "janelas/frmLanNF.h"

using namespace Qt::StringLiterals;

void RegistraJanelasNotas()
{
    for (const QString& nome : {u"frmLanNF"_s, u"frmLanNFAtualiza"_s})
        RegistraJanela(
            nome, [nome](QWidget* pai) -> QWidget* { return new frmLanNF(VarianteDe(nome), pai); });
    RegistraJanela(u"frmISSDados"_s, [](QWidget* pai) -> QWidget* { return new frmISSDados(pai); });
}
