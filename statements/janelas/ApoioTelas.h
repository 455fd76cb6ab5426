#pragma once

#include "core/interface/ControlesNomeados.h"
#include "statements/modelos/NotasExplicativas.h"

#include "core/interface/NumeroDaCaixa.h"

#include "company/comum/Campos.h"

#include <QString>

class QLabel;
class QPushButton;
class QTreeWidget;
class QWidget;
class ErroBanco;

// What the statement screens share.

// The foot of a screen: the help button (when given) on the left, opening the video; the
// others on the right; the first of them closes the screen.
class QHBoxLayout;
QHBoxLayout* RodapeTela(QWidget* tela, QPushButton* ajuda, const QString& video,
                        QPushButton* fechar, QPushButton* acao);
// A caption, its control and the rest of the row empty.
QHBoxLayout* LinhaRotulo(QWidget* rotulo, QWidget* controle);
// A database failure said in Portuguese: what could not be done and the database's words; the
// window stays open.
void AvisaFalhaBanco(const QString& oque, const ErroBanco& erro);
// A list view of report mode with these columns; the columns after the first are right-aligned.
QTreeWidget* ListaDemonstracao(const QString& nome, const QStringList& colunas, QWidget* pai);

#include "statements/modelos/BalancoPatrimonial.h"
#include "statements/modelos/Demonstrativo.h"

class QLineEdit;

// Shows income-statement rows in a list: caption and amount ("#,##0.00", empty on headings),
// bold where the row says so.
void PreencheDemonstrativo(QTreeWidget* lista, const QVector<LinhaDemonstrativo>& linhas);
// Shows balance-sheet rows: groups in bold, accounts in blue.
void PreencheBalanco(QTreeWidget* lista, const QVector<LinhaBalanco>& linhas);
// A money box: the amount mask, whole text selected on focus.
QLineEdit* CaixaValor(const QString& nome, QWidget* pai);
