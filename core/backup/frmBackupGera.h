#pragma once

#include "core/interface/Formulario.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Writes the text dump of the company tables to a file, proposed in the data folder's Backup
// folder under the name of the moment.
class frmBackupGera : public Formulario {
    Q_OBJECT
public:
    explicit frmBackupGera(QWidget* parent = nullptr);

    QLabel* lblTitulo;
    QLabel* lblCaminho;
    QLineEdit* txtCaminho;
    QPushButton* cmdExibir;
    QPushButton* cmdGerar;
    QPushButton* cmdFechar;

protected:
    void aoAtivar() override;

private:
    void exibe();
    void gera();
};
