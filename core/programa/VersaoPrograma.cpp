#include "VersaoPrograma.h"

#include <QCoreApplication>
#include <QVersionNumber>

QString TextoVersao(const QString& versao)
{
    const QVersionNumber numero = QVersionNumber::fromString(versao.trimmed());
    return QStringLiteral("Versão %1.%2.%3")
        .arg(numero.majorVersion())
        .arg(numero.minorVersion())
        .arg(numero.microVersion());
}

QString TextoVersao()
{
    return TextoVersao(QCoreApplication::applicationVersion());
}
