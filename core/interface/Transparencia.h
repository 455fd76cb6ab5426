#pragma once

class QWidget;

// Applies an opacity to the whole window: 0 is fully transparent, 255 opaque. A value outside
// 0 to 255 is not applied. A window on the screen shows it at once.
void DefineTransparencia(QWidget* janela, int alfa);
