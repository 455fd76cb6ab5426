/*
 * Declares a dialog whose widgets are public, so a caller can reach the boxes directly, while the
 * handlers behind them stay private.
 */
#pragma once

#include "BarraCadastro.h"
#include "core/interface/Formulario.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The unit register ("Unidades"): the current company's units of measure.
class frmCadUnidades : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmCadUnidades(QWidget* parent = nullptr);

    QLabel* lblTitulo;
    BarraCadastro barra;
    QGroupBox* fraUnidades;
    QLabel* Label1;
    QLineEdit* txtCodigo;
    QPushButton* cmdBuscaCodigo;
    QLabel* Label8;
    QLineEdit* txtDescricao;
    QPushButton* cmdManual;

protected:
    bool aoDescarregar() override;

private:
    void carregaPorCodigo();
    void novoClicado(bool pressionado);
    void salvaClicado();
    void excluiClicado();
    void voltaAoVazio();

    // True while "Novo" is down: carregaPorCodigo then skips the read and salvaClicado sends no
    // code.
    bool novo_ = false;
};
