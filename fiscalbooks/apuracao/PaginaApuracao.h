#pragma once

#include "LivroApuracao.h"
#include "books/relatorio/ModeloImpressao.h"
#include "fiscalbooks/layout/LayoutLivro.h"

// The pages of an assessment book: ten lines a landscape sheet, each line's entry cells in the
// upper half and its exit cells in the lower half, and the totals on the page of the last line.
// A book without lines has one page: its frame and header.
class ImpressaoApuracao : public ModeloImpressao {
public:
    static constexpr int LinhasPorPagina = 10;

    ImpressaoApuracao(ApuracaoLivro livro, CabecalhoPagina cabecalho, qint64 primeiraPagina);

    int totalPaginas() const override;
    void desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const override;
    QPageLayout::Orientation orientacao() const override { return QPageLayout::Landscape; }
    QString titulo() const override;

    const ApuracaoLivro& livro() const { return livro_; }
    qint64 primeiraPagina() const { return primeira_; }
    // The sheet number of page p: from the last printed page + 1, 32-bit and wider.
    qint64 folha(int pagina) const { return primeira_ + pagina - 1; }

private:
    ApuracaoLivro livro_;
    CabecalhoPagina cabecalho_;
    qint64 primeira_;
};
