#pragma once

#include "Colour.h"
#include "DeferredPicture.h"

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

namespace toolkit {

enum class ScaleMode { Twips = 1, Pixels = 3 };

inline constexpr int TwipsPerPixel = 15;
inline constexpr int CustomPointer = 99;

// Mouse buttons and keys as the event procedures receive them.
enum MouseButton { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftKey { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

// A picture box: shows a background picture and, with AutoRedraw on, owns a
// persistent bitmap that drawing lands in and that repaints only what changed, as
// soon as the program is free but never twice within ShowInterval.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Stored settings.
    void setAutoRedraw(bool on);
    void setAutoSize(bool on);
    void setBorder(bool sunken3d);
    void setScaleMode(ScaleMode mode) { scaleMode_ = mode; }

    // The background picture, kept whole whatever the box's size. Assigning it
    // replaces the whole persistent image, drawing included. A deferred picture is
    // decoded when its pixels are first read or shown.
    const QImage &Picture() const { return picture_.image(); }
    void setPicture(DeferredPicture picture);

    // A copy of the current image that later drawing leaves unchanged.
    QImage Image() const;

    // The colour at a point in the box's scale; NoColour outside the picture.
    ColourValue Point(float x, float y) const;
    void PSet(float x, float y, ColourValue colour);
    void Line(float x1, float y1, float x2, float y2, ColourValue colour);
    // Copies `picture` into the persistent bitmap with its top left at (x, y), pixel
    // for pixel with no blending; what falls outside the drawing area is dropped.
    void PaintPicture(const QImage &picture, float x, float y);

    int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int width);

    ColourValue BackColor() const { return backColor_; }
    void setBackColor(ColourValue colour);

    int MousePointer() const { return mousePointer_; }
    void setMousePointer(int pointer);
    const QImage &MouseIcon() const { return mouseIcon_; }
    void setMouseIcon(const QImage &icon);

    // Where drawing lands, inside the border.
    QRect drawingArea() const;

    // The least time between two repaints of what was drawn, in milliseconds:
    // chosen by measurement, the most that keeps a move at 1000 Hz a few
    // milliseconds from the screen while a repaint is shared among several moves.
    static constexpr int ShowInterval = 4;

signals:
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    bool event(QEvent *event) override;

private:
    // The persistent bitmap, or the picture where there is none.
    const QImage &current() const;
    QImage &bitmap() const;
    double toPixels(float v) const;
    float fromPixels(double v) const;
    QPointF pointerPosition(const QMouseEvent *event) const;
    void emitMouse(void (PictureBox::*signal)(int, int, float, float), int button, QMouseEvent *event);
    void applyCursor();
    void redrawImage();
    void drawn(const QRect &changed);
    void showDrawn();

    DeferredPicture picture_;
    // The persistent bitmap; null while AutoRedraw is off, and in a box without a
    // picture until it is first drawn on, read or shown.
    mutable QImage image_;
    bool autoRedraw_ = false;
    bool autoSize_ = false;
    int border_ = 0;
    ScaleMode scaleMode_ = ScaleMode::Twips;
    int drawWidth_ = 1;
    ColourValue backColor_ = SysButtonFace;
    int mousePointer_ = 0;
    QImage mouseIcon_;
    bool clickArmed_ = false;
    // One rectangle around the drawing that waits to be shown, in the box's own
    // pixels: repainted as one blit, where a region of many small rectangles is
    // sent piece by piece.
    QRect drawnNotShown_;
    bool repaintAsked_ = false; // and not yet done
    QElapsedTimer sinceShown_; // since the last repaint was asked for
    QBasicTimer showClock_; // runs only until the drawing waiting for it is shown
};

} // namespace toolkit
