#pragma once

#include "core/interface/Formulario.h"

class QFrame;
class QLabel;

// An unfinished export window of Brevant and Orlumo that nothing opens: its value labels are
// never filled and its export does nothing. It centres itself on the main window.
class frmExportaFichas : public Formulario {
    Q_OBJECT
public:
    explicit frmExportaFichas(QWidget* parent = nullptr);

    QFrame* shpGeral;
    QLabel* lblEmpresa;
    QLabel* lblEmpresaV;
    QLabel* lblClasse;
    QLabel* lblClasseV;
    QLabel* lblApuracao;
    QLabel* lblApuracaoV;

    // Unfinished: does nothing.
    void Ficha04AB() {}
};
