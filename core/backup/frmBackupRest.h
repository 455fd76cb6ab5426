#pragma once

#include "core/interface/Formulario.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Restores a text dump: the company tables are emptied and refilled from the file's rows.
class frmBackupRest : public Formulario {
    Q_OBJECT
public:
    explicit frmBackupRest(QWidget* parent = nullptr);

    QLabel* lblTitulo;
    QLabel* lblSubtitulo;
    QLabel* lblCaminho;
    QLineEdit* txtCaminho;
    QPushButton* cmdExibir;
    QPushButton* cmdRestaurar;
    QPushButton* cmdFechar;

private:
    void exibe();
    void restaura();
};
