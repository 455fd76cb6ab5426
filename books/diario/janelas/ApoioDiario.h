#pragma once

#include <QString>

#include "core/relatorio/LinhaLivro.h"
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QWidget;

// What the two journal screens share.

// The entries' list: date, debit, credit, history, document and amount.
QTreeWidget* ListaDiario(QWidget* pai);

// What both screens start with: the screen named and titled, the book's number taken as a whole
// count, and the help and close buttons and the hidden labels of the period listed and of the
// closed-year mark made.
struct PecasDiario {
    QPushButton*& fechar;
    QPushButton*& manual;
    QLabel*& inicial;
    QLabel*& final;
    QLabel*& encerrado;
};
void ComecaTelaDiario(QWidget* tela, const QString& nome, QLineEdit* numero, const PecasDiario& p);

// The controls both screens wire alike.
struct ControlesDiario {
    QWidget* tela;
    QLineEdit* dataF;
    QPushButton* exibir;
    QPushButton* imprimir;
    QPushButton* manual;
    QPushButton* fechar;
};

// A final date of 10 characters moves the focus to "&Exibir >>" and runs the closed-year check;
// "&Exibir >>" and the print run their steps with a database failure shown and the screen kept;
// the help button opens the journal's video; "&Fechar" closes the screen.
void LigaControlesDiario(const ControlesDiario& c, const std::function<void()>& verifica,
                         const std::function<void()>& exibir,
                         const std::function<void()>& imprimir);

// Whether the year of the date text is closed; nothing when the text is no date or the read
// fails.
std::optional<bool> AnoEncerradoDaData(const QString& texto);

// The controls of a listing.
struct ListagemDiario {
    QLineEdit* dataI;
    QLineEdit* dataF;
    QLineEdit* numero;
    QLabel* periodoV;
    QLabel* inicial;
    QLabel* final;
    QTreeWidget* lista;
};

// Lists the company's entries of the program's books in the period of the date boxes (the
// account cells with their names when asked) and keeps the period in the labels; false, with
// nothing changed, when the dates are refused. A refused date takes the focus, but a refused
// final date only when focoNaFinal.
bool ListaLancamentosDiario(const ListagemDiario& c, bool contasComNome, LinhasLivro& linhas,
                            bool focoNaFinal = true);
