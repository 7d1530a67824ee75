/*
 * Two helpers: handBackPages lets the kernel drop the whole pages inside a span of memory, and
 * iconDecodedOnRequest makes an icon that holds only a size and a decoder. That icon keeps no
 * image: it decodes afresh for each pixmap or paint request.
 */
#include "MemoryWorkarounds.h"

#include <QIconEngine>
#include <QPainter>
#include <sys/mman.h>
#include <unistd.h>

namespace toolkit {

void handBackPages(const void *data, qsizetype size)
{
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const auto start = quintptr(data);
    // The span is rounded inward, first up and end down, so a page shared with data outside it is
    // left alone; with 4096-byte pages, start 0x1100 and size 0x3000 give first 0x2000 and end
    // 0x4000, which is two pages.
    const quintptr first = (start + page - 1) & ~(page - 1);
    const quintptr end = (start + quintptr(size)) & ~(page - 1);
    // A span that covers no whole page gives end <= first, and nothing is advised.
    if (end > first)
        madvise(reinterpret_cast<void *>(first), end - first, MADV_DONTNEED);
}

namespace {

class DecodedOnRequestEngine : public QIconEngine {
public:
    DecodedOnRequestEngine(QSize size, std::function<QImage()> decode)
        : size_(size),
          decode_(std::move(decode))
    {
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // Nothing is cached here: every request runs the decoder again.
        QImage image = decode_();
        if (size != size_)
            image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Kept in the decoder's format, which is the one the window system is sent.
        return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        painter->drawImage(rect, decode_());
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // Never larger than the icon: a request at least its size in both directions gets its own
        // size, and a smaller one gets the largest fit that keeps the aspect.
        return size_.boundedTo(size) == size_ ? size_ : size_.scaled(size, Qt::KeepAspectRatio);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {size_}; }

    QIconEngine *clone() const override { return new DecodedOnRequestEngine(*this); }

private:
    QSize size_;
    std::function<QImage()> decode_;
};

} // namespace

QIcon iconDecodedOnRequest(QSize size, std::function<QImage()> decode)
{
    return QIcon(new DecodedOnRequestEngine(size, std::move(decode)));
}

} // namespace toolkit
