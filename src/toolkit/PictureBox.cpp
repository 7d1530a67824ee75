#include "PictureBox.h"

#include "Raster.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cmath>

namespace toolkit {

namespace {

int toButtonMask(Qt::MouseButtons buttons)
{
    int mask = 0;
    if (buttons & Qt::LeftButton)
        mask |= LeftButton;
    if (buttons & Qt::RightButton)
        mask |= RightButton;
    if (buttons & Qt::MiddleButton)
        mask |= MiddleButton;
    return mask;
}

int toShiftMask(Qt::KeyboardModifiers modifiers)
{
    int mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= ShiftMask;
    if (modifiers & Qt::ControlModifier)
        mask |= CtrlMask;
    if (modifiers & Qt::AltModifier)
        mask |= AltMask;
    return mask;
}

} // namespace

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
    // Moves are reported with no button held too: an open stroke paints on every move.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setAutoRedraw(bool on)
{
    autoRedraw_ = on;
    redrawImage();
}

void PictureBox::setAutoSize(bool on)
{
    autoSize_ = on;
    if (on && !picture_.isNull())
        resize(picture_.size() + QSize(2 * border_, 2 * border_));
}

void PictureBox::setBorder(bool sunken3d)
{
    border_ = sunken3d ? 2 : 0;
    redrawImage();
}

QRect PictureBox::drawingArea() const { return rect().adjusted(border_, border_, -border_, -border_); }

void PictureBox::setPicture(DeferredPicture picture)
{
    picture_ = std::move(picture);
    if (autoSize_ && !picture_.isNull())
        resize(picture_.size() + QSize(2 * border_, 2 * border_));
    redrawImage();
    update();
}

void PictureBox::redrawImage()
{
    if (!autoRedraw_) {
        image_ = QImage();
        return;
    }
    if (picture_.isNull()) {
        image_ = QImage(); // all back colour: made when first used
        return;
    }
    const QSize area = drawingArea().size().expandedTo(QSize(0, 0));
    const QImage &picture = Picture();
    if (picture.size() == area && picture.format() == QImage::Format_RGB32) {
        image_ = picture; // shared until the first stroke
        return;
    }
    image_ = QImage(area, QImage::Format_RGB32);
    image_.fill(resolve(backColor_, palette()));
    QPainter painter(&image_);
    painter.drawImage(0, 0, picture);
}

QImage &PictureBox::bitmap() const
{
    if (image_.isNull()) {
        image_ = QImage(drawingArea().size().expandedTo(QSize(0, 0)), QImage::Format_RGB32);
        image_.fill(resolve(backColor_, palette()));
    }
    return image_;
}

const QImage &PictureBox::current() const { return autoRedraw_ ? bitmap() : Picture(); }

QImage PictureBox::Image() const { return current(); }

double PictureBox::toPixels(float v) const
{
    return scaleMode_ == ScaleMode::Twips ? double(v) / TwipsPerPixel : double(v);
}

float PictureBox::fromPixels(double v) const { return float(scaleMode_ == ScaleMode::Twips ? v * TwipsPerPixel : v); }

ColourValue PictureBox::Point(float x, float y) const
{
    const QImage &source = current();
    const double px = std::floor(toPixels(x));
    const double py = std::floor(toPixels(y));
    if (!(px >= 0 && py >= 0 && px < source.width() && py < source.height()))
        return NoColour;
    return fromQRgb(source.pixel(int(px), int(py)));
}

void PictureBox::PSet(float x, float y, ColourValue colour)
{
    if (!autoRedraw_)
        return;
    drawn(raster::dot(bitmap(), toPixels(x), toPixels(y), drawWidth_, resolve(colour, palette())));
}

void PictureBox::Line(float x1, float y1, float x2, float y2, ColourValue colour)
{
    if (!autoRedraw_)
        return;
    drawn(raster::line(bitmap(), toPixels(x1), toPixels(y1), toPixels(x2), toPixels(y2), drawWidth_,
                       resolve(colour, palette())));
}

void PictureBox::PaintPicture(const QImage &picture, float x, float y)
{
    if (!autoRedraw_ || picture.isNull())
        return;
    const QPoint at(int(std::floor(toPixels(x))), int(std::floor(toPixels(y))));
    {
        QPainter painter(&bitmap());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // In the bitmap's own format the copy is a plain blit of the colours Point reads.
        painter.drawImage(at, picture.convertToFormat(QImage::Format_RGB32));
    }
    drawn(QRect(at, picture.size()) & bitmap().rect());
}

// A fast pointer reports moves far more often than the screen shows a frame, and a
// repaint and flush for each costs more than the drawing. What is drawn is asked
// to be repainted at once, which Qt does once the queued input has been handled;
// only when the last such request was less than ShowInterval ago does the drawing
// wait. A move after a pause is thus shown at once, and moves at 1000 Hz share a
// repaint among four or five.
//
// The first move after the interval shows what waited. The clock, a millisecond
// later, shows it only where no move follows, as at a stroke's end: with a fast
// mouse it never wakes the program, a wake-up that costs as much as a move.
void PictureBox::drawn(const QRect &changed)
{
    if (changed.isEmpty())
        return;
    const QRect inBox = changed.translated(border_, border_);
    if (repaintAsked_) {
        update(inBox); // joins the repaint not yet done
        return;
    }
    drawnNotShown_ |= inBox;
    const qint64 waitNs = sinceShown_.isValid() ? ShowInterval * 1000000LL - sinceShown_.nsecsElapsed() : 0;
    if (waitNs <= 0) {
        showClock_.stop();
        showDrawn();
    } else if (!showClock_.isActive()) {
        showClock_.start(int((waitNs + 999999) / 1000000) + 1, Qt::PreciseTimer, this);
    }
}

void PictureBox::showDrawn()
{
    update(drawnNotShown_);
    drawnNotShown_ = QRect();
    repaintAsked_ = true;
    sinceShown_.start();
}

void PictureBox::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != showClock_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    showClock_.stop();
    showDrawn();
}

