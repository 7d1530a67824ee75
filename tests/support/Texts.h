#pragma once

#include "assets/texts.h"

#include <QString>

// One of the program's texts, as the controls hold it.
inline QString text(const char16_t *stored) { return QString::fromUtf16(stored); }
