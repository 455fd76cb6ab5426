#pragma once

#include "LivrosAnuais.h"

#include <QString>

// Writes the current company's yearly file of one book for the year and book number, as typed:
// the reason when there is none, the failures of its data, else the save dialog and the file;
// true once the file is delivered (the success message shown).
bool EntregaLivroAnual(LivroAnual livro, const QString& ano, const QString& numeroLivro);
