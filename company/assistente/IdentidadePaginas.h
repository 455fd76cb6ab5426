#pragma once

#include "company/comum/ReceitaLucroPresumido.h"
#include "core/programa/Programa.h"

#include <QString>

// What a page of the new-company wizard does, whatever it is called in each program.
enum class PapelPagina {
    Instrucoes,
    Classificacao,
    Identificacao,
    Socios,
    Responsavel,
    Finalizacao
};

// A page's name (its number in the program's wizard) and caption.
struct IdentidadePagina {
    QString nome;
    QString legenda;
};

IdentidadePagina IdentidadeDaPagina(Programa programa, PapelPagina papel);
