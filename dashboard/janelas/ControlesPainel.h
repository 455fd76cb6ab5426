#pragma once

#include "dashboard/modelo/TabelaBlocos.h"

#include <QLabel>
#include <QStyle>
#include <QWidget>
#include <functional>

// What the dashboard's windows share: pictures and labels that answer the mouse, placing in
// twips, their text size and background.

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

// The windows' own background picture, which also shows behind the dashboard's panels.
void FundoPadraoPainel(QWidget* janela);

// A picture of the window that answers clicks (not the window behind it).
QLabel* FiguraPainel(const QString& nome, QStyle::StandardPixmap icone, QWidget* pai);
