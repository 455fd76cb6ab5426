#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringView>

// The one encoding of the declaration files: Latin-1 bytes, one per character, so widths in
// characters are widths in bytes. Dashes and curly quotes become their ASCII forms, any other
// character outside Latin-1 a "?"; control characters (and the line's separator) a blank.

// Whether every character of the text goes into the file as it is (TextoDoArquivo keeps it).
bool PassaNoArquivo(QStringView texto, QChar separador = QChar());

// The text with every character replaced as above; separador is the field separator of a
// separated layout (none for fixed-width lines).
QString TextoDoArquivo(const QString& texto, QChar separador = QChar());

// Appends to the file's bytes those of a text already replaced by TextoDoArquivo.
void AcrescentaBytesDoArquivo(QByteArray& bytes, QStringView texto);
