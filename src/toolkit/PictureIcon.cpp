/*
 * Makes an icon whose engine keeps only the picture's path and size. It reloads the picture
 * through LoadPicture each time a pixmap or a painting is asked for.
 */
#include "PictureIcon.h"

#include "LoadPicture.h"

#include <QIconEngine>
#include <QPainter>

namespace toolkit {

namespace {

class PictureIconEngine : public QIconEngine {
public:
    PictureIconEngine(QString path, QSize size)
        : path_(std::move(path)),
          size_(size)
    {
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        QImage image = LoadPicture(path_);
        // Scaled, keeping aspect ratio, only when another size is asked, so one side may come out
        // shorter than asked.
        if (size != size_)
            image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Kept in the decoder's format, which is the one the window system is sent.
        return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        painter->drawImage(rect, LoadPicture(path_));
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // Never larger than the stored size. A 64x64 picture asked for at 32x16 reports 16x16, and
        // asked for at 128x128 reports 64x64.
        return size_.boundedTo(size) == size_ ? size_ : size_.scaled(size, Qt::KeepAspectRatio);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {size_}; }

    QIconEngine *clone() const override { return new PictureIconEngine(*this); }

private:
    QString path_;
    QSize size_;
};

} // namespace

QIcon pictureIcon(const QString &path) { return QIcon(new PictureIconEngine(path, pictureSize(path))); }

} // namespace toolkit
