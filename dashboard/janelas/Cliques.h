#pragma once

#include "modelo/TabelaBlocos.h"

#include <QWidget>
#include <functional>

// Pictures and labels of the dashboard's windows that answer the mouse.

// Runs acao when the control is clicked with the left button (released over it).
void AoClicar(QWidget* controle, std::function<void()> acao);

// Runs acao on a double click with the left button.
void AoClicarDuasVezes(QWidget* controle, std::function<void()> acao);

// Twips of the window's screen for a length in pixels, and back (15 twips a pixel at 96 dpi).
float TwipsDePixels(const QWidget* janela, qreal pixels);
int PixelsDeTwips(const QWidget* janela, float twips);

// Places the control at a rectangle in twips of its parent.
void ColocaEmTwips(QWidget* controle, const RetanguloTwips& r);

// The dashboard's windows are laid out in twips for text of 8.25 points.
void UsaFontePainel(QWidget* janela);
