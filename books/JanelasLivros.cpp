#include "JanelasLivros.h"

#include "caixa/frmLivroCaixa.h"
#include "interface/RegistroJanelas.h"
#include "listas/JanelasListas.h"
#include "razao/frmRazao.h"
#include "razao/frmRazaoConta.h"

namespace {

template <class Janela> void Registra(const QString& nome)
{
    RegistraJanela(nome, [](QWidget* pai) -> QWidget* { return new Janela(pai); });
}

} // namespace

void RegistraJanelasLivros()
{
    Registra<frmLivroCaixa>(QStringLiteral("frmLivroCaixa"));
    Registra<frmRazao>(QStringLiteral("frmRazao"));
    Registra<frmRazaoConta>(QStringLiteral("frmRazaoConta"));
    RegistraJanelasListas();
}
