#pragma once

#include "core/relatorio/ModeloImpressao.h"
#include "core/relatorio/PlanoPaginas.h"

#include <QList>
#include <QStringList>
#include <functional>

// What one list print draws: its heading on each page and line k (from 0) of a page.
struct FormaLista {
    QString titulo;
    std::function<void(CanvasRelatorio& c, int pagina, int total, Destino destino)> box;
    std::function<void(CanvasRelatorio& c, int k, const QStringList& celulas)> linha;
};

// Prints of lists other windows hold, 55 lines to a portrait page, without terms: each page a
// heading (Box) and its lines (Emitir).
class ModeloLista : public ModeloImpressao {
public:
    ModeloLista(QList<QStringList> linhas, FormaLista forma, int porPagina = 55);

    int totalPaginas() const override { return plano_.total(); }
    void desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const override;
    QString titulo() const override { return forma_.titulo; }

private:
    QList<QStringList> linhas_;
    FormaLista forma_;
    PlanoPaginas plano_;
};

// The chart of accounts as the chart window's tree holds it: key and text of each node, in the
// order of the tree's nodes; the root first. Each line is indented by its level.
ModeloLista ListaPlanoContas(QList<QStringList> nos, const QString& empresa, const QString& cnpj);

// The analytic accounts no entry uses: code and name of each.
ModeloLista ListaContasInutilizadas(QList<QStringList> contas);

// The standard histories: abbreviation and text of each. The preview's heading names the
// company as the program holds it, the paper's as stored.
ModeloLista ListaHistoricos(QList<QStringList> historicos, const QString& empresaPrevia,
                            const QString& empresaPapel);

// The accounts linked to the referential chart (and the unlinked ones the SPED windows add):
// one text per line.
ModeloLista ListaReferencias(QList<QStringList> linhas, const QString& empresa,
                             const QString& cnpj);

// The notice plate of a company of the regime: one landscape page.
class ModeloPlaca : public ModeloImpressao {
public:
    ModeloPlaca(QString empresa, QString cnpj, QString enquadramento);
    int totalPaginas() const override { return 1; }
    void desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const override;
    QPageLayout::Orientation orientacao() const override { return QPageLayout::Landscape; }
    QString titulo() const override { return QStringLiteral("Placa Indicativa"); }

private:
    QString empresa_, cnpj_, enquadramento_;
};
