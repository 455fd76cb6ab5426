#pragma once

#include "core/interface/Formulario.h"

class QPushButton;

namespace launcher {

// The choice between making a backup and restoring one; either window, once closed, closes
// this one too.
class frmBackupEscolha : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmBackupEscolha(QWidget* parent = nullptr);

    QPushButton* cmdGeraBackup;
    QPushButton* cmdRestaurarBackup;
};

} // namespace launcher
