#pragma once

#include <QImage>

// A stored picture by file name. Each is decoded once, so controls that store the
// same picture share the very same bytes.
QImage storedPicture(const char *name);
