#pragma once

#include <QString>

// quillon.ini in the data folder: the program-wide settings of the four programs.

QString ArquivoQuillonIni();

// Writes quillon.ini with its sixteen default lines, replacing any file of that name.
void GravaIniPadrao();

// Sets StringConexao from ConfigRede.ini, writes quillon.ini first when missing, and reads it
// into the program-wide state (operator, company, Internet connection and proxy).
void LeConfiguracoes();
