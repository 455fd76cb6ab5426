/*
 * Marks a database file as being swapped through a lock file beside it, and tells this process's
 * swaps from others'. A TrocaArquivoBanco that gets the lock also enters the lock's path in a
 * process-wide set, until its destructor. ArquivoBancoEmTroca consults that set first, then the
 * holder recorded in the lock file.
 */
#include "TrocaArquivoBanco.h"

#include "core/config/ArquivosDoUsuario.h"

#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#endif

namespace {

QString ArquivoTroca(const QString& arquivo)
{
    // Made absolute so that a relative and a full path to one file give the same lock and the same
    // set entry.
    return QFileInfo(arquivo).absoluteFilePath() + QStringLiteral(".troca");
}

// The files this process swaps in now.
QSet<QString>& TrocasDesteProcesso()
{
    static QSet<QString> trocas;
    return trocas;
}

QMutex& GuardaTrocas()
{
    static QMutex guarda;
    return guarda;
}

constexpr int EsperaTrocaMs = 10000;

} // namespace

TrocaArquivoBanco::TrocaArquivoBanco(const QString& arquivo)
    : arquivo_(ArquivoTroca(arquivo)), trava_(arquivo_),
      obtida_(TravaArquivoDoUsuario(trava_, EsperaTrocaMs))
{
    if (obtida_) {
        const QMutexLocker guarda(&GuardaTrocas());
        TrocasDesteProcesso().insert(arquivo_);
    }
}

TrocaArquivoBanco::~TrocaArquivoBanco()
{
    // An object refused the lock entered nothing, and removing the path here could erase the
    // holder's entry.
    if (!obtida_)
        return;
    const QMutexLocker guarda(&GuardaTrocas());
    TrocasDesteProcesso().remove(arquivo_);
}

bool ArquivoBancoEmTroca(const QString& arquivo)
{
    const QString troca = ArquivoTroca(arquivo);
    {
        const QMutexLocker guarda(&GuardaTrocas());
        if (TrocasDesteProcesso().contains(troca))
            return false;
    }
    // Only read, never made here: two programs that look at once never see each other's look.
    qint64 pid = 0;
    QString maquina, programa;
    if (!QLockFile(troca).getLockInfo(&pid, &maquina, &programa))
        return false;
#ifdef Q_OS_UNIX
    // A lock left by a restore that was killed holds nothing.
    if (maquina == QSysInfo::machineHostName() && pid > 0 && ::kill(pid_t(pid), 0) != 0 &&
        errno == ESRCH)
        return false;
#endif
    // A holder on another machine cannot be probed by pid, and EPERM means the process exists:
    // both count as swapping.
    return true;
}

QString TextoRestauracaoEmAndamento()
{
    return QStringLiteral("Uma cópia de segurança está sendo restaurada no banco de dados neste "
                          "momento. Aguarde o fim da restauração e abra o programa de novo.");
}
