#pragma once

#include "core/interface/Formulario.h"

#include <QVector>

class QLabel;
class QLineEdit;
class QPushButton;

// The model chart of accounts in nine pages, drawn from the standard chart that ships with the
// database, with buttons to go forward and back.
class frmExemploPlano : public Formulario {
    Q_OBJECT
public:
    explicit frmExemploPlano(QWidget* parent = nullptr);

    QVector<QLabel*> img;
    QLineEdit* txtIndex;
    QPushButton* cmdVoltar;
    QPushButton* cmdAvancar;
    QPushButton* cmdFechar;

    static constexpr int UltimaPagina = 8;

    void mostraPagina(int pagina);

protected:
    void aoCarregar() override;

private:
    int pagina_ = 0;
};
