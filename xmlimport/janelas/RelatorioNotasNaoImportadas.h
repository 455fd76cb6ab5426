#pragma once

#include "core/relatorio/ModeloImpressao.h"

#include <QDate>
#include <QList>
#include <QString>

class QTreeWidget;

// "NOTAS NÃO IMPORTADAS": the files a batch refused and why, 37 to a landscape page (the rows
// that fit the frame).
class RelatorioNotasNaoImportadas : public ModeloImpressao {
public:
    struct Linha {
        QString arquivo;
        QString erro;
    };
    static constexpr int LinhasPorPagina = 37;

    RelatorioNotasNaoImportadas(QString empresa, QList<Linha> linhas,
                                QDate emissao = QDate::currentDate());
    // The rows of the list of notes not imported (columns: number, file, message).
    static QList<Linha> LinhasDaLista(const QTreeWidget* lista);

    int totalPaginas() const override;
    void desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const override;
    QPageLayout::Orientation orientacao() const override { return QPageLayout::Landscape; }
    QString titulo() const override { return QStringLiteral("Notas não importadas"); }

private:
    void Box(CanvasRelatorio& c, int pagina) const;
    void Emitir(CanvasRelatorio& c, int pagina) const;

    QString empresa_;
    QList<Linha> linhas_;
    QDate emissao_;
};

// Shows the list of notes not imported as its print preview, modally; closing it discards the
// list.
void MostraNotasNaoImportadas();
