#pragma once

#include "core/interface/Formulario.h"

#include <QDateTime>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "SPED - Contribuições": the EFD PIS/COFINS file of the current company for a period of one
// month at most, written where the user chooses. Brevant and Orlumo.
class frmSpedPisCofins : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmSpedPisCofins(QWidget* parent = nullptr);

    QComboBox* cboMeses;
    QLineEdit* txtDataIni;
    QLineEdit* txtDataFim;
    QComboBox* cboFinalidadeArquivo;
    QLabel* lblNumeroReciboAnterior;
    QLineEdit* txtNrReciboAnterior;
    QComboBox* cboIndicadorSituacao;
    QLineEdit* txtNumeroLivroOrdem;
    QLineEdit* txtCaminho;
    QPushButton* cmdBuscaCaminho;
    QPushButton* cmdGerar;

protected:
    void aoCarregar() override;
    bool aoDescarregar() override;

private:
    void escolheFinalidade();
    void buscaCaminho();
    void gera();
    // The checks before a run, each with its message; false when one failed.
    bool confere();
    QString recibo() const;

    QDateTime aberta_;
};
