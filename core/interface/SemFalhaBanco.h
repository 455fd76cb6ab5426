#pragma once

#include <functional>

class ErroBanco;

// Runs one step of a window that reaches the database (a change handler, a button, a lookup, a
// list builder). A database failure (a lost connection, a table that cannot be read) is shown
// in Portuguese and the window stays as it was before the step; false then.
bool SemFalhaBanco(const std::function<void()>& passo);

// Shows a database failure as every guard does (critical icon, title "Aviso").
void MostraFalhaBanco(const ErroBanco& erro);

// The step as a slot: connect(caixa, &QLineEdit::textChanged, this, Protegido([this] {...})).
template <typename Passo> auto Protegido(Passo passo)
{
    return [passo](auto&&...) { SemFalhaBanco(passo); };
}
