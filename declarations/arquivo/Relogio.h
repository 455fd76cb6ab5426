#pragma once

#include <QDateTime>
#include <functional>

// The moment the declaration windows take as now (file names, default periods); tests set
// another clock.
QDateTime AgoraDeclaracoes();
// An empty function puts the computer's clock back.
void DefineRelogioDeclaracoes(std::function<QDateTime()> relogio);
