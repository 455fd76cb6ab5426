#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "core/interface/SemFalhaBanco.h"
#include "core/relatorio/LinhaLivro.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QWidget;

// What the book screens share: their date boxes, book number, list and buttons.

// A date box, named as its label reads (a date the window may do without has no name): at most 10
// characters typed through the date mask, whole text selected on focus, and Enter moves to the next
// control while the box holds a valid date.
QLineEdit* CaixaData(const QString& nome, QWidget* pai, const QString& rotulo);

// Runs the step each time the date box's text reaches a whole date's 10 characters (the focus
// stays in the box).
void AoCompletarData(QLineEdit* data, const std::function<void()>& passo);

// The months of the year, "Mês" until one is chosen; typing is discarded, the month is only
// picked from the list.
QComboBox* CaixaMeses(const QString& nome);

// The month at the index (0 for January) of the year (0: the current year) into the two date
// boxes, from its first to its real last day (also the 29th of February of a leap year).
void PeriodoDoMes(int indice, QLineEdit* dataI, QLineEdit* dataF, int ano = 0);

// A book number of 0 (empty, or no number) becomes "1"; any other text stays as typed.
void CorrigeNumeroLivro(QLineEdit* numero);

// A list view in report mode with these column headings; the columns after the first two are
// right-aligned unless named in esquerda.
QTreeWidget* ListaLivro(const QString& nome, const QStringList& colunas, const QList<int>& esquerda,
                        QWidget* pai);

// Fills the list with the rows' first cells, one item per row; the item's key (data of column
// 0) is the given prefix and the row's position.
void PreencheLista(QTreeWidget* lista, const LinhasLivro& linhas);

// The text of the program's window captions: "Raziviv Nacional" in Tervano, "Varnel" otherwise.
QString MarcaPrograma();

// The buttons every book screen wires alike.
struct BotoesLivro {
    QPushButton* exibir;
    QPushButton* imprimir;
    QPushButton* manual;
    QPushButton* fechar;
};

// "&Exibir >>" and the print run their steps with a database failure shown and the screen kept;
// the help button opens the book's video; "&Fechar" closes the screen.
void LigaBotoesLivro(QWidget* tela, const BotoesLivro& botoes, const std::function<void()>& exibir,
                     const std::function<void()>& imprimir,
                     const QString& video = QStringLiteral("18 Livro Diario"));
