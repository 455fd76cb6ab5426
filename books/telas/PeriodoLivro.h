#pragma once

#include <QDate>
#include <QString>

class QLineEdit;

// The period typed in a book screen's two date boxes.
struct PeriodoDigitado {
    QDate inicio;
    QDate fim;
    // The box that takes the focus after a refusal: the first bad date's, or the initial date's
    // when the final date comes before it. None when the period holds.
    QLineEdit* recusada = nullptr;

    bool valido() const { return recusada == nullptr; }
};

// Reads the period of the two boxes; a refused period shows its message first ("Por favor,
// informe a data inicial do <livro>.", the final date likewise, or the order of the dates) and
// leaves the focus to the caller.
PeriodoDigitado LePeriodoLivro(QLineEdit* dataI, QLineEdit* dataF, const QString& livro);
