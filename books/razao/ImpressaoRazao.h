#pragma once

#include "core/relatorio/LinhaLivro.h"
#include "core/relatorio/ModeloImpressao.h"
#include "core/relatorio/PlanoPaginas.h"

// Ledger pages of one account, 55 rows to a portrait page, each page with its own totals. The
// ledger of one account numbers its pages "FOLHA: p/n"; the numbered ledger gives each page the
// book's running folio from the first one given.
class ModeloRazao : public ModeloImpressao {
public:
    // primeiraFolha 0: pages numbered p/n (ledger of one account).
    ModeloRazao(LinhasLivro linhas, QString periodo, QString conta, QString empresa,
                int primeiraFolha = 0);

    int totalPaginas() const override { return plano_.total(); }
    void desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const override;
    QString titulo() const override { return QStringLiteral("Razão por Conta"); }

private:
    void box(CanvasRelatorio& c, int pagina) const;
    void emitir(CanvasRelatorio& c, int pagina) const;

    LinhasLivro linhas_;
    QString periodo_, conta_, empresa_;
    int primeiraFolha_;
    PlanoPaginas plano_;
};
