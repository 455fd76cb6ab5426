#pragma once

#include "books/termos/TermosLivro.h"
#include "core/relatorio/frmImpressao.h"

class frmRazao;

// The preview of the numbered ledger, account by account: Avançar on an account's last page
// passes to the next account of the screen, Retornar on page 1 to the previous one; closing it
// puts the screen back on its first account.
class frmRelRazaoConta : public frmImpressao {
    Q_OBJECT
public:
    explicit frmRelRazaoConta(frmRazao* razao);

protected:
    void leDados() override;
    void avanca() override;
    void retorna() override;
    bool aoDescarregar() override;

private:
    void passaParaConta(int indice);

    frmRazao* razao_;
};

// The terms of the numbered ledger: the opening term (page 1) and the closing term (page 2),
// with the book's sheets as the run counted them.
class ModeloTermosRazao : public ModeloImpressao {
public:
    explicit ModeloTermosRazao(DadosTermo dados) : dados_(std::move(dados)) {}
    int totalPaginas() const override { return 2; }
    void desenhaPagina(CanvasRelatorio& canvas, int pagina, Destino destino) const override;
    QString titulo() const override { return QStringLiteral("Termos do Livro Razão"); }

private:
    DadosTermo dados_;
};

// The term data of the ledger on the screen: the company read now, the book's number and period
// from the screen, the sheets of the book.
DadosTermo DadosTermoRazao(const frmRazao& razao);

// Shows the terms of the book just printed. In Tervano only its close button is offered; the
// other programs page between the two terms and may print them again.
class frmAberturaEncerramentoRazao : public frmImpressao {
    Q_OBJECT
public:
    explicit frmAberturaEncerramentoRazao(frmRazao* razao);

protected:
    void leDados() override;

private:
    frmRazao* razao_;
};
