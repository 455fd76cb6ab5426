#pragma once

#include "core/interface/Formulario.h"

class QComboBox;
class QPushButton;
class QTreeWidget;

// The monthly SELIC rates, one year at a time, and their refresh from the update server; the
// same window in the three programs.
class frmSELIC : public Formulario {
    Q_OBJECT
public:
    explicit frmSELIC(QWidget* parent = nullptr);

    QComboBox* cboAno;
    QTreeWidget* lvwSelic;
    QPushButton* cmdAtualizar;
    QPushButton* cmdFechar;

protected:
    void aoAtivar() override;

private:
    // The years of the table, with the year given chosen while the table has it, else the
    // most recent.
    void carregaAnos(const QString& ano = {});
    void escolheAno();
    void atualiza();

    bool carregada_ = false;
};
