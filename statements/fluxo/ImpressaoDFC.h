#pragma once

#include "FluxoCaixa.h"
#include "core/relatorio/ModeloImpressao.h"
#include "statements/impressao/ImpressaoBalanco.h"
#include "statements/nucleo/ProgramaDemonstracoes.h"

// The cash-flow statement on A4 portrait: 30 rows a page, each with its text and amount as the
// screen shows them; the company, CNPJ and title with the closing date, the column heads and the
// page number on every page, the signatures on the first (the representative's caption from the
// program's record).
class ModeloDFC : public ModeloImpressao {
public:
    ModeloDFC(const ProgramaDemonstracoes& programa, int ano, QVector<LinhaDFC> linhas,
              QString empresa, AssinaturasBalanco assinaturas);

    int totalPaginas() const override;
    void desenhaPagina(CanvasRelatorio& c, int pagina, Destino destino) const override;
    QString titulo() const override;

private:
    const ProgramaDemonstracoes& programa_;
    int ano_;
    QVector<LinhaDFC> linhas_;
    QString empresa_;
    AssinaturasBalanco assinaturas_;
};
