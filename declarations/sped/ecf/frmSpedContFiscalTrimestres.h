#pragma once

#include "GeraEcf.h"
#include "core/interface/Formulario.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

// "Trimestres": the gross revenue and presumption rates of each quarter for IRPJ and CSLL, typed
// for the quarters without books.
// "Confirmar" accepts only when every quarter of the period has both amounts and both rates.
class frmSpedContFiscalTrimestres : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmSpedContFiscalTrimestres(QWidget* parent = nullptr);

    // The quarters of the period, counted back from the fourth (4: all, 1: the fourth only).
    void defineTrimestres(int trimestres) { trimestres_ = trimestres; }
    // The quarters whose books hold revenue show the books' computation (the gross revenue, the
    // rate of its largest share) and take no typing: the file writes that computation.
    void mostraLivros(const std::array<ApuracaoTrimestreEcf, 4>& livros);
    // What was typed, quarter 1 to 4.
    std::array<TrimestreEcf, 4> trimestres() const;

    QLabel* lblTitulo;
    QLabel* Label17;
    QTabBar* tbsTrimestre;
    std::array<QGroupBox*, 4> fra;
    std::array<QLineEdit*, 4> txtReceitaBrutaImpRenda;
    std::array<QComboBox*, 4> cboPercentualImpRenda;
    std::array<QLineEdit*, 4> txtReceitaBrutaCSLL;
    std::array<QComboBox*, 4> cboPercentualCSLL;
    QPushButton* cmdConfirma;
    QPushButton* cmdCancelarSped;

private:
    void confirma();

    int trimestres_ = 4;
    std::array<bool, 4> doLivro_{}; // the quarters the books fill, which take no typing
};
