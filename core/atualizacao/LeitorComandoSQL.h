#pragma once

#include <QString>
#include <stdexcept>

// Reads a statement of a downloaded file token by token, as data: words, symbols and literal
// values. Nothing read here is ever run as SQL text.

// A value as the file writes it: a text in single quotes (a quote doubled inside), a number,
// NULL, TRUE or FALSE, or a date between "#" signs ("#05 jan 2024#", "#2024-01-05#").
struct Literal {
    enum Tipo { Texto, Numero, Nulo, Logico, Data } tipo;
    QString texto;
};

// What does not read; the text says what and where.
class ErroLinha : public std::runtime_error {
public:
    explicit ErroLinha(const QString& motivo) : std::runtime_error(motivo.toStdString()) {}
};

class LeitorLinha {
public:
    explicit LeitorLinha(const QString& linha) : s_(linha) {}

    // The next word (letters, digits, "_") in lower case, or "" when none stands here.
    QString palavra();
    bool simbolo(QChar c);
    void exige(QChar c);
    void exigePalavra(const QString& p);
    // A comparison operator: "=", "<>", "<=", ">=", "<" or ">"; "" when none stands here.
    QString operador();
    Literal valor();
    bool fim();

private:
    void pulaBrancos();
    QString texto();

    QString s_;
    qsizetype i_ = 0;
};
