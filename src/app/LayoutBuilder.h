#pragma once

#include "StoredLayout.h"

#include "toolkit/DeferredPicture.h"

#include <span>

class QWidget;

// Applies the window's stored settings and returns its background picture, still
// to be decoded.
toolkit::DeferredPicture buildWindow(QWidget &window, const WindowLayout &stored);

// Creates the stored controls as children of `window`, named as stored.
void buildControls(QWidget &window, std::span<const ControlLayout> controls);
