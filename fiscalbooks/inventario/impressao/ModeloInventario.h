#pragma once

#include "core/relatorio/ModeloImpressao.h"

#include <QDate>
#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

// The inventory book print: a snapshot of the inventory form's list (description, quantity,
// unit, unit value, total as shown, and the IPI table code in the complete inventory) and of
// the company's header, 55 items a page with the page's totals at its foot.
class ModeloInventario : public ModeloImpressao {
public:
    struct Cabecalho {
        QString empresa, uf, cidade, inscricao, cnpj;
        int ano = 0;
        QDate emissao;
        bool nomeGrande = false; // Brevant and Orlumo print the name larger
        // The complete inventory: a code column before the description, the page number and
        // no company identification under the name.
        bool comTipi = false;
    };
    using Linha = QStringList; // the list row's text and sub-items 1 to 5

    ModeloInventario(Cabecalho cabecalho, QVector<Linha> linhas);

    static constexpr int LinhasPorPagina = 55;
    int totalPaginas() const override;
    void desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const override;
    QString titulo() const override;

private:
    Cabecalho cab_;
    QVector<Linha> linhas_;
};

// The header of the current company for the print, read from empresas (the book's) or the
// company's name alone (the complete inventory's).
ModeloInventario::Cabecalho CabecalhoInventario(QSqlDatabase db, int empresa, int ano,
                                                bool comTipi = false);

// The quantity of an item as the inventory's list shows it: its whole count in digits
// ("000012"). A text of another form is refused (ErroBanco), never read as 0.
qint64 QuantidadeListada(const QString& texto);
