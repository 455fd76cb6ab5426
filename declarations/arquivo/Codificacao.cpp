#include "arquivo/Codificacao.h"

#include <QList>

QString TextoDoArquivo(const QString& texto, QChar separador)
{
    QString saida;
    saida.reserve(texto.size());
    for (const char32_t c : texto.toUcs4()) {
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

QByteArray BytesDoArquivo(const QString& texto)
{
    return texto.toLatin1();
}

QString SoDigitos(const QString& texto)
{
    QString d;
    for (const QChar c : texto)
        if (c >= u'0' && c <= u'9')
            d += c;
    return d;
}
