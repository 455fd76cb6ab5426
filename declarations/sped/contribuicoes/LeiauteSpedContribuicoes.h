#pragma once

#include "declarations/arquivo/Leiaute.h"

#include <QDate>

// The EFD PIS/COFINS layout, version "003". The register tables follow the period: M210 and
// M610 carry 13 fields up to 2018 and 16 from 2019.
Leiaute LeiauteSpedContribuicoes(const QDate& fim);

// The blocks of the file, in their order.
QStringList BlocosSpedContribuicoes();
