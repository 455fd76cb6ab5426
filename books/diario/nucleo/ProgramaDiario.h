#pragma once

#include "core/programa/Programa.h"
#include "statements/nucleo/ProgramaDemonstracoes.h"

#include <QString>

// What differs between the programs in the journal books: the books the entries belong to, the
// list's history column, texts, the periodic journal's e-mail, the balance sheet's rules and
// where the numbered journal takes its notes from. The statements of the book are those of the
// program's statements record.
struct ProgramaDiario {
    Programa programa = Programa::Tervano;
    // The history column carries the supplier after a blank (Tervano).
    bool historicoComFornecedor = true;
    // The periodic journal's print sends its HTML copy by e-mail (Tervano).
    bool emailPeriodico = true;
    // Captions of the numbered journal screen's year box, print button and notes box.
    QString rotuloAno = QStringLiteral("Ano:");
    QString legendaImprimir;
    QString rotuloNotas;
    // Caption of the numbered journal's print window.
    QString tituloImpressao;
    // The balance-sheet page's column lines reach the bottom of its frame (Brevant).
    bool colunasBalancoAteBase = false;
    // The notes page prints the notes of an open balance-sheet screen (Orlumo).
    bool notasDoBalanco = false;

    const ProgramaDemonstracoes& demonstracoes() const;
};

const ProgramaDiario& DiarioDoPrograma(Programa programa);
const ProgramaDiario& DiarioAtual();
