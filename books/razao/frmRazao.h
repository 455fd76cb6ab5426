#pragma once

#include "RazaoConta.h"
#include "core/interface/Formulario.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
struct ControlesRazao;

// Counters of the numbered ledger, one set per program: the book's sheets (ledger pages and the
// two terms), the folio of the last ledger page (the opening term is folio 1) and the position
// of the account being printed or previewed.
extern int TotalFolhasLivro;
extern int FolhaAtualRazao;
extern int IndiceContaRazao;

// The numbered annual ledger: the book's number and period, every account with a balance at the
// end or movement in the year, one account listed at a time; "Imprimir" writes the whole book as
// one document (opening term, every account's pages under running folios, closing term),
// "Visualizar" previews it account by account.
class frmRazao : public Formulario {
    Q_OBJECT
public:
    explicit frmRazao(QWidget* parent = nullptr);

    QLineEdit* txtNumOrdem;
    QLineEdit* txtDataI;
    QLineEdit* txtDataF;
    QComboBox* cboConta;
    QTreeWidget* lvwLista;
    QLabel* lblPeriodoV;
    QLabel* lblContaV;
    QLabel* lblAcao;
    QLabel* lblMsg3;
    QPushButton* cmdVisualizar;
    QPushButton* cmdImprimir;
    QPushButton* cmdSelecionar;
    QPushButton* cmdManual;
    QPushButton* cmdFechar;
    QPushButton* cmdExibir;
    QPushButton* cmdTermoAberturaEncerramento;

    void cmdExibir_Click();
    void cmdImprimir_Click();
    void cmdVisualizar_Click();
    void cmdTermoAberturaEncerramento_Click();

    // The account at a position of the list, listed on the screen.
    void escolheConta(int indice);
    const LinhasLivro& linhas() const { return linhas_; }
    int totalContas() const { return int(contas_.size()); }

protected:
    void aoCarregar() override;
    void aoAtivar() override;
    bool aoDescarregar() override;

private:
    ControlesRazao controles() const;
    bool numeroInformado();
    bool datasValidas(bool focoNaFinal);
    void carregaContas();
    void imprimeLivro();

    QVector<ContaRazao> contas_;
    LinhasLivro linhas_;
};
