#include "SavePicture.h"

#include "Error.h"

#include <QImageWriter>
#include <QSaveFile>

namespace toolkit {

void SavePicture(const QImage &picture, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Error("cannot create " + path.toStdString() + ": " + file.errorString().toStdString());
    QImageWriter writer(&file, "BMP");
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB32))) {
        file.cancelWriting();
        throw Error("cannot write " + path.toStdString() + ": " + writer.errorString().toStdString());
    }
    if (!file.commit())
        throw Error("cannot save " + path.toStdString() + ": " + file.errorString().toStdString());
}

} // namespace toolkit
