#pragma once

// A measure against its floor in turns: each round runs the floor and the program one after the
// other (the one that went second last round goes first), so a change in a shared machine's speed
// falls on both; the medians of the rounds and of their ratios are printed beside the machine's
// load (/proc/loadavg) before and after.

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace bench {

// The machine's load averages over 1, 5 and 15 minutes, as /proc/loadavg gives them.
inline QByteArray CargaDaMaquina()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return "?";
    const QList<QByteArray> campos = f.readLine().split(' ');
    return campos.size() < 3 ? QByteArray("?") : campos.mid(0, 3).join(' ');
}

// QUILLON_BENCH_RODADAS asks for more rounds; never fewer than three.
inline int Rodadas()
{
    return std::max(3, qEnvironmentVariableIntValue("QUILLON_BENCH_RODADAS"));
}

inline double Mediana(QList<double> v)
{
    std::sort(v.begin(), v.end());
    const qsizetype m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// The milliseconds of each round of both sides, and the loads before and after.
struct Turnos {
    QList<double> piso, programa, razoes;
    QByteArray cargaAntes, cargaDepois;
    double medianaPiso() const { return Mediana(piso); }
    double medianaPrograma() const { return Mediana(programa); }
    double medianaRazao() const { return Mediana(razoes); }
};

// Milliseconds a step takes, timed by the caller (what it prepares is left out) or, when it
// returns a negative value, by its whole run.
using Passo = std::function<double()>;

inline double Cronometra(const Passo& passo)
{
    QElapsedTimer relogio;
    relogio.start();
    const double proprio = passo();
    return proprio >= 0 ? proprio : relogio.nsecsElapsed() / 1e6;
}

inline Turnos EmTurnos(const Passo& piso, const Passo& programa)
{
    Turnos t;
    t.cargaAntes = CargaDaMaquina();
    for (int rodada = 0; rodada < Rodadas(); ++rodada) {
        double p = 0, q = 0;
        if (rodada % 2 == 0) {
            p = Cronometra(piso);
            q = Cronometra(programa);
        } else {
            q = Cronometra(programa);
            p = Cronometra(piso);
        }
        t.piso << p;
        t.programa << q;
        t.razoes << q / std::max(p, 1e-3);
    }
    t.cargaDepois = CargaDaMaquina();
    return t;
}

// One line: the program's and the floor's medians, the ratio's median and range over the rounds,
// the goal, and the load.
inline void ImprimeTurnos(const QString& motor, const char* medida, const char* piso,
                          const Turnos& t, const char* meta)
{
    const auto [menor, maior] = std::minmax_element(t.razoes.begin(), t.razoes.end());
    std::printf("%-10s  %s %.0f ms  %s %.0f ms  razão mediana %.2f (%.2f a %.2f em %lld rodadas "
                "alternadas)  meta %s  carga %s -> %s\n",
                qPrintable(motor), medida, t.medianaPrograma(), piso, t.medianaPiso(),
                t.medianaRazao(), *menor, *maior, qsizetype(t.razoes.size()), meta,
                t.cargaAntes.constData(), t.cargaDepois.trimmed().constData());
    std::fflush(stdout);
}

} // namespace bench
