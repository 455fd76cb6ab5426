#pragma once

#include <QString>

// INI files in the profile format: section and key names match without regard to letter case,
// blanks around names and values are ignored, and a quoted value is read without its quotes.

// Reads one key; empty when the file, section or key is missing. Values are cut to 126
// characters, as the programs always read them through a 128-character buffer.
QString LeIni(const QString& secao, const QString& chave, const QString& arquivo);

// Writes one key: replaces its value where it stands, or adds it at the end of its section, or
// adds the section at the end of the file (created when missing). The rest stays unchanged.
// Returns false when the file cannot be written.
bool GravaIni(const QString& secao, const QString& chave, const QString& valor,
              const QString& arquivo);
