#pragma once

#include "PaginaDiario.h"
#include "books/termos/TermosLivro.h"
#include "core/relatorio/ModeloImpressao.h"
#include "statements/modelos/Demonstrativo.h"

#include <QDate>
#include <QVector>

// The periodic journal as printed: the opening term, the entries 55 to a portrait page (36 to a
// landscape one), each page with its own total, and the closing term. The journal pages of the
// preview name the company as the program shows it, those of the paper as the company's row.
class ModeloDiarioPeriodico : public ModeloImpressao {
public:
    // The terms' sheet count is set from the plan.
    ModeloDiarioPeriodico(LinhasLivro linhas, QString periodo, DadosTermo termo,
                          QString empresaPrevia, bool paisagem);

    // An income statement drawn on the page before the closing term, in place of the journal
    // rows that page would hold. Nothing in the programs gives the periodic journal one.
    void defineResultado(QVector<LinhaDemonstrativo> linhas, const QDate& data);

    int totalPaginas() const override { return plano_.total(); }
    void desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const override;
    QPageLayout::Orientation orientacao() const override;
    QString titulo() const override { return QStringLiteral("Livro Diário"); }

    const LinhasLivro& linhas() const { return linhas_; }
    const DadosTermo& termo() const { return termo_; }

private:
    FormatoDiario formato() const;

    LinhasLivro linhas_;
    QString periodo_;
    DadosTermo termo_;
    QString empresaPrevia_;
    bool paisagem_;
    PlanoPaginas plano_;
    QVector<LinhaDemonstrativo> resultado_;
    QDate dataResultado_;
};
