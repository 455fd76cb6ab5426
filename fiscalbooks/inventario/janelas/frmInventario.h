#pragma once

#include "core/interface/Formulario.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
struct ItemInventario;

// The two inventories the form keeps: the book (items with product and possession code, the
// final value saved on closing, the terms) and the complete inventory (items with their IPI
// table code, the final value stored as it is typed).
enum class VarianteInventario { Livro, Completo };

// The inventory book of the current company, one year at a time: either the total value of
// the final stock in one box or the list of items kept through the item dialog. A closed year
// is shown read-only. One class for the three programs and for both variants.
class frmInventario : public Formulario {
    Q_OBJECT
public:
    explicit frmInventario(QWidget* parent = nullptr,
                           VarianteInventario variante = VarianteInventario::Livro);

    QLabel* lblEmpresa_TituloIdLoc;
    QLabel* lblSubTitulo;
    QComboBox* cboAno;
    QLabel* lblValorEstoque;
    QLineEdit* txtValorEstoque;
    QLabel* txtInfo;
    QPushButton* cmdIncluir;
    QPushButton* cmdAlterar;
    QPushButton* cmdExcluir;
    QTreeWidget* lvwInventario;
    QLineEdit* txtTQ;
    QLineEdit* txtTV;
    QLabel* lblInfo;
    QPushButton* cmdFechar;
    QPushButton* cmdImprimir;
    QPushButton* cmdAberturaEncerramento;
    QPushButton* cmdManual;
    QLabel* Label1;
    QLineEdit* txtNOrdem;

    VarianteInventario variante() const { return variante_; }
    int anoSelecionado() const;
    // The item dialog hands back the row it saved: added when new, else the selected row.
    void itemGravado(const ItemInventario& item);

protected:
    void aoAtivar() override;

private:
    void carregaAno();
    void carregaItens();
    void valorDigitado();
    void modoDoValor();
    void mostraFechado();
    void regraDaLista();
    void somaTotais();
    void incluir();
    void alterar();
    void excluir();
    void salvar();
    void imprimir();
    void termos();

    VarianteInventario variante_;
    bool fechado_ = false;
};

// The texts of a list row of the inventory forms: description, quantity "000000", unit, unit
// value and total as amounts, then product code and possession code (the book) or the IPI
// table code (the complete inventory); keyed "C" + codigo.
void PreencheLinhaInventario(QTreeWidgetItem* linha, const ItemInventario& item);

// The window that offers the complete and the simplified inventory.
class frmEscolhaInventario : public Formulario {
    Q_OBJECT
public:
    explicit frmEscolhaInventario(QWidget* parent = nullptr);
    QPushButton* cmdCompleto;
    QPushButton* cmdSimplificado;
};
