#pragma once

#include "GravaNota.h"
#include "RespostasNota.h"
#include "core/numeros/NumeroDigitado.h"

#include <optional>

// The largest amount a note's column takes: 9.999.999.999.999,99.
constexpr Centavos MaiorValorNota = MaiorValorCentavos;

// The widest note number (NrDoc) the save takes.
constexpr int LarguraNrDoc = 60;

// What the save refuses in a note's data before anything is written, the same on both engines: a
// number wider than LarguraNrDoc; a missing issue or entry date; an amount, quantity, price, rate,
// weight or count of volumes outside the range of its field (FaixaDoCampo) or not a number; the
// goods of an item (quantity × price) above MaiorValorNota; a tax row whose reduction exceeds its
// base (a negative taxed base); a date before 1900 or after 2100; a note without tax rows (and so
// without a CFOP). The refusal names the note's number, the field and the value. Reads nothing:
// it may run on any thread.
std::optional<ResultadoNota> RecusaValoresNota(const NotaFiscal& nota);
// Then, read from the database: a company that does not exist, or a person of the note not
// registered in it.
std::optional<ResultadoNota> RecusaCadastrosNota(RespostasNota& respostas, const NotaFiscal& nota);

// The CFOPs of the tax rows without surrounding blanks, as they are checked and stored.
void AparaCodigosNota(NotaFiscal& nota);
