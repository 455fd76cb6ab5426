#pragma once

#include "janelas/FormularioLancamento.h"

// The general double-entry window: any debit and credit account, with an optional customer or
// supplier and fiscal side. Filled by the edit dialog, it posts an entry anew in place of the
// one named in lblCodAntigo.
class frmExtraCaixa : public FormularioLancamento {
    Q_OBJECT
public:
    explicit frmExtraCaixa(QWidget* parent = nullptr);

    QLineEdit* txtContaD;
    QPushButton* imgMaisD;
    QLabel* lblCodContaD;
    QLineEdit* txtContaC;
    QPushButton* imgMaisC;
    QLabel* lblCodContaC;
    QComboBox* cboFornecedor; // supplier
    QComboBox* cboCliente;    // customer ("cboFornecedorFORN" in Tervano)
    QPushButton* cmdBuscaCodigo;
    QPushButton* cmdBuscaCodClie; // "cmdBuscaForn" in Tervano
    QPushButton* cmdAdicionaClienteFornecedor;
    QPushButton* cmdAdicionaCliente;
    QPushButton* cmdAdicionar;
    QPushButton* cmdPlanoContas;
    QPushButton* cmdIncluirHistorico;
    QLabel* lblCodAntigo;
    QLabel* lblCodLan;
    QLabel* lblCodLF;

    // The person handed over by the edit dialog.
    void definePessoa(const QString& tipo, const QString& nome, qint64 codigo);

protected:
    void aoAtivar() override;
    void aplicaModelo(const ModeloLancamento& m, bool duploClique) override;
    void limpaModelo() override;
    ModeloLancamento modeloDaJanela() const override;
    void defineConsumidor(qint64 codigo) override;

private:
    void cmdAdicionar_Click();
    void buscaPessoa(const QString& tipo);
    void adicionaPessoa(const QString& tipo);
    void escolheConta(bool debito);
    void mostraContas();
    void DesabilitaCampos();

    qint64 pessoa_ = 0;
    bool pessoaEscolhida_ = false;
};
