#include "StoredPictures.h"

#include "toolkit/LoadPicture.h"

#include <QHash>

// The pictures are linked from a static library, where nothing else would pull
// their registration in.
static void registerPictures() { Q_INIT_RESOURCE(pictures); }

QImage storedPicture(const char *name)
{
    static QHash<QByteArray, QImage> loaded;
    if (loaded.isEmpty())
        registerPictures();
    const QByteArray key(name);
    auto it = loaded.find(key);
    if (it == loaded.end())
        it = loaded.insert(key, toolkit::LoadPicture(QStringLiteral(":/pictures/") + QLatin1String(name)));
    return *it;
}