bool PictureBox::event(QEvent *event)
{
    if (event->type() == QEvent::Paint)
        repaintAsked_ = false;
    return QWidget::event(event);
}

void PictureBox::setDrawWidth(int width) { drawWidth_ = std::max(1, width); }

void PictureBox::setBackColor(ColourValue colour)
{
    backColor_ = colour;
    if (autoRedraw_ && picture_.isNull())
        redrawImage();
    update();
}

void PictureBox::setMousePointer(int pointer)
{
    mousePointer_ = pointer;
    applyCursor();
}

void PictureBox::setMouseIcon(const QImage &icon)
{
    mouseIcon_ = icon;
    applyCursor();
}

void PictureBox::applyCursor()
{
    if (mousePointer_ == CustomPointer && !mouseIcon_.isNull()) {
        // The hot spot is the icon's centre, in the icon's own pixels: the pixmap
        // keeps a device pixel ratio of 1 so no backend rescales one but not the other.
        setCursor(QCursor(QPixmap::fromImage(mouseIcon_), mouseIcon_.width() / 2, mouseIcon_.height() / 2));
    } else {
        unsetCursor();
    }
}

void PictureBox::resizeEvent(QResizeEvent *)
{
    if (autoRedraw_ && image_.size() != drawingArea().size()) {
        const QImage old = image_;
        redrawImage();
        if (picture_.isNull() && !old.isNull()) {
            QPainter painter(&bitmap());
            painter.drawImage(0, 0, old);
        }
    }
}

void PictureBox::changeEvent(QEvent *event)
{
    // System colours follow the palette.
    if (event->type() == QEvent::PaletteChange && autoRedraw_ && picture_.isNull())
        redrawImage();
    QWidget::changeEvent(event);
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect area = drawingArea();
    painter.setClipRect(event->rect());
    const QImage &shown = current();
    // The back colour shows only where the image does not reach, as on a box
    // without a picture; the board's own repaints skip it.
    if (!QRect(area.topLeft(), shown.size()).contains(area))
        painter.fillRect(area, QColor::fromRgb(resolve(backColor_, palette())));
    if (!shown.isNull()) {
        // One rectangle at a time: clipped to a region of many, as where the board
        // lies over the frame, Qt would blend the image line by line on pooled threads.
        for (const QRect &rect : event->region()) {
            painter.setClipRect(rect);
            painter.drawImage(area.topLeft(), shown);
        }
    }
    if (border_ > 0) {
        painter.setClipping(false);
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.lineWidth = 1;
        frame.midLineWidth = 0;
        frame.state |= QStyle::State_Sunken;
        style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
    }
}

QPointF PictureBox::pointerPosition(const QMouseEvent *event) const
{
    // Qt hands widgets positions rounded to whole logical pixels, which under a
    // scale factor above 1 puts a pointer on the right or lower half of a pixel
    // on the next one. The position in the window keeps the fraction. Events made
    // up by hand may carry no window position; they keep their own.
    const QPointF rounded = event->position();
    const QPointF exact = mapFrom(window(), event->scenePosition());
    const QPointF off = exact - rounded;
    return std::abs(off.x()) <= 0.5 && std::abs(off.y()) <= 0.5 ? exact : rounded;
}

void PictureBox::emitMouse(void (PictureBox::*signal)(int, int, float, float), int button, QMouseEvent *event)
{
    const QPointF at = pointerPosition(event) - QPointF(border_, border_);
    emit(this->*signal)(button, toShiftMask(event->modifiers()), fromPixels(at.x()), fromPixels(at.y()));
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        clickArmed_ = true;
    emitMouse(&PictureBox::MouseDown, toButtonMask(event->button()), event);
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    emitMouse(&PictureBox::MouseMove, toButtonMask(event->buttons()), event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    emitMouse(&PictureBox::MouseUp, toButtonMask(event->button()), event);
    if (event->button() == Qt::LeftButton && clickArmed_) {
        clickArmed_ = false;
        if (rect().contains(event->position().toPoint()))
            emit Click();
    }
}

} // namespace toolkit
