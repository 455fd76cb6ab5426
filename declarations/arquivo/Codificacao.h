#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// The one encoding of the declaration files: Latin-1 bytes, one per character, so widths in
// characters are widths in bytes. Dashes and curly quotes become their ASCII forms, any other
// character outside Latin-1 a "?"; control characters (and the line's separator) a blank.

// The text with every character replaced as above; separador is the field separator of a
// separated layout (none for fixed-width lines).
QString TextoDoArquivo(const QString& texto, QChar separador = QChar());

// The bytes of a text already replaced by TextoDoArquivo.
QByteArray BytesDoArquivo(const QString& texto);

// The digits 0-9 of a text, in order (a CNPJ, a CEP, an NCM without their punctuation).
QString SoDigitos(const QString& texto);
