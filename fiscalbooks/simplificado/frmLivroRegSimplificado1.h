#pragma once

#include "DefinicaoRegSimplificado.h"
#include "LivroRegSimplificado.h"
#include "core/relatorio/frmImpressao.h"

#include <QPointer>

class frmLivroRegSimplificado;

// The print window of a simplified register (frmLivroRegSimplificado1,
// frmLivroRegSaidaSimplificado1 and the AnoMes twins): the book its selection window handed
// over, with the company, establishment, representative and accountant read when it is first
// shown; coming back from the printer choice keeps the page shown. Closing it lists the
// selection window's screen again; the annual book, once printed, closes both.
class frmLivroRegSimplificado1 : public frmImpressao {
    Q_OBJECT
public:
    frmLivroRegSimplificado1(DefinicaoRegSimplificado definicao, LivroRegSimplificado livro,
                             frmLivroRegSimplificado* selecao);

    // Shows the closing term; nothing in the programs calls it.
    void MostraUltimaPagina() { vaiParaPagina(totalPaginas()); }

protected:
    void aoAtivar() override;
    bool aoDescarregar() override;
    void leDados() override;
    void imprime() override;
    void paginaMudou() override;

private:
    DefinicaoRegSimplificado definicao_;
    LivroRegSimplificado livro_;
    QPointer<frmLivroRegSimplificado> selecao_;
    bool mostrada_ = false;
};
