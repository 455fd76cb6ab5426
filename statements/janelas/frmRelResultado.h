#pragma once

#include "frmRelDemonstracao.h"
#include "statements/impressao/ImpressaoResultado.h"

// The income statement's print window. "&Avançar" and "&Retornar" turn the sheets, each enabled
// while there is a sheet that way; when the sheet shown belongs to the other year, the statement
// screen is told to show that year. The first and last page buttons stay disabled. A print sends
// the sheets of its own model (whose second year may differ from the preview's), leaves the
// screen on the year of its last sheet and closes the window.
class frmRelResultado : public frmRelDemonstracao {
    Q_OBJECT
public:
    using Acompanha = std::function<void(const ParteResultado&)>;
    frmRelResultado(std::shared_ptr<ModeloResultado> modelo,
                    std::shared_ptr<ModeloResultado> impresso, Email email, Acompanha acompanha,
                    QWidget* parent = nullptr);

protected:
    void paginaMudou() override;
    // Prints every page and closes the window.
    void imprime() override;

private:
    std::shared_ptr<ModeloResultado> resultado_;
    std::shared_ptr<ModeloResultado> impresso_;
    Acompanha acompanha_;
    int parte_ = 0;
};
