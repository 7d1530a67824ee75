#pragma once

#include <QImage>

// The lettering is drawn in DejaVu Sans; any other font would change the pictures.
bool letteringFontInstalled();

QImage makeBanner(); // 39 x 323, shown at 23 x 147
QImage makeTitle(); // 38 x 103
QImage makeWindowIcon(const QImage &background); // 846 x 500
QImage makeDesktopIcon(const QImage &windowIcon); // 256 x 256, for the application menu
