/*
 * Serves pictures from the Qt resource tree under :/pictures/, with full decodes cached by name,
 * and deferred and on-request forms that read only the size up front.
 */
#include "StoredPictures.h"

#include "toolkit/LoadPicture.h"
#include "toolkit/MemoryWorkarounds.h"

#include <QHash>

// The pictures are linked from a static library, where nothing else would pull
// their registration in.
static void registerPictures() { Q_INIT_RESOURCE(pictures); }
Q_CONSTRUCTOR_FUNCTION(registerPictures)

static QString picturePath(const char *name) { return QStringLiteral(":/pictures/") + QLatin1String(name); }

QImage storedPicture(const char *name)
{
    // Entries stay for the whole run, so each name is decoded at most once.
    static QHash<QByteArray, QImage> loaded;
    const QByteArray key(name);
    auto it = loaded.find(key);
    if (it == loaded.end())
        it = loaded.insert(key, toolkit::LoadPicture(picturePath(name)));
    return *it;
}

toolkit::DeferredPicture deferredStoredPicture(const char *name)
{
    // `name` is captured as a pointer, so it must outlive the picture, as the stored layout's
    // string literals do.
    return {toolkit::pictureSize(picturePath(name)), [name] { return storedPicture(name); }};
}

QIcon storedIcon(const char *name)
{
    const QString path = picturePath(name);
    return toolkit::iconDecodedOnRequest(toolkit::pictureSize(path), [path] { return toolkit::LoadPicture(path); });
}
