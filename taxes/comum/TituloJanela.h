#pragma once

#include <QString>

class QLabel;

// The title band of the tax windows: the label lblTitulo in bold, larger than the text.
QLabel* TituloJanela(const QString& texto);
