#pragma once

#include "LivroCaixa.h"
#include "books/termos/TermosLivro.h"
#include "core/relatorio/ModeloImpressao.h"
#include "core/relatorio/PlanoPaginas.h"

// The numbered cash book as printed: the opening term, the rows 55 to a portrait page (35 to a
// landscape one) with each page's totals, and the closing term.
class ModeloLivroCaixa : public ModeloImpressao {
public:
    // The terms' sheet count is set from the page plan.
    ModeloLivroCaixa(LivroCaixa livro, QString periodo, DadosTermo termo, QString empresaPrevia,
                     bool paisagem);

    int totalPaginas() const override { return plano_.total(); }
    void desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const override;
    QPageLayout::Orientation orientacao() const override;
    QString titulo() const override { return QStringLiteral("Livro Caixa"); }

    const LivroCaixa& livro() const { return livro_; }
    const QString& periodo() const { return periodo_; }
    const DadosTermo& termo() const { return termo_; }

private:
    void box(CanvasRelatorio& c, const QString& empresa, int pagina) const;
    void emitir(CanvasRelatorio& c, int pagina) const;

    LivroCaixa livro_;
    QString periodo_;
    DadosTermo termo_;
    QString empresaPrevia_;
    bool paisagem_;
    PlanoPaginas plano_;
};
