#pragma once

#include "core/interface/Formulario.h"

class QLabel;

// What is new in the dashboard; a click on either icon ticks its row in the open dashboard's
// shortcut list (21 "Reabertura do Exercício", 19 "Selecionar Empresa"), nothing more: the
// tile follows at the next click in the list.
class frmDashInformacoes : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmDashInformacoes(QWidget* parent = nullptr);

    QLabel* Image3;
    QLabel* Label4;
    QLabel* imgSelecionarEmpresa;
    QLabel* lblSelecionarEmpresa;

    // Ticks the row of the dashboard's shortcut list.
    static void MarcaAtalho(int linha);
};
