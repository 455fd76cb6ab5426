#pragma once

#include "RegimePlano.h"
#include "core/interface/Formulario.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The chart-of-accounts window of the three programs: the company's chart as a tree, the code and
// name of the chosen node, adding accounts and level-4 groups, renaming, deleting, exporting an
// own account to another company, the print and the help video. The running program gives its
// regime's flags, its caption, and in Brevant and Orlumo the company names of groups, the link
// colours with their legend and the two buttons of the referential chart.
class frmPlano : public Formulario {
    Q_OBJECT
public:
    explicit frmPlano(QWidget* parent = nullptr);

    QLabel* lblTitulo;
    QLabel* lblSubTitulo;
    QLabel* lblCodigo;
    QLabel* lblLegenda;
    QLabel* lblJaRef;
    QLabel* lblSemRef;
    QLabel* lblSemRefUsuario;
    QLabel* lblPlano;
    QTreeWidget* trvPlanos;
    QLabel* lblPainel;
    QPushButton* cmdIncluir;
    QPushButton* cmdAlterar;
    QPushButton* cmdExcluir;
    QPushButton* cmdSalvar;
    QPushButton* cmdCancelar;
    QPushButton* cmdPlanoRef;
    QLabel* lblCopiaEmpresa;
    QLineEdit* txtCopiaEmpresa;
    QPushButton* cmdBuscaCopiaEmpresa;
    QPushButton* cmdCopiaConta;
    QLabel* lblIdConta;
    QLineEdit* txtIdConta;
    QLabel* lblDescricao;
    QLineEdit* txtDescricao;
    QPushButton* cmdManual;
    QPushButton* cmdModeloPlanoContas;
    QPushButton* cmdImprimirRefrencias;
    QPushButton* cmdImprimir;
    QPushButton* cmdFechar;

    // The node-click rule: buttons and fields for the node.
    void clicaNo(QTreeWidgetItem* no);

protected:
    void aoAtivar() override;

private:
    void carregaArvore();
    // Tells the pairs of rows of one classification the chart already holds.
    void avisaMesmosNiveis();
    void alterar();
    void cancelar();
    void incluir();
    void salvar();
    void salvaNome(QTreeWidgetItem* no);
    void salvaInclusao(QTreeWidgetItem* no);
    void excluir();
    void buscaEmpresaExportacao();
    void exportar();
    void associaReferencia();
    void imprimeReferencias();
    void entraEdicao();
    int codigoSelecionado() const;

    RegimePlano regime_;
};
