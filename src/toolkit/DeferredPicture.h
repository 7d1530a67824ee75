#pragma once

#include <QImage>
#include <functional>

namespace toolkit {

// A picture property's value that may be decoded only when its pixels are first
// read: until then it keeps its size and the way to load it, and after that the one
// decoded image.
class DeferredPicture {
public:
    DeferredPicture() = default;
    DeferredPicture(QImage image)
        : image_(std::move(image))
    {
    }
    DeferredPicture(QSize size, std::function<QImage()> load)
        : size_(size),
          load_(std::move(load))
    {
    }

    const QImage &image() const
    {
        if (load_) {
            image_ = load_();
            load_ = nullptr;
        }
        return image_;
    }
    QSize size() const { return load_ ? size_ : image_.size(); }
    bool isNull() const { return !load_ && image_.isNull(); }

private:
    QSize size_;
    mutable QImage image_;
    mutable std::function<QImage()> load_;
};

} // namespace toolkit
