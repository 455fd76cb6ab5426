#pragma once

// A measure against its floor in turns: each round runs the floor and the program one after the
// other (the one that went second last round goes first), so a change in a shared machine's speed
// falls on both; the medians of the rounds and of their ratios are printed beside the machine's
// load (/proc/loadavg) before and after, and beside them the CPU time each side took on all the
// process's threads (and, when asked, the database server's for the round), which the machine's
// load moves far less than the wall time.

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <limits>
#include <malloc.h>
#include <numeric>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define QUILLON_CONTA_INSTRUCOES 1
#endif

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

// Whether the run measures `valor` of the option `variavel` (QUILLON_BENCH_MOTOR: "sqlite" or
// "postgresql"; a benchmark's own, such as the import's QUILLON_BENCH_FORMA): every value when the
// option is not set (a count of one path's instructions asks for one).
inline bool Pedido(const char* variavel, const char* valor)
{
    const QByteArray pedido = qgetenv(variavel);
    return pedido.isEmpty() || pedido == valor;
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

// The CPU milliseconds the process has taken so far, over all its threads.
inline double CpuDoProcessoMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The CPU milliseconds of the part a step times itself, set by the step through CpuDoTrecho;
// negative when the step set none.
inline double& CpuDoPassoMs()
{
    static double ms = -1;
    return ms;
}

// Whether a round of the turns runs (its instructions counted under callgrind).
inline bool& DentroDoTurno()
{
    static bool dentro = false;
    return dentro;
}

// The round that runs, as its counts are named ("turno <n> piso|programa").
inline QByteArray& RotuloDoTurno()
{
    static QByteArray rotulo;
    return rotulo;
}

// With QUILLON_BENCH_MARCAS set (scripts/instrucoes.sh's count of a server under callgrind, which
// dumps a backend's count whenever it reads pg_stat_activity): a read of it on every open
// PostgreSQL connection of this thread, each printed as "marca <backend's pid> <rotulo>", so
// that each dump of each backend is named. Elsewhere nothing.
inline bool MarcasDoServidor()
{
    static const bool marca = !qEnvironmentVariableIsEmpty("QUILLON_BENCH_MARCAS");
    return marca;
}
inline void MarcaServidor(const QByteArray& rotulo)
{
    if (!MarcasDoServidor())
        return;
    for (const QString& nome : QSqlDatabase::connectionNames()) {
        const QSqlDatabase db = QSqlDatabase::database(nome, false);
        if (!db.isOpen() || db.driverName() != QLatin1String("QPSQL"))
            continue;
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("SELECT pg_backend_pid() FROM pg_stat_activity LIMIT 1")) &&
            q.next())
            std::fprintf(stderr, "marca %lld %s\n", q.value(0).toLongLong(), rotulo.constData());
    }
}

// Marks the CPU of a step's timed part: from its making to fim(). Under callgrind the part's
// instructions alone are counted: inside a round of the turns the round's count holds the part
// alone; outside them the part is dumped by itself ("trecho"). Elsewhere the marks do nothing.
class CpuDoTrecho {
public:
    // Inside a round the server's side is marked around the part too ("<round> trecho").
    CpuDoTrecho()
    {
        if (DentroDoTurno())
            MarcaServidor(RotuloDoTurno() + " trecho antes");
#ifdef QUILLON_CONTA_INSTRUCOES
        if (DentroDoTurno())
            CALLGRIND_ZERO_STATS;
        CALLGRIND_START_INSTRUMENTATION;
#endif
        inicio_ = CpuDoProcessoMs();
    }
    void fim() const
    {
        CpuDoPassoMs() = CpuDoProcessoMs() - inicio_;
#ifdef QUILLON_CONTA_INSTRUCOES
        CALLGRIND_STOP_INSTRUMENTATION;
        if (!DentroDoTurno())
            CALLGRIND_DUMP_STATS_AT("trecho");
#endif
        if (DentroDoTurno())
            MarcaServidor(RotuloDoTurno() + " trecho depois");
    }

private:
    double inicio_ = 0;
};

