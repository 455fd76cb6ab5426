#pragma once

#include "FormularioLancamento.h"

// The cash-entry window: money into or out of the cash account (5) against one account.
class frmLancamento : public FormularioLancamento {
    Q_OBJECT
public:
    explicit frmLancamento(QWidget* parent = nullptr);

    QPushButton* cmdEntrada;
    QPushButton* cmdSaida;
    QLabel* lblMovimento;
    QLabel* lblCodConta;
    QLabel* lblFornecedor;
    QLineEdit* txtConta;
    QPushButton* imgMais;
    QLineEdit* txtDescricao;
    QComboBox* cboFornecedor;
    QPushButton* cmdBuscaCodigo;
    QPushButton* cmdAdicionaClienteFornecedor;
    QPushButton* cmdRegistrar;
    QLabel* lblSaldoV;
    QLabel* lblAvisoSaldo;
    QLabel* lblAvisoSaldo1;
    QPushButton* cmdPlano;

protected:
    void aoAtivar() override;
    void aplicaModelo(const ModeloLancamento& m, bool duploClique) override;
    QList<QComboBox*> caixasPessoa() const override;
    ModeloLancamento modeloDaJanela() const override;
    void defineConsumidor(qint64 codigo) override;

private:
    void escolheOperacao(bool entrada);
    void HabilitaCampos();
    void DesabilitaCampos();
    void cmdRegistrar_Click();
    void escolhePessoa(bool busca);
    void escolheConta();
    void mostraConta();
    void atualizaSaldo(const QDate& data);

    qint64 pessoa_ = 0;
    bool pessoaEscolhida_ = false;
    bool listasLidas_ = false;
    // The operation last chosen ("EN" or "SA"), kept after a save empties lblMovimento.
    QString ultimoMovimento_;
};
