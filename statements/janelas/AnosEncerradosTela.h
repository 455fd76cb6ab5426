#pragma once

#include "core/interface/Mensagens.h"

#include "statements/impressao/ImpressaoBalanco.h"

#include <QString>
#include <optional>

class QComboBox;
class QWidget;

// The closed-year list of the statement screens. While the list is empty it is filled with the
// company's closed years, newest first, the first selected, and true is returned: the caller
// computes it. A company without a closed year gets the box ("Não existe..." first, then that
// the statement, "o Balanço Patrimonial", is calculated only once the year is closed), titled by
// the program's regime, and the window closes; a failed read is reported and the window stays.
// False in those cases and when the list was filled before.
bool PreencheAnosEncerrados(QComboBox* anos, QWidget* janela, const QString& demonstracao);

// Tells the current company's closed years whose closing left result accounts with a balance (a
// closing made before each account was closed by its own code), with the way to redo them.
void AvisaEncerramentosComSaldos();

// The current company's CNPJ, first representative and the accountant for a print; none after a
// message when they could not be read.
std::optional<AssinaturasBalanco> LeAssinaturasImpressao();
