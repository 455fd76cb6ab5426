#pragma once

#include "PaginaApuracao.h"
#include "core/relatorio/frmImpressao.h"
#include "fiscalbooks/leitura/ParametrosLivro.h"

class QLabel;

// The viewer of the assessment books, registered as frmRelatoriosP8 and frmRelatoriosP9: it
// builds its book once, when it is first shown, from the parameters it was given; coming back
// to it (after the printer choice, say) neither reads again nor moves the page. Printing prints
// from the page shown to the last, from that same book, and the preview keeps its page.
class frmRelatoriosApuracao : public frmImpressao, public JanelaLivroFiscal {
    Q_OBJECT
public:
    // nome: frmRelatoriosP8 or frmRelatoriosP9.
    explicit frmRelatoriosApuracao(const QString& nome, QWidget* parent = nullptr);

    // The model code, as the parameter window wrote it.
    QLabel* lblRelatorio;

    void defineParametros(const ParametrosLivro& parametros) override;
    const ImpressaoApuracao* apuracao() const { return apuracao_.get(); }

protected:
    void aoAtivar() override;
    void imprime() override;

private:
    ParametrosLivro parametros_;
    std::shared_ptr<ImpressaoApuracao> apuracao_;
    bool montado_ = false;
};

// Registers the assessment books' viewers.
void RegistraJanelasApuracao();
