/*
 * Wires the toolkit controls to Qt. The buttons and the check box pass Qt's clicked signal on as
 * Click or Press, and the colour setters go through a PaletteColours holder. ImageBox paints its
 * picture and keeps one smoothly scaled copy, which a new picture, a stretch change or a new size
 * renews.
 */
#include "Controls.h"

#include <QMouseEvent>
#include <QPainter>

namespace toolkit {

Label::Label(QWidget *parent)
    : QLabel(parent)
{
    // As plain text, a caption holding markup characters is shown and read back exactly as set.
    setTextFormat(Qt::PlainText);
}

CheckBox::CheckBox(QWidget *parent)
    : QCheckBox(parent)
{
    connect(this, &QCheckBox::clicked, this, &CheckBox::Click);
}

void CheckBox::setBackColor(ColourValue colour)
{
    colours_.set(QPalette::Window, colour);
    // Buttons fill with the button face by default; this one has a back colour.
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
}

void CheckBox::setForeColor(ColourValue colour)
{
    colours_.set(QPalette::WindowText, colour);
    setForegroundRole(QPalette::WindowText);
}

CommandButton::CommandButton(QWidget *parent)
    : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &CommandButton::Click);
}

void CommandButton::setPicture(const QImage &picture)
{
    picture_ = picture;
    setIcon(QIcon(QPixmap::fromImage(picture)));
    // The icon is given the picture's own size, so it is shown unscaled.
    setIconSize(picture.size());
}

PushButton::PushButton(QWidget *parent)
    : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &PushButton::Press);
}

void PushButton::setForeColor(ColourValue colour) { colours_.set(QPalette::ButtonText, colour); }

ImageBox::ImageBox(QWidget *parent)
    : QWidget(parent)
{
}

void ImageBox::setPicture(const QImage &picture)
{
    picture_ = picture;
    stretched_ = QImage();
    update();
}

void ImageBox::setStretch(bool on)
{
    stretch_ = on;
    stretched_ = QImage();
    update();
}

const QImage &ImageBox::stretched()
{
    // The copy is reused while the box keeps its size; after a resize, the next paint makes a new
    // one.
    if (stretched_.size() == size())
        return stretched_;
    stretched_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    stretched_.fill(Qt::transparent);
    QPainter painter(&stretched_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // In bands of a few rows: a scaled picture is drawn line by line, and Qt hands
    // more than about a hundred lines at once to pooled threads of its own.
    constexpr int bandRows = 64;
    // A 200-row box draws in four bands, at 0, 64, 128 and 192; each draw scales the whole
    // picture, but only its band is painted.
    for (int top = 0; top < height(); top += bandRows) {
        painter.setClipRect(0, top, width(), bandRows);
        painter.drawImage(rect(), picture_);
    }
    return stretched_;
}

void ImageBox::paintEvent(QPaintEvent *)
{
    if (picture_.isNull())
        return;
    QPainter(this).drawImage(0, 0, stretch_ ? stretched() : picture_);
}

// Only a left press arms the click, and a press of any other button disarms it.
void ImageBox::mousePressEvent(QMouseEvent *event) { clickArmed_ = event->button() == Qt::LeftButton; }

void ImageBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The release must land inside the box, so dragging off before releasing cancels the click.
    if (event->button() == Qt::LeftButton && clickArmed_ && rect().contains(event->position().toPoint())) {
        clickArmed_ = false;
        emit Click();
    }
}

} // namespace toolkit
