#pragma once

#include "declarations/arquivo/Leiaute.h"

#include <QStringList>

// The layout of the yearly accounting and tax file (layout "0004"), its blocks in the layout's
// order.
Leiaute LeiauteEcf();
const QStringList& BlocosEcf();
