#pragma once

#include <QString>

namespace launcher {

// The launcher's start sound: Intro2.wav in the folder of the executables.
QString ArquivoSomAbertura();

// Plays a WAV file once, without holding the window: a missing or unplayable file, or a
// machine without an audio device, plays nothing and shows nothing.
void TocaSom(const QString& arquivo);

} // namespace launcher
