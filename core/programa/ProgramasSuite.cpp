#include "ProgramasSuite.h"

#include "core/config/Pastas.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>

QString ExecutavelSuite(const QString& nome)
{
#ifdef Q_OS_WIN
    return PastaPrograma() + u'/' + nome + QStringLiteral(".exe");
#else
    return PastaPrograma() + u'/' + nome;
#endif
}

bool ExisteProgramaSuite(const QString& nome)
{
    return QFileInfo(ExecutavelSuite(nome)).isFile();
}

bool IniciaProgramaSuite(const QString& nome)
{
    return QProcess::startDetached(ExecutavelSuite(nome), {}, PastaPrograma());
}

QString ArquivoTravaPrograma(Programa programa)
{
    return QDir::temp().filePath(QStringLiteral("quillon-%1.lock").arg(NomePrograma(programa)));
}

namespace {

// Whether another process holds the lock file.
bool TravaOcupada(const QString& arquivo)
{
    QLockFile trava(arquivo);
    if (trava.tryLock(0)) {
        trava.unlock();
        return false;
    }
    return trava.error() == QLockFile::LockFailedError;
}

} // namespace

bool ProgramaEmExecucao(Programa programa)
{
    return TravaOcupada(ArquivoTravaPrograma(programa));
}

QString ArquivoProgramaAberto(Programa programa)
{
    return CaminhoDados(QStringLiteral("%1.aberto").arg(NomePrograma(programa)));
}

bool ProgramaAbertoNestaPasta(Programa programa)
{
    return TravaOcupada(ArquivoProgramaAberto(programa));
}
