#pragma once

#include <QString>

// The version line of the about box and the splash window: "Versão " followed by the major
// version, the minor version and the revision, joined by ".", as plain numbers without leading
// zeros; a missing part counts as 0.
QString TextoVersao(const QString& versao);

// The version line of the running program (QCoreApplication::applicationVersion()).
QString TextoVersao();
