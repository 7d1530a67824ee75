/*
 * Turns stored colour values into pixels, resolving system colours through a palette.
 */
#include "Colour.h"

namespace toolkit {

namespace {

QPalette::ColorRole roleOf(unsigned index)
{
    switch (index) {
    case 5: return QPalette::Base;
    case 8: return QPalette::Text;
    case 14: return QPalette::HighlightedText;
    case 15: return QPalette::Button;
    default: return QPalette::Window;
    }
}

} // namespace

QRgb resolve(ColourValue c, const QPalette &palette)
{
    if (!isSystemColour(c))
        return toQRgb(c);
    // SysButtonFace masks to 15, the Button role; any unlisted index reads Window, always in the
    // Active group.
    return palette.color(QPalette::Active, roleOf(c & 0xFFu)).rgb();
}

} // namespace toolkit
