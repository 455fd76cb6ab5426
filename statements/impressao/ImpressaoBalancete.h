#pragma once

#include "core/relatorio/ModeloImpressao.h"
#include "core/relatorio/PlanoPaginas.h"
#include "statements/modelos/Balancete.h"

#include <QDate>

// The trial balance print, drawn from the screen's snapshot: 56 rows a page, every row once,
// the pages counted by 55 rows;
// the complete layout (with the balances at the end of the year before) as soon as one account
// has such a balance, otherwise the four-column layout (on paper always the complete one where
// the program's record says so).
class ModeloBalancete : public ModeloImpressao {
public:
    ModeloBalancete(const ProgramaDemonstracoes& programa, Balancete balancete, QString empresa,
                    QString periodo, QDate emissao = QDate::currentDate());

    int totalPaginas() const override;
    void desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const override;
    QString titulo() const override;

    bool completo() const { return completo_; }
    // The HTML copy of every page.
    QString html() const;

private:
    void moldura(CanvasRelatorio& c, int pagina, bool completo) const;

    const ProgramaDemonstracoes& programa_;
    Balancete balancete_;
    QString empresa_;
    QString periodo_; // the date as the screen's caption holds it
    QDate emissao_;
    bool completo_ = false;
    PlanoPaginas plano_;
};
