#pragma once

#include <QString>

// The user's background picture, kept in the data folder as ImagemCliente.jpg (a chosen path
// ending in lower-case "jpg") or ImagemCliente.png (any other), a plain copy of the file.

// The stored copy the dashboard shows: the JPEG one when both exist; empty when none.
QString ImagemFundoGuardada();

// Copies the chosen file over the copy of its kind and removes the copy of the other kind, so
// the new picture is the one shown; false when it could not be copied (nothing removed then).
bool GuardaImagemFundo(const QString& escolhido);

// Removes both stored copies.
void RemoveImagemFundo();
