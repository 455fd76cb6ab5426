#pragma once

#include <QString>
#include <functional>
#include <optional>

// The box that asks for the company's e-mail: the typed text, or nothing when the user cancels.
std::optional<QString> PedeEmailEmpresa();
// Tests answer the box with a function of their own; an empty one shows the box again.
void DefineRespostaEmailEmpresa(std::function<std::optional<QString>()> resposta);

// One address: no blanks, control characters, "|", "," or ";", one "@" with text on both sides.
bool EmailValido(const QString& email);
