/*
 * Turns the stored layout into widgets. buildWindow applies the window's size, title, font and
 * back colour. buildControls walks the rows in order and creates each control under the window or
 * under a container built by an earlier row. An overload of configure for each kind maps a row's
 * setting bits and its optional texts, colours and pictures onto the control. The specialisations
 * of create for Timer and CommonDialog skip placing and configuring. A fault in the rows ends the
 * program through qFatal rather than leaving a member null.
 */
#include "LayoutBuilder.h"

#include "Form1Controls.h"
#include "StoredPictures.h"

#include <QWidget>

#include <type_traits>
#include <variant>
#include <vector>

using namespace toolkit;

namespace {

// A null text pointer gives an empty string, so a row that stores no text leaves the control's
// text empty.
QString text(const char16_t *t) { return t ? QString::fromUtf16(t) : QString(); }

void place(QWidget &w, const ControlLayout &c)
{
    w.setGeometry(c.left, c.top, c.width, c.height);
    // Only a set RightToLeft bit changes the direction; otherwise the control inherits the
    // window's left-to-right direction from buildWindow.
    if (c.settings & RightToLeft)
        w.setLayoutDirection(Qt::RightToLeft);
}

void configure(PictureBox &box, const ControlLayout &c)
{
    box.setBorder(!(c.settings & NoBorder));
    // Without PixelScale a box measures in twips, the scale that the swatch sample point in
    // ChalkColours.cpp assumes.
    box.setScaleMode(c.settings & PixelScale ? ScaleMode::Pixels : ScaleMode::Twips);
    if (c.backColor)
        box.setBackColor(*c.backColor);
    box.setAutoRedraw(c.settings & AutoRedraw);
    box.setAutoSize(c.settings & AutoSize);
    // A picture box's picture is deferred, so hidden boards are not decoded until their pixels are
    // read; image boxes and command buttons decode at once.
    if (c.picture)
        box.setPicture(deferredStoredPicture(c.picture));
    if (c.mouseIcon)
        box.setMouseIcon(storedPicture(c.mouseIcon));
    if (c.settings & CustomCursor)
        box.setMousePointer(toolkit::CustomPointer);
}

void configure(ImageBox &image, const ControlLayout &c)
{
    image.setStretch(c.settings & Stretch);
    if (c.picture)
        image.setPicture(storedPicture(c.picture));
}

void configure(Label &label, const ControlLayout &c)
{
    label.setCaption(text(c.text));
    if (c.settings & Centred)
        label.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void configure(CheckBox &check, const ControlLayout &c)
{
    check.setText(text(c.text));
    // A check box always gets both colours, falling back to the system button face and window text
    // where its row stores none.
    check.setBackColor(c.backColor.value_or(SysButtonFace));
    check.setForeColor(c.foreColor.value_or(SysWindowText));
}

void configure(ComboBox &combo, const ControlLayout &c)
{
    // Null slots in the four-entry items array are skipped, so a list may hold fewer than four
    // items.
    for (const char16_t *item : c.items) {
        if (item)
            combo.addItem(text(item));
    }
    // With no item selected, the field shows the row's text rather than the first item.
    combo.setCurrentIndex(-1);
    combo.setText(text(c.text));
}

void configure(CommandButton &button, const ControlLayout &c)
{
    if (c.picture)
        button.setPicture(storedPicture(c.picture));
}

void configure(PushButton &button, const ControlLayout &c)
{
    button.setText(text(c.text));
    if (c.foreColor)
        button.setForeColor(*c.foreColor);
}

// The window argument serves only the Timer specialisation; placed controls go under `parent`.
template<class Control> Control *create(QWidget &, QWidget *parent, const ControlLayout &c)
{
    auto *control = new Control(parent);
    place(*control, c);
    configure(*control, c);
    control->setVisible(c.shown);
    return control;
}

template<> Timer *create<Timer>(QWidget &window, QWidget *, const ControlLayout &c)
{
    // A timer is owned by the window whatever its row's container, and it takes only its interval
    // from the row.
    auto *timer = new Timer(&window);
    timer->setInterval(c.interval);
    return timer;
}

template<> CommonDialog *create<CommonDialog>(QWidget &, QWidget *parent, const ControlLayout &c)
{
    // Requires the row's dialog pointer to be set; the title, file name, filter and default
    // extension are passed in that order.
    return new CommonDialog(
        parent,
        {text(c.dialog->dialogTitle), text(c.dialog->fileName), text(c.dialog->filter), text(c.dialog->defaultExt)});
}

// A fault in the stored layout leaves the window without a control that its
// procedures rely on, in any build: stop at once, saying which.
[[noreturn]] void layoutFault(const char *name, const char *what)
{
    // A row with a null name is reported as "a row".
    qFatal("stored layout: %s %s", name ? name : "a row", what);
}

} // namespace

void buildWindow(QWidget &window, const WindowLayout &stored, PaletteColours &colours)
{
    // A fixed tool window with only a close button.
    window.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window.setFixedSize(stored.clientWidth, stored.clientHeight);
    window.setWindowTitle(QString(stored.leadingSpaces, u' ') + QLatin1String(stored.title));
    QFont font = window.font();
    font.setFamilies({QLatin1String(stored.fontFamilies[0]), QLatin1String(stored.fontFamilies[1])});
    font.setPointSizeF(stored.fontPoints); // QFont's int constructor would round 8.25 down
    // The stored fonts hold every letter the controls show; looking for fallback
    // fonts to merge would cost a search of all the system's fonts at start.
    font.setStyleStrategy(QFont::NoFontMerging);
    window.setFont(font);
    window.setLayoutDirection(Qt::LeftToRight);
    // Sets the Window role through colours; autofill below makes the window actually paint it.
    colours.set(QPalette::Window, stored.backColor);
    window.setAutoFillBackground(true);
}

void buildControls(QWidget &window, Form1Controls &members, std::span<const ControlLayout> controls)
{
    std::vector<QWidget *> stacked;
    for (const ControlLayout &c : controls) {
        // Checked first, because the name labels every later fault and becomes the object name.
        if (!c.name)
            layoutFault(c.name, "names no control");
        QWidget *parent = &window;
        // Containers are read from members already filled, so a container's row must come first;
        // for example, Image4 follows Picture14.
        if (c.container && !(parent = members.*c.container))
            layoutFault(c.name, "lies in a container stored after it");
        std::visit(
            [&](auto member) {
                // `member` points at one field of Form1Controls, so `control` is a reference to
                // that field, and its pointee type selects which create is used.
                auto *&control = members.*member;
                using Control = std::remove_pointer_t<std::remove_reference_t<decltype(control)>>;
                // Together with the static_assert on the row count in StoredLayout.cpp, this
                // guarantees that every member is filled exactly once.
                if (control)
                    layoutFault(c.name, "fills a member that another row has filled");
                control = create<Control>(window, parent, c);
                control->setObjectName(QLatin1String(c.name));
                // Kinds that are not widgets are created and named but left out of the restacking.
                if constexpr (std::is_base_of_v<QWidget, Control>)
                    stacked.push_back(control);
            },
            c.member);
    }
    // Earlier stored controls lie on top of later ones.
    for (auto it = stacked.rbegin(); it != stacked.rend(); ++it)
        (*it)->raise();
}
