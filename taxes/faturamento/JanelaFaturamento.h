#pragma once

#include "core/interface/Formulario.h"

#include <QDate>
#include <QStringList>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTreeWidget;

// What the two revenue-history windows share: the company's data above, the year and the month
// chosen, the list of months with its buttons. Each window lays them out and adds its own amounts.
class JanelaFaturamento : public Formulario {
    Q_OBJECT
public:
    QLabel* lblClassificacaoV;
    QLabel* lblDataInicioV;
    QLabel* lblAtividadeV;
    QLabel* lblFaixaV;
    QComboBox* cboAno;
    QComboBox* cboMes;
    QPushButton* cmdAdicionar;
    QTreeWidget* lvwValores;
    QPushButton* cmdRemover;
    QPushButton* cmdSalvar;
    QPushButton* cmdFechar;

    // The months' names, January first.
    static const QStringList Meses;

protected:
    explicit JanelaFaturamento(QWidget* parent);

    // The company's data and stored months read once, when the window is first shown; a window
    // with nothing to ask for closes.
    void aoAtivar() override;
    // False when the window has nothing to ask for and is to close.
    virtual bool carrega() = 0;

    // The year list and the buttons wired to the window's steps, and the window centred: called
    // once the window has laid its controls out.
    void liga();
    // The company's start of activity shown ("1 de março de 2020").
    void mostraInicio();
    // The months of the chosen year from the company's start on in cboMes, none chosen, each with
    // its number; the period they make in lblFaixaV.
    void mesesDoAno();
    // The buttons below the list: Remover apart, Salvar and Fechar at the right.
    QHBoxLayout* botoes() const;

    virtual void escolheAno() = 0;
    virtual void adiciona() = 0;
    virtual void remove() = 0;
    virtual void salva() = 0;

    QDate inicio_;

private:
    bool carregada_ = false;
};
