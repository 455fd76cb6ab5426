#pragma once

#include "ContaPlano.h"
#include "ExclusaoConta.h"

// The messages and questions the chart's windows share.

// An account that a window showed is no longer in the chart (deleted from another PC).
void MensagemContaInexistente();

// The refusal of a deletion, by its reason.
void MensagemExclusao(MotivoExclusao motivo);

// "O nível a.b.c.d.0 onde se encontra a conta que deseja copiar não existe na outra empresa.
// Deseja criar este nível?": whether the user answered Yes.
bool PerguntaCriaNivel(const NiveisConta& n);

// A copy whose level-3 group the target chart lacks: nothing is written.
void MensagemNivel3Ausente(const NiveisConta& n);
