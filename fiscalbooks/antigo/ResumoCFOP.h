#pragma once

#include "core/relatorio/ModeloImpressao.h"
#include "fiscalbooks/layout/LayoutLivro.h"

#include <QList>
#include <QSqlDatabase>
#include <QStringList>

// The summary of a month's operations by CFOP of the older registers form, and the journal page
// frame the print forms carry; nothing shows either.

// The summary's grid: row 0 the headings, then for each CFOP (in order) a row with the CFOP and
// its description followed by one row per tax row of its notes, then 2 x CFOPs - CFOPs empty
// rows; one empty cell for a month without rows. Columns 0 to 17 as the page draws them.
struct GradeCFOP {
    QList<QStringList> linhas;
};

// The tax rows of the company's notes of the direction ("E" or "S") issued by the establishment
// in the month "mm/yyyy", grouped by CFOP.
GradeCFOP MontaGradeCFOP(QSqlDatabase db, int empresa, const QString& estabelecimento,
                         const QString& mesAno, const QString& entradaSaida);

// The summary's pages: the rows the frame holds on each (34 from y 56), numbered from
// primeiraFolha.
class ResumoCFOP : public ModeloImpressao {
public:
    ResumoCFOP(GradeCFOP grade, CabecalhoPagina cabecalho, qint64 primeiraFolha);

    static constexpr int LinhasPorPagina = 34;

    int totalPaginas() const override;
    void desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const override;
    QPageLayout::Orientation orientacao() const override { return QPageLayout::Landscape; }
    QString titulo() const override { return QStringLiteral("Resumo por CFOP"); }

private:
    GradeCFOP grade_;
    CabecalhoPagina cabecalho_;
    qint64 primeira_;
};

// The frame of a journal page: the title band with the company, the period, the date of issue
// and "PÁGINA: p/n", and the six columns with their foot band.
void Box(CanvasRelatorio& canvas, const QString& empresa, const QString& periodo, int pagina,
         int totalPaginas);
