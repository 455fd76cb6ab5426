#pragma once

#include "core/programa/EstadoPrograma.h"
#include "core/programa/Programa.h"

// Runs a test as one program and puts the previous one back afterwards.
class ComoPrograma {
public:
    explicit ComoPrograma(Programa p) : anterior_(ProgramaAtual()) { DefineProgramaAtual(p); }
    ~ComoPrograma() { DefineProgramaAtual(anterior_); }
    ComoPrograma(const ComoPrograma&) = delete;
    ComoPrograma& operator=(const ComoPrograma&) = delete;

private:
    Programa anterior_;
};
