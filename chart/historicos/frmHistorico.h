#pragma once

#include "core/interface/Formulario.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The standard histories window of the three programs: lists the histories by abbreviation,
// adds, changes and deletes them, prints the list and shows the help video.
class frmHistorico : public Formulario {
    Q_OBJECT
public:
    explicit frmHistorico(QWidget* parent = nullptr);

    QLabel* lblTitulo;
    QLabel* lblSubTitulo;
    QTreeWidget* lvwHistorico;
    QLabel* lblAbreviacao;
    QLineEdit* txtAbreviacao;
    QLabel* lblDescricao;
    QLineEdit* txtDescricao;
    QLabel* lblCodigo;
    QPushButton* cmdIncluir;
    QPushButton* cmdAlterar;
    QPushButton* cmdExcluir;
    QPushButton* cmdSalvar;
    QPushButton* cmdCancelar;
    QPushButton* cmdImprimir;
    QPushButton* cmdManual;
    QPushButton* cmdFechar;

protected:
    void aoCarregar() override;
    void aoAtivar() override;

private:
    // Reloads the list and returns to browsing.
    void carrega();
    void incluir();
    void alterar();
    void salvar();
    void cancelar();
    void excluir();
    void editando(bool sim);
    int codigoSelecionado() const;
};
