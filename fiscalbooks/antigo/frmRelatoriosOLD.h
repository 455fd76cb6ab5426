#pragma once

#include "core/relatorio/frmImpressao.h"
#include "fiscalbooks/leitura/ParametrosLivro.h"

class QLabel;

// The older registers window ("Impressão - Relatórios"): the registers of entries and exits of
// models P1, P1A, P2 and P2A as facing half-pages, of the establishment and period it was given.
// Every activation of its window reads the register again and returns to the first page. Nothing
// opens it.
class frmRelatoriosOLD : public frmImpressao, public JanelaLivroFiscal {
    Q_OBJECT
public:
    explicit frmRelatoriosOLD(QWidget* parent = nullptr);

    QLabel* lblRelatorio;

    void defineParametros(const ParametrosLivro& parametros) override;

protected:
    bool event(QEvent* e) override;
    void aoAtivar() override;

private:
    std::shared_ptr<ModeloImpressao> montaRegistro();

    ParametrosLivro parametros_;
    bool ativou_ = false; // the activation being handled has read the register
    bool falhou_ = false; // the last read failed
};
