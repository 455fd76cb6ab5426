#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>

// The tax rows of a note as the save writes them, with each row's part of the note's accounting
// value, kept by the save on the note as one text (LinhasLivro) so the books read a note's rows
// with the note instead of reading its tax rows. Each row holds its columns as stored: texts
// (NULL apart from empty), amounts in cents, the rate as the double stored, the tax (NULL for a
// row that states none), its line, the item's expenses, freight, insurance and discount, and the
// part with its item's line. The text is ASCII but for the texts' own bytes (UTF-8), each
// text led by its length in bytes, so any code can stand in it.

// A row as the save writes it: its texts as views of the row's own (a null view for NULL).
struct LinhaGuardada {
    QStringView produto, tributo, cfop, indicadorBase;
    qint64 base = 0, reducao = 0; // cents
    double aliquota = 0;
    std::optional<qint64> imposto; // cents; none for NULL
    qint64 linha = 0;
    qint64 despesas = 0, frete = 0, seguro = 0, desconto = 0; // cents
    qint64 parte = 0, linhaItem = 0;
};

// Appends one row to a note's text (its room grown as it needs, more than it keeps).
void EscreveLinhaGuardada(QString& texto, const LinhaGuardada& l);

// A row as read back: its texts as views into the note's text (a null view for NULL).
struct LinhaGuardadaLida {
    QByteArrayView produto, tributo, cfop, indicadorBase;
    qint64 base = 0, reducao = 0;
    double aliquota = 0;
    std::optional<qint64> imposto;
    qint64 linha = 0;
    qint64 despesas = 0, frete = 0, seguro = 0, desconto = 0;
    qint64 parte = 0, linhaItem = 0;
};

// The rows of a note's text, one after another.
class LeitorLinhasGuardadas {
public:
    explicit LeitorLinhasGuardadas(QByteArrayView texto)
        : p_(texto.data()), fim_(texto.data() + texto.size())
    {
    }
    // The next row into `l`; false at the end, or where the text is not a row (then `valido`
    // is false).
    bool proxima(LinhaGuardadaLida& l);
    bool valido() const { return valido_; }

private:
    bool texto(QByteArrayView& v);
    bool inteiro(qint64& v);
    bool inteiroOuNulo(std::optional<qint64>& v);
    bool real(double& v);
    const char* p_;
    const char* fim_;
    bool valido_ = true;
};
