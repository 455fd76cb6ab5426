#include "frmRelatoriosISSQN.h"

#include "ModelosISSQN.h"
#include "books/relatorio/DocumentoImpressao.h"

using namespace Qt::StringLiterals;

frmRelatoriosISSQN::frmRelatoriosISSQN(const QString& nome, std::shared_ptr<ModeloImpressao> modelo,
                                       bool soPaginaMostrada, QWidget* parent)
    : frmImpressao(nome, u"Impressão - Relatórios"_s, std::move(modelo), parent),
      soPaginaMostrada_(soPaginaMostrada)
{
}

void frmRelatoriosISSQN::imprime()
{
    if (!modelo())
        return;
    // The model is the window's for its whole life: the print only borrows it.
    const std::shared_ptr<const ModeloImpressao> atual(modelo(), [](const ModeloImpressao*) {});
    const int ate = soPaginaMostrada_ ? pagina() : totalPaginas();
    if (!ImprimeModelo(PaginasDoModelo(atual, pagina(), ate)))
        return;
    if (!soPaginaMostrada_)
        vaiParaPagina(1);
}
