#pragma once

#include "core/interface/Formulario.h"
#include "statements/impressao/ImpressaoResultado.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

// The income statement of a closed year; "&Imprimir" prints it with the year before as its
// second part.
class frmResultados : public Formulario {
    Q_OBJECT
public:
    explicit frmResultados(QWidget* parent = nullptr);

    QLabel* lblEmpresaV;
    QComboBox* cboAno;
    QTreeWidget* lvwTabela;
    QPushButton* cmdImprimir;
    QPushButton* cmdManual;
    QPushButton* cmdFechar;

    void cmdImprimir_Click();
    // Shows a part of the print: its year when it is listed, else its rows (none before the
    // company started).
    void mostraParte(const ParteResultado& parte);

protected:
    void aoAtivar() override;

private:
    void carrega();
    // The rows of a year as the screen shows them.
    QVector<LinhaDemonstrativo> linhasDoAno(int ano) const;

    QVector<LinhaDemonstrativo> linhas_;
};