// A part counted by itself outside the turns, named `rotulo` on both sides (client's dump and
// the server's marks), e.g. the first read of an upgraded year.
inline void ContaAParte(const QByteArray& rotulo, const std::function<void()>& parte)
{
    MarcaServidor(rotulo + " antes");
#ifdef QUILLON_CONTA_INSTRUCOES
    CALLGRIND_ZERO_STATS;
    CALLGRIND_START_INSTRUMENTATION;
#endif
    parte();
#ifdef QUILLON_CONTA_INSTRUCOES
    CALLGRIND_STOP_INSTRUMENTATION;
    CALLGRIND_DUMP_STATS_AT(rotulo.constData());
#endif
    MarcaServidor(rotulo + " depois");
}

// The milliseconds of each round of both sides, and the loads before and after; the CPU
// milliseconds of each side's rounds over all threads (cpu*) and the server's (servidor*, empty
// when not measured).
struct Turnos {
    int numero = 0; // the turns' place among the run's, which names their rounds' counts
    QList<double> piso, programa, razoes;
    QList<double> cpuPiso, cpuPrograma, servidorPiso, servidorPrograma;
    QByteArray cargaAntes, cargaDepois;
    double medianaPiso() const { return Mediana(piso); }
    double medianaPrograma() const { return Mediana(programa); }
    double medianaRazao() const { return Mediana(razoes); }
};

// Milliseconds a step takes, timed by the step itself (what it prepares is left out; its CPU
// marked with CpuDoTrecho) or, when it returns a negative value, by its whole run.
using Passo = std::function<double()>;

// The CPU milliseconds a database server has taken so far for the connections a benchmark
// measures (PostgresBench.h's CpuDoServidorMs).
using CpuDoServidor = std::function<double()>;

inline Turnos EmTurnos(const Passo& piso, const Passo& programa, const CpuDoServidor& servidor = {})
{
    static int turnos = 0;
    Turnos t;
    t.numero = ++turnos;
    t.cargaAntes = CargaDaMaquina();
    // One side's round: its wall milliseconds, with its CPU and the server's put in the lists.
    // Each round starts with the memory the allocator kept from the rounds before given back, so
    // neither side's allocations reuse pages the other faulted in (a step that measures its memory
    // peak gives it back anyway, and would otherwise pay the page faults the other side is spared).
    // Under callgrind each round is counted by itself and dumped as "turno <n> piso|programa"
    // (its timed part alone when the step marks one, else its whole run), and on the server's
    // side marked so (MarcaServidor).
    const auto mede = [&](const Passo& passo, QList<double>& cpu, QList<double>& doServidor) {
        malloc_trim(0);
        const QByteArray rotulo =
            "turno " + QByteArray::number(t.numero) + (&cpu == &t.cpuPiso ? " piso" : " programa");
        MarcaServidor(rotulo + " antes");
        RotuloDoTurno() = rotulo;
        const double servidorAntes = servidor && !MarcasDoServidor() ? servidor() : 0;
        const double antes = CpuDoProcessoMs();
        CpuDoPassoMs() = -1;
        QElapsedTimer relogio;
        relogio.start();
#ifdef QUILLON_CONTA_INSTRUCOES
        DentroDoTurno() = true;
        CALLGRIND_ZERO_STATS;
        CALLGRIND_START_INSTRUMENTATION;
#endif
        const double proprio = passo();
#ifdef QUILLON_CONTA_INSTRUCOES
        CALLGRIND_STOP_INSTRUMENTATION;
        CALLGRIND_DUMP_STATS_AT(rotulo.constData());
        DentroDoTurno() = false;
#endif
        const double todo = CpuDoProcessoMs() - antes;
        // A step that timed itself without marking its CPU leaves it unknown (NaN).
        cpu << (CpuDoPassoMs() >= 0 ? CpuDoPassoMs()
                : proprio < 0       ? todo
                                    : std::numeric_limits<double>::quiet_NaN());
        const double ms = proprio >= 0 ? proprio : relogio.nsecsElapsed() / 1e6;
        if (servidor && !MarcasDoServidor())
            doServidor << servidor() - servidorAntes;
        MarcaServidor(rotulo + " depois");
        return ms;
    };
    for (int rodada = 0; rodada < Rodadas(); ++rodada) {
        double p = 0, q = 0;
        if (rodada % 2 == 0) {
            p = mede(piso, t.cpuPiso, t.servidorPiso);
            q = mede(programa, t.cpuPrograma, t.servidorPrograma);
        } else {
            q = mede(programa, t.cpuPrograma, t.servidorPrograma);
            p = mede(piso, t.cpuPiso, t.servidorPiso);
        }
        t.piso << p;
        t.programa << q;
        t.razoes << q / std::max(p, 1e-3);
    }
    t.cargaDepois = CargaDaMaquina();
    return t;
}

