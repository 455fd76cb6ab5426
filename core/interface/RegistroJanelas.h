#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

// Windows are opened by name through one registry: the main window's commands and the dimming
// backdrop (which receives a window's name) both go through it. Each area registers its windows
// when the program starts.

using FabricaJanela = std::function<QWidget*(QWidget* pai)>;

void RegistraJanela(const QString& nome, FabricaJanela fabrica);
bool JanelaRegistrada(const QString& nome);

// A new window of that name, or nullptr when no window of that name is registered.
QWidget* CriaJanela(const QString& nome, QWidget* pai = nullptr);

QStringList JanelasRegistradas();

// Forgets every registered window: what is registered next is all the registry holds (a walk
// through the program's own windows, without the stand-ins of other tests).
void EsqueceJanelasRegistradas();
