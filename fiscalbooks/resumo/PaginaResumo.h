#pragma once

#include "ResumoApuracao.h"
#include "core/relatorio/ModeloImpressao.h"
#include "fiscalbooks/layout/LayoutLivro.h"

// The one sheet of the summary: its rules, lines 001 to 014 and the complementary information,
// under the book's title. A summary without rows shows no value, typed ones included.
class ImpressaoResumo : public ModeloImpressao {
public:
    ImpressaoResumo(QString titulo, ValoresResumo valores, ResumoCalculado resumo,
                    CabecalhoPagina cabecalho);

    int totalPaginas() const override { return 1; }
    void desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const override;
    QPageLayout::Orientation orientacao() const override { return QPageLayout::Landscape; }
    QString titulo() const override { return QStringLiteral("Resumo da Apuração"); }

    const ResumoCalculado& resumo() const { return resumo_; }

private:
    QString tituloLivro_;
    ValoresResumo valores_;
    ResumoCalculado resumo_;
    CabecalhoPagina cabecalho_;
};
