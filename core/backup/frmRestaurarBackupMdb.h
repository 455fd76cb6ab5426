#pragma once

#include "core/interface/Formulario.h"

#include <functional>

class QPushButton;

// What a program does after a restore has succeeded, before the window's closing notice (the
// launcher forgets its update state and runs the update window).
void DefineAposRestauracao(std::function<void()> passo);

// Replaces the live database with a copy that the user chooses, after checking the copy and
// asking for a confirmation; or restores the payroll program's folder from a local backup.
class frmRestaurarBackupMdb : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmRestaurarBackupMdb(QWidget* parent = nullptr);

    QPushButton* cmdRestaurarBackupMdb;
    QPushButton* cmdBuscaCaminhoFolha;
    QPushButton* cmdSair;

private:
    void restaura();
    void restauraFolha();
};
