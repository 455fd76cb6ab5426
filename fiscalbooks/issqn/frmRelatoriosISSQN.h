#pragma once

#include "core/relatorio/frmImpressao.h"

struct QuadroAjusteISSQN;

// Tells that the table's ISS due is negative, which it still shows and prints.
void AvisaDevidoNegativo(const QuadroAjusteISSQN& quadro);

// The preview and print of an ISSQN book or of the adjustment table, over a model read once
// when the parameter window opened it. A book prints from the page shown to its last page; the
// adjustment table prints the page shown,
// telling again when its ISS due is negative.
class frmRelatoriosISSQN : public frmImpressao {
    Q_OBJECT
public:
    frmRelatoriosISSQN(const QString& nome, std::shared_ptr<ModeloImpressao> modelo,
                       bool soPaginaMostrada, QWidget* parent = nullptr);

protected:
    void imprime() override;

private:
    bool soPaginaMostrada_;
};
