#pragma once

#include "core/interface/Formulario.h"

class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// A book's screen over a period, listed before it prints: the print stays off while the list
// holds nothing (as each showing finds it), and the screen frees the side bar when it closes.
class LivroDoPeriodo : public Formulario {
    Q_OBJECT
protected:
    using Formulario::Formulario;

    // The month list that fills the period's dates, the list the print takes its rows from and
    // the print's button.
    void ligaLivro(QComboBox* meses, QLineEdit* inicio, QLineEdit* fim, QTreeWidget* lista,
                   QPushButton* imprimir);
    // The footer's buttons at its right: the print, the help and closing.
    static void BotoesDoRodape(QHBoxLayout* rodape, QPushButton* imprimir, QPushButton* manual,
                               QPushButton* fechar);

    void aoAtivar() override;
    bool aoDescarregar() override;

private:
    QTreeWidget* lista_ = nullptr;
    QPushButton* imprimir_ = nullptr;
};
