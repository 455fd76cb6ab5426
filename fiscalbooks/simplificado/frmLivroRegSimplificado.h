#pragma once

#include "DefinicaoRegSimplificado.h"
#include "LivroRegSimplificado.h"
#include "core/interface/Formulario.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

// The selection window of a simplified register (frmLivroRegSimplificado,
// frmLivroRegSaidaSimplificado and Tervano's AnoMes twins): establishment, year, month, state
// (Tervano) and book number; the screen lists the chosen month's rows (the year's up to that
// month in the annual register) and "&Imprimir" hands the print window the book to print.
class frmLivroRegSimplificado : public Formulario {
    Q_OBJECT
public:
    explicit frmLivroRegSimplificado(DefinicaoRegSimplificado definicao, QWidget* parent = nullptr);

    QLabel* lblTitulo;
    QComboBox* cboEstabelecimento;
    QComboBox* cboAno;
    QComboBox* cboMes;
    QComboBox* cboEstado; // Tervano only
    QRadioButton* optPeriodo;
    QRadioButton* optMes; // the month registers only
    QLineEdit* txtDtaInicio;
    QLineEdit* txtDtaFinal;
    QLineEdit* txtNumero;
    QTreeWidget* lvwLista;
    QLineEdit* txtTotal; // Tervano only
    QPushButton* cmdImprimir;
    QPushButton* cmdFechar;

    const DefinicaoRegSimplificado& definicao() const { return definicao_; }

    // The screen list of the chosen month (of the year up to it, annual), its dates and total.
    void ObtemLista();
    // The chosen month's list without its total; nothing in the programs calls it.
    void ObtemListaMes();
    // The states of the period's persons, then an empty item; none chosen.
    void PopulaEstados(const QDate& inicio, const QDate& fim);
    // The book of the print: "Por Período" from the year's start of the book to the end of the
    // chosen month, "Por Mês" the month on screen.
    LivroRegSimplificado LivroImpressao() const;
    // The book the last print step handed over.
    const LivroRegSimplificado& livroImpresso() const { return livroImpresso_; }
    void cmdImprimir_Click();

protected:
    void aoAtivar() override;
    bool aoDescarregar() override;

private:
    // The rows of the chosen month, or of the year up to it, into the list and the date boxes.
    void lista(bool doAno, bool comTotal);
    // Fills the lists that are empty and chooses their last items, as the window is shown.
    void preparaSelecao();
    void preencheMeses();
    void mesEscolhido();
    int anoEscolhido() const;
    int mesDaLista() const;
    EstabelecimentoReg estabelecimento() const;
    QString ufEscolhida() const;
    // The yearly files of the books of entries and of exits of the chosen year and book number;
    // nothing in the programs calls it.
    void GeraArquivosAnuais();

    DefinicaoRegSimplificado definicao_;
    LivroRegSimplificado livroImpresso_;
    bool preparada_ = false;
};
