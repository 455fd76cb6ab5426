#pragma once

#include "core/relatorio/frmImpressao.h"
#include "fiscalbooks/leitura/ParametrosLivro.h"

class QLabel;
class ImpressaoRegistro;

// The register window of the three programs: previews and prints the registers of entries and
// exits (P1, P1Alt, P1A, P2, P2A) as facing half-pages. It builds its register once, when it is
// first shown, from the parameters it was given: coming back to it (after the printer choice,
// say) neither reads again nor moves the page, and printing keeps the page shown.
class frmRelatorios : public frmImpressao, public JanelaLivroFiscal {
    Q_OBJECT
public:
    explicit frmRelatorios(QWidget* parent = nullptr);

    // The model code, as the parameter window wrote it.
    QLabel* lblRelatorio;

    void defineParametros(const ParametrosLivro& parametros) override;
    const ImpressaoRegistro* registro() const { return registro_.get(); }

protected:
    void aoAtivar() override;
    void avanca() override;
    void imprime() override;

private:
    ParametrosLivro parametros_;
    std::shared_ptr<ImpressaoRegistro> registro_;
    bool montado_ = false;
};
