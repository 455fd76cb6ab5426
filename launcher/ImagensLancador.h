#pragma once

#include <QPixmap>
#include <QString>

class QWidget;

namespace launcher {

// The launcher's pictures, drawn for the suite in one flat style (a rounded tile with a white
// sign): the programs' tiles in the suite's dark blue, the utilities' in its steel blue.
// Highlighted, a tile takes the colour of the captions under the pointer (green).

// Sides in twips: the programs' pictures, the utilities' and links', and the three buttons at
// the top right (360 by 360).
inline constexpr int LadoProgramaTwips = 960;
inline constexpr int LadoUtilitarioTwips = 720;
inline constexpr int LadoBotaoTwips = 360;

// The picture of that name (imgSS, imgBackup, img1024...) drawn at the size, in pixels; a name
// with no picture gives an empty pixmap.
QPixmap ImagemLancador(const QString& nome, const QSize& tamanho, bool destacada = false);
// A square picture of side twips, as the screen of the widget measures them.
QPixmap ImagemLancador(const QString& nome, int ladoTwips, const QWidget* referencia,
                       bool destacada = false);

} // namespace launcher
