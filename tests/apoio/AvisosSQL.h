#pragma once

#include <QString>
#include <atomic>

// Qt's SQL classes and drivers report what went wrong beside a statement only as a warning (a
// result "lost" to the next statement of the connection, a value read off any row, a statement
// on a closed connection): each is a wrong figure, not noise. Once installed (the tests' main),
// every such warning fails the running test, unless a test that provokes it on purpose expects
// it with AvisoSQLEsperado.
void FalhaEmAvisosSQL();

class AvisoSQLEsperado;
bool AvisoFoiEsperado(const QString& texto);

// While alive, warnings of Qt's SQL that begin with `inicio` are counted, not failed.
class AvisoSQLEsperado {
public:
    explicit AvisoSQLEsperado(const QString& inicio);
    ~AvisoSQLEsperado();
    AvisoSQLEsperado(const AvisoSQLEsperado&) = delete;
    AvisoSQLEsperado& operator=(const AvisoSQLEsperado&) = delete;

    int vistos() const { return vistos_; }

private:
    friend bool AvisoFoiEsperado(const QString& texto);
    QString inicio_;
    std::atomic<int> vistos_{0};
    AvisoSQLEsperado* anterior_;
};
