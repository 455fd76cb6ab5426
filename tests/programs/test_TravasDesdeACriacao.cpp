#include "core/banco/TrocaArquivoBanco.h"
#include "core/config/Ini.h"
#include "core/config/Pastas.h"
#include "core/programa/InstanciaUnica.h"

#include <QDir>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Watches folders for new files and reads each one's mode the moment its creation is told, while
// the creating process goes on: a file made open to others and narrowed afterwards is seen so.
class VigiaCriacoes {
public:
    explicit VigiaCriacoes(const QStringList& pastas) : fd_(::inotify_init1(IN_NONBLOCK))
    {
        for (const QString& pasta : pastas)
            pastas_[::inotify_add_watch(fd_, QFile::encodeName(pasta).constData(), IN_CREATE)] =
                pasta;
        fio_ = std::thread([this] { vigia(); });
    }
    ~VigiaCriacoes()
    {
        fim_ = true;
        fio_.join();
        ::close(fd_);
    }
    VigiaCriacoes(const VigiaCriacoes&) = delete;
    VigiaCriacoes& operator=(const VigiaCriacoes&) = delete;

    // The widest mode each file name was seen with.
    std::map<std::string, mode_t> modos() const
    {
        const std::lock_guard guarda(mutex_);
        return modos_;
    }

private:
    void vigia()
    {
        alignas(inotify_event) char buffer[16384];
        while (!fim_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            for (ssize_t i = 0; i < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + i);
                i += ssize_t(sizeof(inotify_event) + e->len);
                if (e->len == 0)
                    continue;
                const QString caminho = pastas_[e->wd] + u'/' + QString::fromUtf8(e->name);
                struct stat s {};
                if (::lstat(QFile::encodeName(caminho).constData(), &s) != 0)
                    continue;
                const std::lock_guard guarda(mutex_);
                modos_[e->name] |= s.st_mode & 0777;
            }
        }
    }

    int fd_;
    std::map<int, QString> pastas_;
    std::atomic<bool> fim_ = false;
    mutable std::mutex mutex_;
    std::map<std::string, mode_t> modos_;
    std::thread fio_;
};

// Whether a user other than this one can open the file for reading (a child process that takes
// the unprivileged user's identity tries it). Only a process that may change its user can ask.
bool OutroUsuarioLe(const QString& arquivo)
{
    const pid_t filho = ::fork();
    if (filho == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        const int fd = ::open(QFile::encodeName(arquivo).constData(), O_RDONLY);
        ::_exit(fd >= 0 ? 0 : 1);
    }
    int estado = 0;
    ::waitpid(filho, &estado, 0);
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

// Every lock file the programs make (the program's in the temporary folder and its data folder's
// "<Programa>.aberto" at its start, an INI file's ".lock" at each change, the database's
// ".troca" at a restore) is its user's from the instant it is created, whatever the process's
// mask: another user of the PC reaches the folders and still reads none of them.
TEST(LockFiles, EachIsItsUsersFromItsCreation)
{
    QTemporaryDir temporaria, dados;
    const QByteArray tmpAnterior = qgetenv("TMPDIR"), dadosAnterior = qgetenv("QUILLON_DIR");
    qputenv("TMPDIR", temporaria.path().toUtf8());
    qputenv("QUILLON_DIR", dados.path().toUtf8());
    // The folders open to every user, so that only the files' own modes keep them out.
    for (const QString& pasta : {temporaria.path(), dados.path()})
        ::chmod(QFile::encodeName(pasta).constData(), 0755);
    const mode_t mascara = ::umask(022);
    const QString ini = dados.filePath(QStringLiteral("quillon.ini"));
    const QString banco = dados.filePath(QStringLiteral("quillon.db"));
    const bool outroUsuario = ::geteuid() == 0;
    QStringList lidosPorOutro;
    {
        const VigiaCriacoes vigia({temporaria.path(), dados.path()});
        for (int vez = 0; vez < 60; ++vez) {
            const InstanciaUnica programa(Programa::Tervano);
            ASSERT_TRUE(programa.obtida());
            ASSERT_TRUE(GravaIni(QStringLiteral("TESTE"), QStringLiteral("Vez"),
                                 QString::number(vez), ini));
            const TrocaArquivoBanco troca(banco);
            ASSERT_TRUE(troca.obtida());
            if (outroUsuario && vez == 0)
                for (const QString& trava :
                     {temporaria.filePath(QStringLiteral("quillon-Tervano.lock")),
                      dados.filePath(QStringLiteral("Tervano.aberto")),
                      banco + QStringLiteral(".troca")})
                    if (OutroUsuarioLe(trava))
                        lidosPorOutro << trava;
        }
        ::usleep(100000);
        const std::map<std::string, mode_t> modos = vigia.modos();
        for (const char* trava :
             {"quillon-Tervano.lock", "Tervano.aberto", "quillon.ini.lock", "quillon.db.troca"}) {
            ASSERT_TRUE(modos.count(trava)) << trava;
            EXPECT_EQ(modos.at(trava), mode_t(0600))
                << trava << " 0" << std::oct << modos.at(trava);
        }
    }
    ::umask(mascara);
    for (const auto& [nome, valor] :
         {std::pair{"TMPDIR", tmpAnterior}, std::pair{"QUILLON_DIR", dadosAnterior}})
        if (valor.isEmpty())
            qunsetenv(nome);
        else
            qputenv(nome, valor);
    EXPECT_TRUE(lidosPorOutro.isEmpty()) << lidosPorOutro.join(u' ').toStdString();
}

} // namespace
