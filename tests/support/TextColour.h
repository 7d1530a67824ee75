#pragma once

#include <QImage>

#include <algorithm>
#include <cstdlib>

// Whether a pixel within `tolerance` of `colour` in each component shows in `area`
// of `image`: text is smoothed, so only its densest pixels take its colour fully.
inline bool showsColour(const QImage &image, const QRect &area, QRgb colour, int tolerance = 24)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::max({std::abs(qRed(p) - qRed(colour)), std::abs(qGreen(p) - qGreen(colour)),
                          std::abs(qBlue(p) - qBlue(colour))})
                <= tolerance)
                return true;
        }
    return false;
}
