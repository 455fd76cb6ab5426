#pragma once

#include "entries/nucleo/Verificacoes.h"

#include <QList>
#include <QString>
#include <functional>

class QWidget;

// Runs a save's checks in their order: the first that refuses shows its box and moves the focus
// to its control in the window; a failed read shows the failure, its heading the caller's. True
// when the entry may be saved.
bool LancamentoConferido(QWidget* janela, const std::function<QList<Verificacao>()>& verificacoes,
                         const QString& falha);
