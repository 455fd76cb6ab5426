#pragma once

#include <QStringList>

// The texts of the message boxes shown while this thread held a write transaction open (none
// should be: the transaction's locks would wait for the user's answer), since the last
// EsqueceMensagensEmTransacao. Tests check it.
QStringList MensagensEmTransacao();
void EsqueceMensagensEmTransacao();
