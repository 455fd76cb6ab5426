#pragma once

#include "PedidoTermo.h"
#include "core/relatorio/frmImpressao.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QTreeWidget;
class ModeloTermoFiscal;

// The term printer of the fiscal books, one class under the names of the variant table
// (frmImpAberturaEncerramento for the registers, ...P8, ...P9, ...ISSQN, ...Inv): page 1 the
// opening term, page 2 the closing term. Each activation reads the term data again and returns
// to page 1; a print sends the two terms, the opening first, and then shows the closing term
// (a print that did not happen keeps the page).
// A register printer draws only the models its name serves, by the caption of lblRelatorio.
class frmImpAberturaEncerramento : public frmImpressao, public JanelaTermoFiscal {
    Q_OBJECT
public:
    frmImpAberturaEncerramento(const QString& nome, QWidget* parent = nullptr);

    QLabel* lblRelatorio;

    void definePedido(const PedidoTermo& pedido) override;
    // The inventory terms follow the year of the opener's box while it exists and take the
    // rows of its list at every activation; once they are gone the last values stay.
    void acompanhaInventario(QComboBox* cboAno, QTreeWidget* lista);

    const ModeloTermoFiscal* termos() const;

protected:
    void imprime() override;

private:
    std::shared_ptr<ModeloImpressao> montaTermos();

    PedidoTermo pedido_;
    QPointer<QComboBox> cboAno_;
    QPointer<QTreeWidget> lista_;
};
