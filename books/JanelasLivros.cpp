/*
 * Pairs each window's name with a factory that creates it on the parent it is given, so nothing is
 * built until that factory is called; the list windows come through RegistraJanelasListas.
 */
#include "JanelasLivros.h"

#include "books/caixa/frmLivroCaixa.h"
#include "books/listas/JanelasListas.h"
#include "books/razao/frmRazao.h"
#include "books/razao/frmRazaoConta.h"
#include "core/interface/RegistroJanelas.h"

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
