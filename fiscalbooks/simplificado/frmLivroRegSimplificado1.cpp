/*
 * Shows and prints one simplified register handed over by its selection window. The first
 * activation starts the base print window, and leDados joins the book with its term data into the
 * model that is printed. Closing the window goes back to the selection window to refresh its list.
 */
#include "frmLivroRegSimplificado1.h"

#include "ModeloRegSimplificado.h"
#include "books/telas/ControlesLivro.h"
#include "core/programa/EstadoPrograma.h"
#include "core/relatorio/DocumentoImpressao.h"
#include "frmLivroRegSimplificado.h"

#include <QPushButton>

frmLivroRegSimplificado1::frmLivroRegSimplificado1(DefinicaoRegSimplificado definicao,
                                                   LivroRegSimplificado livro,
                                                   frmLivroRegSimplificado* selecao)
    : frmImpressao(definicao.nomeImpressao(), definicao.captionImpressao(), nullptr, selecao),
      definicao_(definicao), livro_(std::move(livro)), selecao_(selecao)
{
    // The annual book moves forward or back to its first page.
    if (definicao_.anual) {
        cmdRetornar->hide();
        cmdUltima->hide();
    }
}

void frmLivroRegSimplificado1::aoAtivar()
{
    if (mostrada_)
        return;
    // Set before the base call, so that an activation arriving meanwhile returns at once.
    mostrada_ = true;
    frmImpressao::aoAtivar();
}

bool frmLivroRegSimplificado1::aoDescarregar()
{
    if (selecao_)
        SemFalhaBanco([this] { selecao_->ObtemLista(); });
    return true;
}

void frmLivroRegSimplificado1::leDados()
{
    defineModelo(std::make_shared<ModeloRegSimplificado>(
        definicao_, livro_,
        DadosTermoRegSimplificado(ConexaoBanco, CodEmpresaAtual, definicao_, livro_)));
}

void frmLivroRegSimplificado1::imprime()
{
    if (!modelo() || !ImprimeModelo(*modelo()))
        return;
    if (!definicao_.anual) {
        vaiParaPagina(1);
        return;
    }
    // The window closes first: the selection window is its parent.
    const QPointer<frmLivroRegSimplificado> selecao = selecao_;
    // The local pointer is used after close() because this window's own members may be gone by
    // then; it turns null if the selection window is destroyed.
    close();
    if (selecao)
        selecao->close();
}

void frmLivroRegSimplificado1::paginaMudou()
{
    if (definicao_.anual)
        cmdAvancar->setEnabled(pagina() < totalPaginas());
}
