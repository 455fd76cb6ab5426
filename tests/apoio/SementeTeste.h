#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <initializer_list>
#include <random>
#include <string>

// The seeds of a generated test: QUILLON_TEST_SEMENTE names one, to repeat a failure, else the
// fixed ones CI runs. A test prints its seed with every failure (TextoSemente in a SCOPED_TRACE).
inline QList<quint64> SementesDoTeste(std::initializer_list<quint64> fixas)
{
    const QByteArray escolhida = qgetenv("QUILLON_TEST_SEMENTE");
    if (!escolhida.isEmpty()) {
        bool ok = false;
        const quint64 s = escolhida.trimmed().toULongLong(&ok);
        if (ok)
            return {s};
    }
    return QList<quint64>(fixas);
}

inline std::string TextoSemente(quint64 semente)
{
    return "QUILLON_TEST_SEMENTE=" + std::to_string(semente);
}

// A seeded draw. The engine is the standard's Mersenne Twister, whose sequence the standard fixes,
// and the draws below take its words themselves (the library's distributions differ between
// implementations), so a seed gives the same documents on every machine.
class Sorteio {
public:
    explicit Sorteio(quint64 semente) : motor_(semente) {}

    // An integer from a to b, both included.
    qint64 entre(qint64 a, qint64 b)
    {
        const quint64 largura = quint64(b - a) + 1;
        return a + qint64(motor_() % largura);
    }
    // True in porCento cases of a hundred.
    bool chance(int porCento) { return entre(1, 100) <= porCento; }
    template <class T> const T& um(const QList<T>& opcoes)
    {
        return opcoes[entre(0, opcoes.size() - 1)];
    }
    template <class T> T um(std::initializer_list<T> opcoes)
    {
        return opcoes.begin()[entre(0, qint64(opcoes.size()) - 1)];
    }

private:
    std::mt19937_64 motor_;
};
