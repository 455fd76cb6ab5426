/*
 * Follows the sheet shown with a part number and reports a change of part to the statement screen
 * through a callback.
 */
#include "frmRelResultado.h"

#include "core/relatorio/DocumentoImpressao.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

frmRelResultado::frmRelResultado(std::shared_ptr<ModeloResultado> modelo,
                                 std::shared_ptr<ModeloResultado> impresso, Email email,
                                 Acompanha acompanha, QWidget* parent)
    : frmRelDemonstracao(u"frmRelResultado"_s, TituloImpressao(u"Demonstrativo de Resultados"_s),
                         modelo, std::move(email), parent),
      resultado_(std::move(modelo)), impresso_(std::move(impresso)),
      acompanha_(std::move(acompanha))
{
    // Called here because a virtual call made while the base is being built does not reach this
    // class's override.
    paginaMudou();
}

void frmRelResultado::paginaMudou()
{
    // "Primeira" goes with "Retornar", "Última" with "Avançar".
    for (QPushButton* b : {cmdAvancar, cmdUltima})
        b->setEnabled(pagina() < totalPaginas());
    for (QPushButton* b : {cmdRetornar, cmdPrimeira})
        b->setEnabled(pagina() > 1);
    // parte_ starts at 0, so opening on the first part reports nothing; turning sheets within one
    // part reports nothing either.
    const int parte = resultado_->parteDaPagina(pagina());
    if (parte == parte_)
        return;
    parte_ = parte;
    if (acompanha_)
        acompanha_(resultado_->partes()[parte]);
}

void frmRelResultado::imprime()
{
    // When ImprimeModelo returns false the window stays open and the screen keeps its year.
    if (!ImprimeModelo(*impresso_))
        return;
    if (acompanha_ && impresso_->partes().size() > 1)
        acompanha_(impresso_->partes().last());
    close();
}
