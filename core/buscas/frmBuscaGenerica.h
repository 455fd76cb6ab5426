#pragma once

#include "core/interface/Formulario.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;
struct ListaBusca;

// The generic lookup dialog: a list the search-list loaders fill, shown with a row selected (the
// one the caller's code finds, else the first; the first again once the sort options have read
// it anew); "OK" or a double click hands the selected row's code back in CodigoSelecionado,
// "Cancelar" and the close box hand back nothing. Characters typed in the list select the first
// row whose second column begins with them, accents and case aside: each one lengthens the
// search while a row begins with it, and one that fits no row starts a new search. A lookup
// opened by a typed character starts with it.
class frmBuscaGenerica : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmBuscaGenerica(QWidget* parent = nullptr);

    // Adds the list's columns after those the list has, then replaces its rows.
    void acrescentaLista(const ListaBusca& lista);
    // Removes every column and row.
    void limpaLista();
    // Selects the first row whose code begins with the text (a code typed in the caller's box).
    void procuraCodigo(const QString& codigo);

    QLabel* Label1;
    QGroupBox* fraBusca;
    QTreeWidget* lvwBusca;
    QGroupBox* fraOrdenacao;
    QRadioButton* optUso;
    QRadioButton* optAlfabetica;
    QPushButton* cmdCancelar;
    QPushButton* Command1;
    // "6" while the list holds products that the sort options may read again.
    QLabel* lblNPesquisa;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void confirma();
    void cancela();
    void reordena(const QString& ordem);
    void procuraInicial(const QString& texto);
    // Selects the current row, or the first, when the list has rows and none is selected.
    void selecionaLinhaAtual();
    // The characters typed so far, the search the selection answers.
    QString procura_;
    // The list's selection a row up or down (the first row when none is selected).
    void moveSelecao(int passo);
};
