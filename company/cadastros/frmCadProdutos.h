#pragma once

#include "BarraCadastro.h"
#include "core/interface/Formulario.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The product register ("Produtos"): the current company's products. A caller may write a
// product code into txtCodigo before showing it, which opens the window on that product.
class frmCadProdutos : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmCadProdutos(QWidget* parent = nullptr);

    QLabel* lblTitulo;
    BarraCadastro barra;
    QGroupBox* fraProdutos;
    QLineEdit* txtCodigo;
    QPushButton* cmdBuscaCodigo;
    QLineEdit* txtDescricao;
    QLineEdit* txtUnidade;
    QPushButton* cmdBuscaUn;
    QPushButton* cmdInserirUnidade;
    QLineEdit* txtClassificacaoFiscal;
    QPushButton* cmdTabelaNcm;
    QLineEdit* txtCodTipoItem;
    QPushButton* cmdBuscaTipoItem;
    QLineEdit* txtTipoItemDescricao;
    QLineEdit* txtAliquotaICMS;
    QLineEdit* txtAliquotaIPI;
    QLineEdit* txtReducaoBaseICMS;
    QPushButton* cmdListaProdutos;
    QPushButton* cmdManual;

    // The unit code behind the unit box's description.
    const QString& codigoUnidade() const { return codigoUnidade_; }

protected:
    bool aoDescarregar() override;

private:
    void montaJanela();
    void carregaPorCodigo();
    void unidadeMudou();
    void tipoItemMudou();
    void novoClicado(bool pressionado);
    void salvaClicado();
    void excluiClicado();
    void voltaAoVazio();
    void limpaCampos();
    void ajustaModo(int modo);
    void liberaProdutoGenerico();
    void buscaCodigo();
    void buscaUnidade();
    void buscaTipoItem();

    QString codigoUnidade_;
    bool novo_ = false;
};
