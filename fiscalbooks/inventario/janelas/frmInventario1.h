#pragma once

#include "core/interface/Formulario.h"

#include <QString>
#include <optional>
#include <utility>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class frmInventario;

// Adds or changes one item of the inventory form's year: description, whole quantity, unit
// value, product, unit and possession code; for the complete inventory, description, unit from
// its list, quantity, unit value and the IPI table code. The row is written through the
// inventory service and handed back to the form.
class frmInventario1 : public FormularioDialogo {
    Q_OBJECT
public:
    frmInventario1(frmInventario* inventario, QWidget* parent = nullptr);

    QLineEdit* txtDescricao;
    QLineEdit* txtQuantidade;
    QLineEdit* txtValor;
    QPushButton* cmdSalvar;
    QPushButton* cmdCancelar;
    QPushButton* cmdBuscaCodigo;
    QLineEdit* txtCodigo;
    QLineEdit* txtUnidade;
    QPushButton* cmdInserirProduto;
    QComboBox* cboCodigoPosse;
    QLabel* lblCodigo;
    QComboBox* cboUnidade; // the complete inventory's units
    QLineEdit* txtTipi;
    QPushButton* cmdBuscaTipi;

    // The row being changed ("0" adds), with its unit and possession code.
    void defineItem(qint64 codigo, const QString& unidade, const QString& posse);
    // The stored unit value of the row being changed: the box shows it to the cent, and the save
    // keeps it, every decimal, while the box keeps that text.
    void defineValor(double valor);

protected:
    void aoAtivar() override;

private:
    void salvar();
    void buscaProduto();
    void produtoMudou(const QString& codigo);
    void unidadeMudou(const QString& texto);
    void buscaTipi();
    void regraDoNivel();

    frmInventario* inventario_;
    bool completo_;
    bool posseDefinida_ = false;
    std::optional<std::pair<QString, double>> valorCarregado_;
    bool naRegraDoNivel_ = false;
};
