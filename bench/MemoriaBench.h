#pragma once

// The memory a step takes at its peak: the process's resident set, whose peak the kernel resets
// on request (/proc/self/clear_refs), read from /proc/self/status before and after the step. The
// memory the allocator kept from earlier steps is given back first, so that the step's own
// allocations raise the peak instead of reusing it.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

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

// The resident memory before a step and at its peak, in MB.
struct PicoDeMemoria {
    double antes = -1, pico = -1;
    bool medido() const { return pico >= 0 && antes >= 0; }
    double acima() const { return pico - antes; }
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
    passo();
    // Without the reset the peak would be the whole run's: none is given.
    if (zerado)
        m.pico = CampoDoStatus("VmHWM") / 1024.0;
    return m;
}

} // namespace bench
