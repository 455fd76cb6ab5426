#pragma once

#include "declarations/arquivo/Leiaute.h"

#include <QDate>
#include <QString>

// The EFD ICMS/IPI layout: its blocks, the field list of each register per layout version
// (11 and 12, the COD_VER "011" and "012"), the frame of the SPED files and block 9.
Leiaute LeiauteSpedFiscal(int versao);

// The layout version a file of a period ending on fim takes when written on hoje: 11 for a
// period of an earlier year, 12 otherwise.
int VersaoSpedFiscal(const QDate& fim, const QDate& hoje);
