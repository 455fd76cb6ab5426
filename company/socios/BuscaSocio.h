#pragma once

#include <QString>

// The lookup of the current company's partners, by name: the code chosen, or the empty text.
QString BuscaSocio();
