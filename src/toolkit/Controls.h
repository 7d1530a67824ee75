#pragma once

#include "Colour.h"
#include "PaletteColours.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace toolkit {

// A label whose caption is its state: read back exactly as last set.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);
    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
};

// A check box whose Click comes after Value has changed.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget *parent = nullptr);
    int Value() const { return isChecked() ? 1 : 0; }
    void setBackColor(ColourValue colour);
    void setForeColor(ColourValue colour);

signals:
    void Click();

private:
    PaletteColours colours_{*this};
};

// A graphical command button: shows its picture, no caption.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget *parent = nullptr);
    const QImage &Picture() const { return picture_; }
    void setPicture(const QImage &picture);

signals:
    void Click();

private:
    QImage picture_;
};

// The push button with a text, a fore colour and an enabled flag; raises Press.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(QWidget *parent = nullptr);
    void setForeColor(ColourValue colour);

signals:
    void Press();

private:
    PaletteColours colours_{*this};
};

// An image control: shows its picture, scaled smoothly to its size when Stretch
// is on.
class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget *parent = nullptr);
    const QImage &Picture() const { return picture_; }
    void setPicture(const QImage &picture);
    void setStretch(bool on);

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    const QImage &stretched();

    QImage picture_;
    bool stretch_ = false;
    QImage stretched_; // the picture at the box's size, made when first shown
    bool clickArmed_ = false;
};

} // namespace toolkit
