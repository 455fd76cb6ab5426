#pragma once

#include "core/relatorio/ModeloImpressao.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

// The simplified statement of one month's computation: the company, the period and, per type
// of revenue, the month's gross revenue and the amount due, as the computation shows them.
struct Extrato {
    QString empresa;
    QDate periodo; // the last day of the month computed
    struct Linha {
        QString tipo;
        QString receita;
        QString devido;
    };
    QList<Linha> linhas;
};

// The statement's pages: one frame with up to 56 rows each.
class ModeloExtrato : public ModeloImpressao {
public:
    // The statement is shared with the computation, which refreshes it on every computation.
    explicit ModeloExtrato(std::shared_ptr<const Extrato> extrato) : extrato_(std::move(extrato)) {}
    int totalPaginas() const override;
    void desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const override;
    QString titulo() const override;

    static constexpr int LinhasPorPagina = 56;

private:
    std::shared_ptr<const Extrato> extrato_;
};

// Draws page p of the statement; the date of issue is given.
void EmiteExtrato(CanvasRelatorio& canvas, const Extrato& extrato, int pagina,
                  const QDate& emissao);
