#pragma once

#include "core/interface/Formulario.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// Whether the operator of this run may open the operators register: only the administrator.
// Shows why not when refused.
bool PermiteCadastroOperadores();

// The operators register: lists the operators and adds, changes, blocks and removes them.
class frmOperador : public Formulario {
    Q_OBJECT
public:
    explicit frmOperador(QWidget* parent = nullptr);

    // Browse mode: the list and the commands; the boxes are disabled.
    void AtivaAcoes();
    // Edit mode: the boxes, Save and Cancel.
    void AtivaGravacao();

    QLabel* lblTitulo;
    QLabel* lblSubTitulo;
    QLabel* lblLista;
    QTreeWidget* lvwLista;
    QLabel* lblPainel;
    QLabel* lblNome;
    QLineEdit* txtNome;
    QLabel* lblIdentidade;
    QLineEdit* txtIdentidade;
    QLabel* lblSenha;
    QLineEdit* txtSenha;
    QLabel* lblSenha1;
    QLineEdit* txtSenha1;
    QCheckBox* chkBloquear;
    QLabel* lblCodigo;
    QPushButton* cmdIncluir;
    QPushButton* cmdAlterar;
    QPushButton* cmdExcluir;
    QPushButton* cmdSalvar;
    QPushButton* cmdCancelar;
    QPushButton* cmdFechar;

protected:
    void aoCarregar() override;
    void aoAtivar() override;

private:
    // Places the window, reloads the list and returns to browse mode.
    void ativacao();
    void carregaLista();
    void limpaCampos();
    int codigoSelecionado() const;

    void incluir();
    void alterar();
    void excluir();
    void salvar();
    void cancelar();

    bool primeiraAtivacao_ = true;
};
