#pragma once

#include "StoredLayout.h"
#include "toolkit/PaletteColours.h"

#include <QImage>
#include <span>

class QWidget;

// Applies the window's stored settings, its back colour through `colours`, and
// returns its background picture.
QImage buildWindow(QWidget &window, const WindowLayout &stored, toolkit::PaletteColours &colours);

// Creates the stored controls as children of `window`, named as stored.
void buildControls(QWidget &window, std::span<const ControlLayout> controls);
