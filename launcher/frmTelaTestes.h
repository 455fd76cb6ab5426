#pragma once

#include "core/interface/Formulario.h"

class QLineEdit;
class QPushButton;

namespace launcher {

// A developer's test window that nothing opens: "Teste" sets up the network database with the
// server and folder typed (as the network wizard does) and closes; the other button uploads a
// small test file to the installation's FTP server.
class frmTelaTestes : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmTelaTestes(QWidget* parent = nullptr);

    QLineEdit* Text1;
    QLineEdit* Text2;
    QPushButton* Command1;
    QPushButton* Command2;
};

// The partner's invoice-archiving service: a page of information that nothing opens.
class frmKofelNotas : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmKofelNotas(QWidget* parent = nullptr);
};

} // namespace launcher
