#include "Pastas.h"
#include "ArquivosDoUsuario.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

QString PastaDados()
{
    QString pasta = qEnvironmentVariable("QUILLON_DIR");
    // One folder for the four programs, whatever name each executable carries.
    if (pasta.isEmpty())
        pasta = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                QStringLiteral("/Quillon");
    CriaPastaDoUsuario(pasta);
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

bool GravaArquivoDoUsuario(const QString& arquivo, const QByteArray& conteudo)
{
    QSaveFile f(arquivo);
    return f.open(QIODevice::WriteOnly) && f.write(conteudo) == conteudo.size() &&
           f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) && f.commit();
}

bool TravaArquivoDoUsuario(QLockFile& trava, int esperaMs)
{
    if (!trava.tryLock(esperaMs))
        return false;
    if (RestringeAoUsuario(trava.fileName()))
        return true;
    trava.unlock();
    return false;
}

bool CriaPastaDoUsuario(const QString& pasta)
{
    const QString caminho = QDir::cleanPath(QFileInfo(pasta).absoluteFilePath());
    if (QFileInfo(caminho).isDir())
        return true;
    if (!CriaPastaDoUsuario(QFileInfo(caminho).path()) || !QDir().mkdir(caminho))
        return QFileInfo(caminho).isDir();
    return QFile::setPermissions(caminho, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
}
