#pragma once

#include <QString>

// The default text of the balance sheet's explanatory notes, in the statement's screen and in
// the journal that prints it.
QString NotasPadrao();
