#include "config/Pastas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString PastaDados()
{
    QString pasta = qEnvironmentVariable("QUILLON_DIR");
    // One folder for the four programs, whatever name each executable carries.
    if (pasta.isEmpty())
        pasta = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                QStringLiteral("/Quillon");
    if (!QFileInfo::exists(pasta) && QDir().mkpath(pasta))
        QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ExeOwner);
    return QDir::cleanPath(pasta);
}

QString CaminhoDados(const QString& nome)
{
    return PastaDados() + u'/' + nome;
}

QString PastaPrograma()
{
    // Tests point it at a folder of stand-in programs.
    const QString pasta = qEnvironmentVariable("QUILLON_PROGRAMAS");
    return pasta.isEmpty() ? QCoreApplication::applicationDirPath() : QDir::cleanPath(pasta);
}

bool RestringeAoUsuario(const QString& arquivo)
{
    return QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
