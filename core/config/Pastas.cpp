#include "Pastas.h"
#include "ArquivosDoUsuario.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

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

bool CriaComoDoUsuario(const std::function<bool()>& cria)
{
#ifdef Q_OS_UNIX
    // The mask is the process's: one creation at a time sets it and puts it back.
    static QMutex guarda;
    const QMutexLocker trava(&guarda);
    const mode_t anterior = ::umask(077);
    const bool feito = cria();
    ::umask(anterior);
    return feito;
#else
    return cria();
#endif
}

bool GravaArquivoDoUsuario(const QString& arquivo, const QByteArray& conteudo)
{
    QSaveFile f(arquivo);
    return CriaComoDoUsuario([&f] { return f.open(QIODevice::WriteOnly); }) &&
           f.write(conteudo) == conteudo.size() &&
           f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) && f.commit();
}

bool TravaArquivoDoUsuario(QLockFile& trava, int esperaMs)
{
    // Each try is made under the mask, so the file is its user's from its creation; the waits
    // between tries are not, so no other file of the process waits on them.
    const QDeadlineTimer prazo(esperaMs);
    for (;;) {
        if (CriaComoDoUsuario([&trava] { return trava.tryLock(0); }))
            break;
        if (trava.error() != QLockFile::LockFailedError || prazo.hasExpired())
            return false;
        QThread::msleep(std::clamp<qint64>(prazo.remainingTime(), 1, 50));
    }
    // A lock file left by an earlier version may stand with wider permissions.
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
    if (!CriaPastaDoUsuario(QFileInfo(caminho).path()) ||
        !CriaComoDoUsuario([&caminho] { return QDir().mkdir(caminho); }))
        return QFileInfo(caminho).isDir();
    return QFile::setPermissions(caminho, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
}
