#include "frmRelResultado.h"

#include "books/relatorio/DocumentoImpressao.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

frmRelResultado::frmRelResultado(std::shared_ptr<ModeloResultado> modelo, Email email,
                                 Acompanha acompanha, QWidget* parent)
    : frmRelDemonstracao(u"frmRelResultado"_s, TituloImpressao(u"Demonstrativo de Resultados"_s),
                         modelo, std::move(email), parent),
      resultado_(std::move(modelo)), acompanha_(std::move(acompanha))
{
    cmdPrimeira->setEnabled(false);
    cmdUltima->setEnabled(false);
    cmdRetornar->setEnabled(false);
    cmdAvancar->setEnabled(totalPaginas() > 1);
}

void frmRelResultado::paginaMudou()
{
    cmdAvancar->setEnabled(pagina() < totalPaginas());
    cmdRetornar->setEnabled(pagina() > 1);
    const int parte = resultado_->parteDaPagina(pagina());
    if (parte == parte_)
        return;
    parte_ = parte;
    if (acompanha_)
        acompanha_(resultado_->partes()[parte]);
}

void frmRelResultado::imprime()
{
    if (ImprimeModelo(*resultado_))
        close();
}
