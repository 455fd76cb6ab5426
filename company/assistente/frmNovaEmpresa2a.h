#pragma once

#include "company/comum/JanelaEstabelecimentos.h"

class frmNovaEmpresa2;
class QLabel;

// The wizard's establishments of the company being created: the rows stay in the wizard's
// draft until the company is stored. Choosing the type fills the fields (a head office takes
// the identification page's data). Unless the company needs no CNPJ, saves refuse an invalid
// CNPJ and registrations or a head office repeated among the held rows and the rows stored for
// the CNPJ, and the window closes only with a head office. Each save closes the window.
class frmNovaEmpresa2a : public JanelaEstabelecimentos {
    Q_OBJECT
public:
    frmNovaEmpresa2a(RascunhoNovaEmpresa& rascunho, frmNovaEmpresa2& pagina2,
                     QWidget* parent = nullptr);

    QLabel* lblCNPJ;   // the company's CNPJ digits, set by the opener
    QLabel* lblMatriz; // "Matriz" when the company has no branches: the head office only

protected:
    void aoAtivar() override;
    bool aoDescarregar() override;
    QVector<LinhaEstabelecimento> linhas() const override;
    QString inscricaoListada(const LinhaEstabelecimento& linha) const override;
    bool salva(const EstabelecimentoNovaEmpresa& dados, int codigo) override;
    bool exclui(int codigo) override;
    bool podeFechar() override;

private:
    void tipoEscolhido(int posicao);
    int outros(const std::function<bool(const EstabelecimentoNovaEmpresa&)>& igual,
               int codigo) const;

    RascunhoNovaEmpresa& rascunho_;
    frmNovaEmpresa2& pagina2_;
    bool lucro_; // the presumed-profit wizard (Brevant, Orlumo)
};
