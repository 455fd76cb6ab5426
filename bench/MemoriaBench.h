#pragma once

// The memory a step takes at its peak: the process's resident set, whose peak the kernel resets
// on request (/proc/self/clear_refs), read from /proc/self/status before and after the step. The
// memory the allocator kept from earlier steps is given back first, so that the step's own
// allocations raise the peak instead of reusing it. The anonymous part is sampled, its peak
// within 10 ms.

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <malloc.h>
#include <stdexcept>
#include <thread>
#include <unistd.h>
#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#endif

namespace bench {

// A field of /proc/self/status in kB (VmRSS, VmHWM); -1 where the system does not give it.
inline qint64 CampoDoStatus(const QByteArray& campo)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // A file of /proc tells no size: it is read whole.
    for (const QByteArray& linha : f.readAll().split('\n'))
        if (linha.startsWith(campo + ':'))
            return linha.mid(campo.size() + 1).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The resident memory before a step and at its peak, in MB; of it, the anonymous memory (what the
// process allocated, RssAnon, without the pages of files it maps, such as SQLite's database file
// under mmap) before and at its largest, read every 10 ms during the step.
struct PicoDeMemoria {
    double antes = -1, pico = -1;
    double anonimaAntes = -1, anonimaPico = -1;
    bool medido() const { return pico >= 0 && antes >= 0; }
    double acima() const { return pico - antes; }
    double anonimaAcima() const { return anonimaPico - anonimaAntes; }
};

// Runs the step with the peak reset before it: the resident set before it and its peak during it.
template <typename F> PicoDeMemoria MedePico(F&& passo)
{
    malloc_trim(0);
    const int zera = ::open("/proc/self/clear_refs", O_WRONLY);
    const bool zerado = zera >= 0 && ::write(zera, "5", 1) == 1;
    if (zera >= 0)
        ::close(zera);
    PicoDeMemoria m;
    m.antes = CampoDoStatus("VmRSS") / 1024.0;
    m.anonimaAntes = m.anonimaPico = CampoDoStatus("RssAnon") / 1024.0;
    std::atomic<bool> fim{false};
    // Under valgrind the samples would be counted as the step's instructions: none is taken.
    std::thread amostras([&] {
        while (!fim && !RUNNING_ON_VALGRIND) {
            m.anonimaPico = std::max(m.anonimaPico, CampoDoStatus("RssAnon") / 1024.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    passo();
    fim = true;
    amostras.join();
    m.anonimaPico = std::max(m.anonimaPico, CampoDoStatus("RssAnon") / 1024.0);
    // Without the reset the peak would be the whole run's: none is given.
    if (zerado)
        m.pico = CampoDoStatus("VmHWM") / 1024.0;
    return m;
}

// A line a measure in a process of its own prints for the one that started it.
inline QByteArray LinhaDoPico(const PicoDeMemoria& m)
{
    return QByteArray("pico ") + QByteArray::number(m.antes, 'f', 1) + ' ' +
           QByteArray::number(m.pico, 'f', 1) + ' ' + QByteArray::number(m.anonimaAntes, 'f', 1) +
           ' ' + QByteArray::number(m.anonimaPico, 'f', 1) + '\n';
}

// Runs this program again with the variables given added to its environment and reads the peak
// it printed (LinhaDoPico): a measure that nothing else the benchmark holds can raise. Throws
// when the run fails or prints none.
inline PicoDeMemoria PicoEmProcessoProprio(const QList<std::pair<QString, QString>>& variaveis)
{
    QProcess p;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const auto& [nome, valor] : variaveis)
        ambiente.insert(nome, valor);
    p.setProcessEnvironment(ambiente);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {});
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error("a medida de memória em processo próprio falhou");
    for (const QByteArray& linha : p.readAllStandardOutput().split('\n'))
        if (linha.startsWith("pico ")) {
            const QList<QByteArray> v = linha.split(' ');
            if (v.size() < 5)
                break;
            PicoDeMemoria m;
            m.antes = v[1].toDouble();
            m.pico = v[2].toDouble();
            m.anonimaAntes = v[3].toDouble();
            m.anonimaPico = v[4].toDouble();
            return m;
        }
    throw std::runtime_error("a medida de memória em processo próprio não deu seu pico");
}

} // namespace bench
