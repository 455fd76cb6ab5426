#pragma once

#include "core/interface/Formulario.h"
#include "statements/modelos/Demonstrativo.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The income statement from 1 January up to a typed date, recomputed as the date and the
// closing stock are typed; "&Imprimir tela" previews the rows shown (kind 5 of the result
// statements). The set-up (today's date, a stock of 0) runs when the window is shown, so coming
// back from the preview keeps what the user typed.
class frmResultadoMes : public Formulario {
    Q_OBJECT
public:
    explicit frmResultadoMes(QWidget* parent = nullptr);

    QLabel* lblEmpresaV;
    QLineEdit* txtPeriodo;
    QLineEdit* txtVlrEstoque;
    QComboBox* cboMes;
    QComboBox* cboAno;
    QTreeWidget* lvwTabela;
    QPushButton* cmdImprimir;
    QPushButton* cmdFechar;

    void CarregaDemonstrativo();
    void cmdImprimir_Click();

protected:
    void aoCarregar() override;
    void aoAtivar() override;

private:
    void prepara();
    void mostra(const QVector<LinhaDemonstrativo>& linhas, const QDate& data);

    bool preparada_ = false;
    // The rows the list shows and the date they run to, for the preview.
    QVector<LinhaDemonstrativo> linhas_;
    QDate data_;
};
