#pragma once

#include <QImage>
#include <QPoint>

struct ChalkColour {
    const char *name;
    QRgb rgb;
};

inline constexpr QRgb ChalkWhite = qRgb(0xFF, 0xFF, 0xFF);
inline constexpr QRgb ChalkYellow = qRgb(0xFF, 0xF2, 0x00);
inline constexpr QRgb ChalkPink = qRgb(0xFF, 0x80, 0xC0);
inline constexpr QRgb ChalkBlue = qRgb(0x00, 0x00, 0xFF);

inline constexpr ChalkColour ChalkColours[] = {
    {"white", ChalkWhite},
    {"yellow", ChalkYellow},
    {"pink", ChalkPink},
    {"blue", ChalkBlue},
};

inline constexpr QRgb EraserFelt = qRgb(0xEC, 0xBC, 0xF1);

QImage makeSwatch(QRgb chalk); // 20 x 20 colour button face
QImage makeChalkCursor(QRgb chalk); // 28 x 28, transparent outside the stick
QImage makeChalkIcon(QRgb chalk); // 17 x 17 on the toolbar grey
QImage makeEraserCursor(); // 20 x 20, transparent outside the square
QImage makeEraserIcon(); // 19 x 18

// The board eraser and a stick of chalk resting on the tray whose top row is `trayTop`.
void drawTrayEraser(QImage &image, int left, int trayTop);
void drawTrayChalk(QImage &image, int left, int trayTop);
