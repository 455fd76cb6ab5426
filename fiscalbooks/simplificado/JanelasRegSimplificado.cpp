#include "JanelasRegSimplificado.h"

#include "core/interface/RegistroJanelas.h"
#include "frmLivroRegSimplificado.h"
#include "frmLivroRegSimplificado1.h"

void RegistraJanelasRegSimplificado()
{
    for (const bool saidas : {false, true})
        for (const bool anual : {false, true}) {
            DefinicaoRegSimplificado d;
            d.direcao = saidas ? DirecaoRegistro::Saidas : DirecaoRegistro::Entradas;
            d.anual = anual;
            // The program decides, when the window is made, whether the register is kept per
            // establishment.
            RegistraJanela(d.nomeJanela(), [nome = d.nomeJanela()](QWidget* pai) -> QWidget* {
                return new frmLivroRegSimplificado(DefinicaoDaJanela(nome), pai);
            });
            // A print window shows the book its selection window (the parent) handed over.
            RegistraJanela(d.nomeImpressao(), [](QWidget* pai) -> QWidget* {
                auto* selecao = qobject_cast<frmLivroRegSimplificado*>(pai);
                if (!selecao)
                    return nullptr;
                return new frmLivroRegSimplificado1(selecao->definicao(), selecao->livroImpresso(),
                                                    selecao);
            });
        }
}
