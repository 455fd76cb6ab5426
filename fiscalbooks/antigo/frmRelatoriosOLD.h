#pragma once

#include "books/relatorio/frmImpressao.h"
#include "fiscalbooks/leitura/ParametrosLivro.h"

class QLabel;

// The older registers window ("Impressão - Relatórios"): the registers of entries and exits of
// models P1, P1A, P2 and P2A as facing half-pages, of the establishment and period it was given.
// Each activation reads the register again and returns to the first page. Nothing opens it.
class frmRelatoriosOLD : public frmImpressao, public JanelaLivroFiscal {
    Q_OBJECT
public:
    explicit frmRelatoriosOLD(QWidget* parent = nullptr);

    QLabel* lblRelatorio;

    void defineParametros(const ParametrosLivro& parametros) override;

private:
    std::shared_ptr<ModeloImpressao> montaRegistro();

    ParametrosLivro parametros_;
};
