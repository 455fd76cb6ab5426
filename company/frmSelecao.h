#pragma once

#include "core/interface/Formulario.h"

class QLabel;
class QPushButton;
class QTreeWidget;
struct EmpresaSelecao;

// The company-selection window of the three programs: lists the companies and makes the chosen
// one current (lock, context, quillon.ini, main window), deletes companies and ends the
// program. What differs between the programs comes from the running program. It refuses to
// close while no company is current.
class frmSelecao : public Formulario {
    Q_OBJECT
public:
    explicit frmSelecao(QWidget* parent = nullptr);

    QLabel* lblTitulo;
    QLabel* lblSubTitulo;
    QLabel* lblLista;
    QTreeWidget* lvwEmpresas;
    QPushButton* cmdSelecionar;
    QPushButton* cmdExlcuir;
    QPushButton* cmdFechar;
    QLabel* lblNomePC;

    // Makes the highlighted company current.
    void cmdSelecionar_Click();
    // Deletes the highlighted company, without asking.
    void ExcluiEmpresa();
    // Closes the window, with its MDI sub-window when it stands in one.
    void fecha();

protected:
    void aoCarregar() override;
    void aoAtivar() override;
    bool aoDescarregar() override;

private:
    // Opens the database when needed and lists the companies; a failure is shown.
    void preencheLista();
    void CarregaEmpresas();
    void cmdExlcuir_Click();
    void cmdFechar_Click();
    void lvwEmpresas_DblClick();

    void ofereceAssistente();
    void seleciona(int codigo, const QString& nome);
    void selecionaModelo(const EmpresaSelecao& modelo, const QString& nome);
};
