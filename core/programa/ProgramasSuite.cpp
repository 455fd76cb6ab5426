#include "ProgramasSuite.h"

#include "core/config/ArquivosDoUsuario.h"
#include "core/config/Pastas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <atomic>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>
#endif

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

void TerminaComOPrograma(QProcess& processo)
{
#ifdef Q_OS_LINUX
    const pid_t programa = ::getpid();
    processo.setChildProcessModifier([programa] {
        // A program that ended before this line leaves the tool to another parent.
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != programa)
            ::_exit(127);
    });
#else
    Q_UNUSED(processo);
#endif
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
    if (TravaArquivoDoUsuario(trava)) {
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

namespace {

const QString SufixoAberto = QStringLiteral(".aberto");
// Copies of one program that may work on one data folder at once.
constexpr int CopiasPorPasta = 9;

QString& InstanciaDoProcesso()
{
    static QString instancia;
    return instancia;
}

QString& InstanciaDaThread()
{
    static thread_local QString instancia;
    return instancia;
}

} // namespace

QString InstanciaPrograma()
{
    if (!InstanciaDaThread().isEmpty())
        return InstanciaDaThread();
    const QString processo =
        InstanciaDoProcesso().isEmpty() ? NomePrograma(ProgramaAtual()) : InstanciaDoProcesso();
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->thread() == QThread::currentThread())
        return processo;
    static std::atomic<int> threads = 1;
    InstanciaDaThread() = QStringLiteral("%1#%2").arg(processo).arg(++threads);
    return InstanciaDaThread();
}

void DefineInstanciaPrograma(const QString& instancia)
{
    InstanciaDoProcesso() = instancia;
}

void DefineInstanciaDestaThread(const QString& instancia)
{
    InstanciaDaThread() = instancia;
}

QString ArquivoProgramaAberto(const QString& instancia)
{
    return CaminhoDados(instancia + SufixoAberto);
}

QString TomaArquivoProgramaAberto(Programa programa, std::optional<QLockFile>& trava)
{
    for (int copia = 1; copia <= CopiasPorPasta; ++copia) {
        const QString instancia =
            copia == 1 ? NomePrograma(programa)
                       : QStringLiteral("%1-%2").arg(NomePrograma(programa)).arg(copia);
        trava.emplace(ArquivoProgramaAberto(instancia));
        if (TravaArquivoDoUsuario(*trava))
            return instancia;
    }
    trava.reset();
    return NomePrograma(programa);
}

QStringList InstanciasAbertasNestaPasta()
{
    const QString propria = InstanciaPrograma();
    QStringList abertas;
    const QDir pasta(PastaDados());
    for (const QString& nome :
         pasta.entryList({QStringLiteral("*") + SufixoAberto}, QDir::Files, QDir::Name)) {
        const QString instancia = nome.chopped(SufixoAberto.size());
        if (instancia != propria && TravaOcupada(pasta.filePath(nome)))
            abertas << instancia;
    }
    return abertas;
}

QString ProgramaDaInstancia(const QString& instancia)
{
    static const QRegularExpression copia(QStringLiteral("[-#]\\d+$"));
    return QString(instancia).remove(copia);
}
