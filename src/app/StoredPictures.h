#pragma once

#include "toolkit/DeferredPicture.h"

#include <QIcon>
#include <QImage>

// A stored picture by file name. Each is decoded once, so controls that store the
// same picture share the very same bytes.
QImage storedPicture(const char *name);

// The same picture, decoded only when its pixels are first read.
toolkit::DeferredPicture deferredStoredPicture(const char *name);

// A stored icon for a window, decoded whenever the window system asks for it and
// never kept.
QIcon storedIcon(const char *name);
