/*
 * Prepares text for the files in two steps: TextoDoArquivo replaces what a file cannot hold, then
 * AcrescentaBytesDoArquivo stores one byte per UTF-16 unit. Passa decides what needs no
 * replacement, so its ranges must stay in line with the branches of TextoDoArquivo.
 */
#include "Codificacao.h"

#include <QList>
#include <algorithm>

namespace {

// Whether a character of UTF-16 goes into the file as it is.
bool Passa(char16_t c, QChar separador)
{
    return c >= 0x20 && (c < 0x7f || c >= 0xa0) && c <= 0xff &&
           (separador.isNull() || c != separador.unicode());
}

} // namespace

bool PassaNoArquivo(QStringView texto, QChar separador)
{
    return std::all_of(texto.cbegin(), texto.cend(),
                       [separador](QChar c) { return Passa(c.unicode(), separador); });
}

QString TextoDoArquivo(const QString& texto, QChar separador)
{
    // Most texts pass whole: they are kept as they are, without a copy.
    if (PassaNoArquivo(texto, separador))
        return texto;
    QString saida;
    saida.reserve(texto.size());
    // Walks whole code points, so a character stored as a surrogate pair becomes one "?" and not
    // two.
    for (const char32_t c : texto.toUcs4()) {
        // Tested first because the separator is itself printable: a ";" inside a value would
        // otherwise split the field.
        if (c < 0x20 || (c >= 0x7f && c < 0xa0) ||
            (!separador.isNull() && c == separador.unicode()))
            saida += u' ';
        else if (c == 0x2013 || c == 0x2014 || c == 0x2212)
            saida += u'-';
        else if (c == 0x2018 || c == 0x2019)
            saida += u'\'';
        else if (c == 0x201c || c == 0x201d)
            saida += u'"';
        else if (c > 0xff)
            saida += u'?';
        else
            saida += QChar(char16_t(c));
    }
    return saida;
}

void AcrescentaBytesDoArquivo(QByteArray& bytes, QStringView texto)
{
    // The buffer grows once and is then filled from its old end, leaving the earlier bytes as they
    // were.
    const qsizetype inicio = bytes.size();
    bytes.resize(inicio + texto.size());
    char* byte = bytes.data() + inicio;
    for (const QChar c : texto)
        *byte++ = c.unicode() > 0xff ? '?' : char(c.unicode());
}
