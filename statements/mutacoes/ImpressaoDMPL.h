#pragma once

#include "MutacoesPatrimonio.h"
#include "core/relatorio/ModeloImpressao.h"
#include "statements/impressao/ImpressaoBalanco.h"
#include "statements/nucleo/ProgramaDemonstracoes.h"

// The statement of changes in equity on A4 landscape: the rows of the year before followed by
// those of the year, 17 a page, each with its text and six cells as the screen shows them; the
// company, CNPJ and title with the closing date, the column heads and the page number on every
// page, the signatures on the first. An empty statement has no page to print, and its preview
// shows the frame of page 1.
class ModeloDMPL : public ModeloImpressao {
public:
    ModeloDMPL(const ProgramaDemonstracoes& programa, DMPL dmpl, QString empresa,
               AssinaturasBalanco assinaturas);

    int totalPaginas() const override;
    void desenhaPagina(CanvasRelatorio& c, int pagina, Destino destino) const override;
    QPageLayout::Orientation orientacao() const override { return QPageLayout::Landscape; }
    QString titulo() const override;

    int linhas() const { return int(dmpl_.passado.size() + dmpl_.atual.size()); }

private:
    void moldura(CanvasRelatorio& c, int pagina) const;

    const ProgramaDemonstracoes& programa_;
    DMPL dmpl_;
    QString empresa_;
    AssinaturasBalanco assinaturas_;
};
