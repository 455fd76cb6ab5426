#pragma once

#include "relatorio/ModeloImpressao.h"
#include "relatorio/PlanoPaginas.h"

#include <QList>
#include <QStringList>

// Prints of lists other windows hold, 55 lines to a portrait page, without terms: each page a
// heading (Box) and its lines (Emitir).
class ModeloLista : public ModeloImpressao {
public:
    ModeloLista(QList<QStringList> linhas, int porPagina = 55);

    int totalPaginas() const override { return plano_.total(); }
    void desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const override;

protected:
    virtual void box(CanvasRelatorio& c, int pagina, Destino destino) const = 0;
    // Line k (from 0) of the page.
    virtual void linha(CanvasRelatorio& c, int k, const QStringList& celulas) const = 0;

    QList<QStringList> linhas_;
    PlanoPaginas plano_;
};

// The chart of accounts as the chart window's tree holds it: key and text of each node, in the
// order of the tree's nodes; the root first. Each line is indented by its level.
class ModeloPlanoContas : public ModeloLista {
public:
    ModeloPlanoContas(QList<QStringList> nos, QString empresa, QString cnpj);
    QString titulo() const override { return QStringLiteral("Plano de Contas"); }

protected:
    void box(CanvasRelatorio& c, int pagina, Destino destino) const override;
    void linha(CanvasRelatorio& c, int k, const QStringList& celulas) const override;

private:
    QString empresa_, cnpj_;
};

// The analytic accounts no entry uses: code and name of each.
class ModeloContasInutilizadas : public ModeloLista {
public:
    explicit ModeloContasInutilizadas(QList<QStringList> contas) : ModeloLista(std::move(contas)) {}
    QString titulo() const override { return QStringLiteral("Contas Inutilizadas"); }

protected:
    void box(CanvasRelatorio& c, int pagina, Destino destino) const override;
    void linha(CanvasRelatorio& c, int k, const QStringList& celulas) const override;
};

// The standard histories: abbreviation and text of each. The preview's heading names the
// company as the program holds it, the paper's as stored.
class ModeloHistoricos : public ModeloLista {
public:
    ModeloHistoricos(QList<QStringList> historicos, QString empresaPrevia, QString empresaPapel);
    QString titulo() const override { return QStringLiteral("Histórico Padrão"); }

protected:
    void box(CanvasRelatorio& c, int pagina, Destino destino) const override;
    void linha(CanvasRelatorio& c, int k, const QStringList& celulas) const override;

private:
    QString empresaPrevia_, empresaPapel_;
};

// The accounts linked to the referential chart (and the unlinked ones the SPED windows add):
// one text per line.
class ModeloReferencias : public ModeloLista {
public:
    ModeloReferencias(QList<QStringList> linhas, QString empresa, QString cnpj);
    QString titulo() const override { return QStringLiteral("Relatório de contas referenciadas"); }

protected:
    void box(CanvasRelatorio& c, int pagina, Destino destino) const override;
    void linha(CanvasRelatorio& c, int k, const QStringList& celulas) const override;

private:
    QString empresa_, cnpj_;
};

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
