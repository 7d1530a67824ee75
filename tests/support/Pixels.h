#pragma once

#include "app/Form1.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>

// Pixel helpers for judging what the program drew or painted.

// Board pixels as 0xRRGGBB, for readable failures.
inline QRgb boardPixel(const Form1 &form, int x, int y) { return form.Picture1->Image().pixel(x, y) & 0xFFFFFFu; }

inline int countPixels(const QImage &image, QRgb rgb)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFFu) == (rgb & 0xFFFFFFu);
    return n;
}

// The pixels that differ between two images of the same size.
struct Difference {
    int count = 0;
    QRect bounds;
};

inline Difference difference(const QImage &a, const QImage &b)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFFu) != (b.pixel(x, y) & 0xFFFFFFu)) {
                ++d.count;
                d.bounds |= QRect(x, y, 1, 1);
            }
    return d;
}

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
