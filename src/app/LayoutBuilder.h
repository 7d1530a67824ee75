#pragma once

#include "StoredLayout.h"
#include "toolkit/PaletteColours.h"

#include <span>

class QWidget;

// Applies the window's stored settings, its back colour through `colours`.
void buildWindow(QWidget &window, const WindowLayout &stored, toolkit::PaletteColours &colours);

// Creates the stored controls as children of `window`, named as stored, and fills
// the member of `members` that each one names. Stops the program on a row that
// names no control, fills a member twice or lies in a container not yet built.
void buildControls(QWidget &window, Form1Controls &members, std::span<const ControlLayout> controls);
