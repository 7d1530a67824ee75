#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

inline constexpr QRgb BoardGreen = qRgb(0x53, 0x6A, 0x50);

// The green writing surface with chalk-dust texture and a darker edge along
// its top and sides. Outside its rounded upper corners it copies `surround`
// (read at `origin`), so the board sits seamlessly in its frame.
QImage makeBoardTexture(QSize size, const QImage &surround, QPoint origin);

// The ruled board: one-pixel white rules across the whole width.
QImage addRules(QImage board);
