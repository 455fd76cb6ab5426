#pragma once

#include "declarations/arquivo/Leiaute.h"

// The layout of the digital journal file (layout version "5.00"): blocks 0, I, J, K and 9.
Leiaute LeiauteEcd();
