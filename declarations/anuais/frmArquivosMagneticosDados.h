#pragma once

#include "core/interface/Formulario.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Gerar Arquivo": the year and the book number of a yearly book file; the hidden
// lblTipoArquivo ("ENT", "SAI" or "INV"), set by the menu, tells which book.
class frmArquivosMagneticosDados : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmArquivosMagneticosDados(QWidget* parent = nullptr);

    QGroupBox* Frame1;
    QLabel* Label2;
    QLineEdit* txtAno;
    QPushButton* cmdAnoMenosUm;
    QPushButton* cmdAnoMaisUm;
    QLabel* Label1;
    QLineEdit* txtNLivro;
    QPushButton* cmdMenosUm;
    QPushButton* cmdMaisUm;
    QLabel* lblTipoArquivo;
    QPushButton* cmdGerar;
    QPushButton* cmdFechar;

private:
    void gera();
};
