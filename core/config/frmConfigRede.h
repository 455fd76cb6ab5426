#pragma once

#include "core/interface/Formulario.h"

class QLabel;
class QPushButton;
class QRadioButton;

// Writes Mode of ConfigRede.ini [CONFIG] ("LAN" or "LOCAL"; the other keys stay as they are)
// and points StringConexao at the database that mode names, for the connections opened from
// now on. False, with nothing changed, when the file cannot be written.
bool GravaModoRede(bool rede);

// The network settings dialog: work on the local database file or on the LAN server.
class frmConfigRede : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmConfigRede(QWidget* parent = nullptr);

    QLabel* lblTitulo;
    QRadioButton* optLocal;
    QRadioButton* optRede;
    QPushButton* cmdOk;
    QPushButton* cmdCancelar;

protected:
    void aoAtivar() override;

private:
    void cmdOk_Click();
};
