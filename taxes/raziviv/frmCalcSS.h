#pragma once

#include "Calculo.h"
#include "ExtratoSimplificado.h"
#include "core/interface/Formulario.h"

#include <QPointer>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;
class QTreeWidget;

// The monthly computation of the simplified regime's unified tax: the period and its revenue
// history, the payroll history, and the revenue and amounts due per revenue account and
// establishment, with the printable simplified statement.
class frmCalcSS : public Formulario {
    Q_OBJECT
public:
    explicit frmCalcSS(QWidget* parent = nullptr);

    QLabel* lblTitulo;
    QLabel* lblSubTitulo;
    QTabBar* TabStrip1;
    QStackedWidget* paginas;
    QWidget* Frame1;
    QWidget* Frame2;
    QWidget* Frame3;
    QLabel* lblEmpresa;
    QLabel* lblEmpresaV;
    QLabel* lblMesReferencia;
    QComboBox* cboMes;
    QComboBox* cboAno;
    QTreeWidget* lvwHistFat;
    QComboBox* cboMesSalarios;
    QComboBox* cboAnoSalarios;
    QLineEdit* txtSalario;
    QPushButton* cmdAdicionarSalario;
    QPushButton* cmdRemoverSalario;
    QTreeWidget* lvwSalarios;
    QRadioButton* optICMS;
    QRadioButton* optISS;
    QRadioButton* optNenhum;
    QLineEdit* txtVlrFixo;
    QTreeWidget* lvwRecs;
    QTreeWidget* lvwVlrDevidos;
    QPushButton* cmdManual;
    QPushButton* cmdImprimir;
    QPushButton* cmdFechar;

    // The statement of the last computation, which the print window shows.
    std::shared_ptr<const Extrato> extrato() const { return extrato_; }

protected:
    void aoAtivar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool preparaJanela();
    void escolheMes();
    void escolheAba(int aba);
    void CarregaEstabelecimentos();
    void CarregaHistoricoFaturamento();
    void CarregaHistoricoSalarios();
    void carregaHistoricos();
    void avisaFolhaSalarios();
    // Reads the lists and the month's entries, then computes.
    void calculaDoBanco();
    // Computes again from what the last reading kept, with the fixed amount as it stands.
    void CalculaValoresDevidos();
    void mostraResultado(const ResultadoCalculo& r);
    void adicionaSalario();
    void removeSalario();
    void imprime();
    int mes() const;
    int ano() const;

    bool preparada_ = false;
    QDate inicio_;
    std::optional<EntradaCalculo> entrada_;
    std::shared_ptr<Extrato> extrato_;
    QPointer<QWidget> impressao_;
};

// Opens the print window of the computation's statement (frmCalcSSImprimir) for the window.
QWidget* CriaImpressaoCalcSS(QWidget* pai);
