#pragma once

#include "LivroApuracao.h"
#include "core/relatorio/ModeloImpressao.h"
#include "fiscalbooks/layout/LayoutLivro.h"

#include <vector>

// The pages of an assessment book: landscape sheets of ten entry lines in the upper half and ten
// exit lines in the lower half, each half by CFOP, and the lines of totals, labels and amounts,
// on the last sheet only. A book without lines has one page: its frame and header.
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
    std::vector<qsizetype> entradas_, saidas_; // the lines of each half, in the order printed
    CabecalhoPagina cabecalho_;
    qint64 primeira_;
};