// One line: the program's and the floor's medians, the ratio's median and range over the rounds,
// the goal, and the load; below it, when both sides' CPU is known, their CPU over all threads and
// the server's when measured.
inline void ImprimeTurnos(const QString& motor, const char* medida, const char* piso,
                          const Turnos& t, const char* meta)
{
    const auto [menor, maior] = std::minmax_element(t.razoes.begin(), t.razoes.end());
    // What the rounds' counts are named by (scripts/instrucoes.sh).
    std::fprintf(stderr, "turno %d|%s|%s|%s|%s\n", t.numero, qPrintable(motor), medida, piso, meta);
    std::printf("%-10s  %s %.0f ms  %s %.0f ms  razão mediana %.2f (%.2f a %.2f em %lld rodadas "
                "alternadas)  meta %s  carga %s -> %s\n",
                qPrintable(motor), medida, t.medianaPrograma(), piso, t.medianaPiso(),
                t.medianaRazao(), *menor, *maior, qsizetype(t.razoes.size()), meta,
                t.cargaAntes.constData(), t.cargaDepois.trimmed().constData());
    // The ratio of the sums over the rounds: a round's CPU is a few scheduler ticks at the least.
    const auto soma = [](const QList<double>& v) {
        return std::accumulate(v.begin(), v.end(), 0.0);
    };
    const auto razao = [&](const QList<double>& a, const QList<double>& b) {
        return soma(a) / std::max(soma(b), 1e-3);
    };
    const auto conhecida = [](const QList<double>& v) {
        return std::none_of(v.begin(), v.end(), [](double x) { return std::isnan(x); });
    };
    if (!conhecida(t.cpuPrograma) || !conhecida(t.cpuPiso)) {
        std::fflush(stdout);
        return;
    }
    std::printf("%-10s  CPU em todas as threads: %s %.0f ms, piso %.0f ms por rodada, razão %.2f",
                qPrintable(motor), medida, soma(t.cpuPrograma) / t.cpuPrograma.size(),
                soma(t.cpuPiso) / t.cpuPiso.size(), razao(t.cpuPrograma, t.cpuPiso));
    if (!t.servidorPrograma.isEmpty()) {
        QList<double> juntoPrograma, juntoPiso;
        for (qsizetype k = 0; k < t.cpuPrograma.size(); ++k) {
            juntoPrograma << t.cpuPrograma[k] + t.servidorPrograma[k];
            juntoPiso << t.cpuPiso[k] + t.servidorPiso[k];
        }
        std::printf("; servidor %.0f ms, piso %.0f ms, razão %.2f; cliente e servidor juntos, "
                    "razão %.2f",
                    soma(t.servidorPrograma) / t.servidorPrograma.size(),
                    soma(t.servidorPiso) / t.servidorPiso.size(),
                    razao(t.servidorPrograma, t.servidorPiso), razao(juntoPrograma, juntoPiso));
    }
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace bench
