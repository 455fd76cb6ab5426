#pragma once

#include "core/interface/Mensagens.h"

#include <QDate>
#include <QString>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

// The controls the declaration windows share: the establishment with its lookup and name, the
// month list and the two date boxes of the period.

// "Janeiro" to "Dezembro", showing "Mês" before a choice.
QComboBox* CriaListaMeses(const QString& nome);
// Sets the boxes to the first and last day of the month (1 to 12) of that year, dd/mm/yyyy.
void PreenchePeriodoDoMes(QLineEdit* inicio, QLineEdit* fim, int mes, int ano);
// A date box typed as dd/mm/yyyy, named as its label reads: slashes put in while typing; a whole
// date leaves the focus in the box.
void PreparaCaixaData(QLineEdit* caixa, const QString& rotulo);

// The establishment's boxes: busca opens the company's establishments in the generic lookup and
// the code box takes the code chosen (empty when the user cancelled); the name box shows the
// name of the company's person whose code is in the code box.
void LigaEstabelecimento(QLineEdit* codigo, QLineEdit* nome, QPushButton* busca);

struct PeriodoDeclaracao {
    QDate inicio, fim;
};
// The period of the two boxes: both valid dd/mm/yyyy dates, the first not after the last.
std::optional<PeriodoDeclaracao> LePeriodo(const QLineEdit* inicio, const QLineEdit* fim);

// The date of a box typed dd/mm/yyyy; invalid when the text is no such date.
QDate DataDaCaixa(const QLineEdit* caixa);

// A check's message ("Aviso", information icon unless told), then the focus to the control it
// names.
void AvisoDeclaracao(const QString& texto, QWidget* foco = nullptr,
                     const QString& titulo = QStringLiteral("Aviso"),
                     IconeMensagem icone = IconeMensagem::Informacao);
