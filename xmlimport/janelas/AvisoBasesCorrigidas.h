#pragma once

#include "core/relatorio/ModeloImpressao.h"
#include "xmlimport/gravacao/BasesCorrigidas.h"

#include <QDate>
#include <QList>

// "NOTAS CORRIGIDAS NA ATUALIZAÇÃO": the imported tax rows whose reduced base an upgrade of the
// database corrected, with their base, reduction and tax before and after, 37 to a landscape
// page.
class RelatorioBasesCorrigidas : public ModeloImpressao {
public:
    static constexpr int LinhasPorPagina = 37;

    explicit RelatorioBasesCorrigidas(QList<BaseCorrigida> linhas,
                                      QDate emissao = QDate::currentDate());

    int totalPaginas() const override;
    void desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const override;
    QPageLayout::Orientation orientacao() const override { return QPageLayout::Landscape; }
    QString titulo() const override { return QStringLiteral("Notas corrigidas"); }

private:
    QList<BaseCorrigida> linhas_;
    QDate emissao_;
};
