#pragma once

#include <QPalette>
#include <QRgb>
#include <cstdint>

namespace toolkit {

// A stored colour value: 0x00BBGGRR for an RGB colour (red in the low byte), or a
// system colour with the top bit set and its index in the low byte, looked up in
// the application palette only when it is painted.
using ColourValue = std::uint32_t;

inline constexpr ColourValue SystemColourFlag = 0x80000000u;
inline constexpr ColourValue SysWindowBackground = 0x80000005u;
inline constexpr ColourValue SysWindowText = 0x80000008u;
inline constexpr ColourValue SysHighlightText = 0x8000000Eu;
inline constexpr ColourValue SysButtonFace = 0x8000000Fu;

// What Point answers for a place outside the picture.
inline constexpr ColourValue NoColour = 0xFFFFFFFFu;

constexpr ColourValue Rgb(unsigned r, unsigned g, unsigned b)
{
    return (r & 0xFFu) | ((g & 0xFFu) << 8) | ((b & 0xFFu) << 16);
}

constexpr bool isSystemColour(ColourValue c) { return (c & SystemColourFlag) != 0; }

constexpr ColourValue fromQRgb(QRgb c) { return Rgb(qRed(c), qGreen(c), qBlue(c)); }

// The opaque pixel value for an RGB colour value.
constexpr QRgb toQRgb(ColourValue c) { return qRgb(int(c & 0xFFu), int((c >> 8) & 0xFFu), int((c >> 16) & 0xFFu)); }

// Resolves system colours against `palette`; plain RGB values pass through.
QRgb resolve(ColourValue c, const QPalette &palette);

} // namespace toolkit
