#pragma once

#include "declarations/sped/familia/ControlesSped.h"

class QDialog;
class QLineEdit;
class QWidget;

// What the windows of the digital journal and of the yearly accounting and tax file share: the
// period of the situation at its start, and the checks of the chart's links and of the closed
// year.

// The period of the situation chosen: the previous calendar year with both boxes open for the
// first one, else from the company's start of activity to the end of that year with both boxes
// closed (a company without that date keeps the period typed).
void PeriodoDaSituacao(QLineEdit* inicio, QLineEdit* fim, bool normal);

// The analytic accounts without a link to the referential chart: the question listing them and,
// on "Sim", their report. False when there are such accounts (the window must not open).
bool ConfereContasReferenciadas(QWidget* origem);

// The checks before a run, each with its message: a purpose chosen, a path, the period typed
// (both dates valid, within one year, the first not after the last) and the closed year of its
// end (the window closes when it is not closed; its message names the file, "a ECF", and is
// titled by the program's regime). True when the run may go on.
bool ConfereGeracao(QDialog* janela, const QString& arquivo, QComboBox* finalidade,
                    const QLineEdit* caminho, QLineEdit* inicio, QLineEdit* fim);
