#pragma once

#include "core/interface/Mensagens.h"

#include <QString>

class QWidget;

// A refused field of a company window: the warning "Aviso" with the given icon, then the focus on
// the field (when there is one). Answers false, so a check can return it.
bool RecusaCampo(const QString& texto, IconeMensagem icone, QWidget* foco);
bool RecusaCampo(const QString& texto, QWidget* foco);
