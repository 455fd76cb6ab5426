#pragma once

#include "core/interface/Formulario.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The products the IPI table marks not taxed, grouped by the first part of their NCM code, with
// a search by words; the same window in the three programs.
class frmNaoTributados : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmNaoTributados(QWidget* parent = nullptr);

    QTreeWidget* trvLista;
    QLineEdit* txtPesquisa;
    QPushButton* cmdPesquisar;
    QProgressBar* prbProgresso;
    QLabel* lblStatus;
    QPushButton* cmdFechar;

protected:
    void aoAtivar() override;

private:
    void montaLista();
    void pesquisa();
    void mostraControles(bool sim);
};

// The notice about products not taxed by IPI, which offers the list.
class frmInfoIPI : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmInfoIPI(QWidget* parent = nullptr);

    class QPlainTextEdit* txtInfo;
    QPushButton* cmdLista;
    QPushButton* cmdFechar;

protected:
    void aoAtivar() override;
};
