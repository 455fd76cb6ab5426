#pragma once

#include "core/rede/mod_Genericas.h"

#include <QString>
#include <QStringList>

namespace launcher {

// The places of the launcher's start sound Intro2.wav, in the order it looks: the folder of
// the executables, then the data folder.
QStringList LugaresSomAbertura();

// The first place holding a sound (a file that is not empty); the first place when none does.
QString ArquivoSomAbertura(const QStringList& lugares = LugaresSomAbertura());

// When the file is in none of the places, fetches Intro2.wav of the update folder into the
// first place whose folder can be written. Without an answer, or with an answer that is not a
// WAV sound, an empty file of that name is left there instead (so the check does not repeat);
// nothing is shown either way. True when a sound was fetched.
bool BaixaSomAbertura(const QStringList& lugares, const ControlesProgresso& progresso = {});

// Plays a WAV file once, without holding the window: a missing or unplayable file, or a
// machine without an audio device, plays nothing and shows nothing.
void TocaSom(const QString& arquivo);

} // namespace launcher
