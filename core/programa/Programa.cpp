#include "Programa.h"

namespace {
Programa programaAtual = Programa::Quillon;
}

Programa ProgramaAtual()
{
    return programaAtual;
}

void DefineProgramaAtual(Programa p)
{
    programaAtual = p;
}

QString NomePrograma(Programa p)
{
    switch (p) {
    case Programa::Quillon:
        return QStringLiteral("Quillon");
    case Programa::Tervano:
        return QStringLiteral("Tervano");
    case Programa::Brevant:
        return QStringLiteral("Brevant");
    case Programa::Orlumo:
        return QStringLiteral("Orlumo");
    }
    return {};
}

QString SistemaPrograma(Programa p)
{
    return p == Programa::Tervano ? QStringLiteral("SS") : QStringLiteral("LP");
}

QString RegimePrograma(Programa p)
{
    return p == Programa::Tervano ? QStringLiteral("Raziviv Nacional")
                                  : QStringLiteral("Lucro Presumido");
}
