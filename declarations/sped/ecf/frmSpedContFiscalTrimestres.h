#pragma once

#include "GeraEcf.h"
#include "core/interface/Formulario.h"

#include <array>

class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTreeWidget;

// "Trimestres": the gross revenue and presumption rates of each quarter for IRPJ and CSLL, typed
// for the quarters without books.
// "Confirmar" accepts only when every quarter of the period has both amounts and both rates.
class frmSpedContFiscalTrimestres : public FormularioDialogo {
    Q_OBJECT
public:
    explicit frmSpedContFiscalTrimestres(QWidget* parent = nullptr);

    // The quarters of the period, counted back from the fourth (4: all, 1: the fourth only).
    void defineTrimestres(int trimestres) { trimestres_ = trimestres; }
    // The quarters whose books hold revenue show the books' computation and take no typing: the
    // file writes that computation, one revenue line per presumption rate (and one of the income
    // the base takes in full), which the quarter's lists show in place of the typed box and rate.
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
    // The books' revenue lines of a quarter: the rate ("4 - 8%") and the revenue.
    std::array<QTreeWidget*, 4> lvwReceitasImpRenda;
    std::array<QTreeWidget*, 4> lvwReceitasCSLL;
    QPushButton* cmdConfirma;
    QPushButton* cmdCancelarSped;

private:
    void confirma();

    int trimestres_ = 4;
    std::array<bool, 4> doLivro_{}; // the quarters the books fill, which take no typing
    std::array<QFormLayout*, 4> camposImpRenda_{}, camposCSLL_{};
};
