#pragma once

#include <QString>

// The federal revenue service's online DARF calculator: the setting Sicalc of section
// [ENDERECOS] (scheme and host, https only) with its page and query. Empty when not set.
QString EnderecoSicalc();

// Opens the calculator in the user's browser, without waiting; nothing when not set.
void AbreSicalc();
