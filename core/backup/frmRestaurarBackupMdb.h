#pragma once

#include "interface/Formulario.h"

class QPushButton;

// Replaces the live database with a copy that the user chooses, after checking the copy and
// asking for a confirmation.
class frmRestaurarBackupMdb : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmRestaurarBackupMdb(QWidget* parent = nullptr);

    QPushButton* cmdRestaurarBackupMdb;
    QPushButton* cmdSair;

private:
    void restaura();
};
