#include "LayoutBuilder.h"

#include "StoredPictures.h"
#include "toolkit/ComboBox.h"
#include "toolkit/CommonDialog.h"
#include "toolkit/Controls.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Timer.h"

#include <QWidget>

using namespace toolkit;

namespace {

QString text(const char16_t *t) { return t ? QString::fromUtf16(t) : QString(); }

void place(QWidget &w, const ControlLayout &c)
{
    w.setGeometry(c.left, c.top, c.width, c.height);
    if (c.settings & RightToLeft)
        w.setLayoutDirection(Qt::RightToLeft);
}

QWidget *makePictureBox(QWidget *parent, const ControlLayout &c)
{
    auto *box = new PictureBox(parent);
    place(*box, c);
    box->setBorder(!(c.settings & NoBorder));
    box->setScaleMode(c.settings & PixelScale ? ScaleMode::Pixels : ScaleMode::Twips);
    if (c.backColor)
        box->setBackColor(*c.backColor);
    box->setAutoRedraw(c.settings & AutoRedraw);
    box->setAutoSize(c.settings & AutoSize);
    if (c.picture)
        box->setPicture(deferredStoredPicture(c.picture));
    if (c.mouseIcon)
        box->setMouseIcon(storedPicture(c.mouseIcon));
    if (c.settings & CustomCursor)
        box->setMousePointer(toolkit::CustomPointer);
    return box;
}

QWidget *makeImageBox(QWidget *parent, const ControlLayout &c)
{
    auto *image = new ImageBox(parent);
    place(*image, c);
    image->setStretch(c.settings & Stretch);
    if (c.picture)
        image->setPicture(storedPicture(c.picture));
    return image;
}

QWidget *makeLabel(QWidget *parent, const ControlLayout &c)
{
    auto *label = new Label(parent);
    place(*label, c);
    label->setCaption(text(c.text));
    if (c.settings & Centred)
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

QWidget *makeCheckBox(QWidget *parent, const ControlLayout &c)
{
    auto *check = new CheckBox(parent);
    place(*check, c);
    check->setText(text(c.text));
    check->setColours(c.backColor.value_or(SysButtonFace), c.foreColor.value_or(SysWindowText));
    return check;
}

QWidget *makeComboBox(QWidget *parent, const ControlLayout &c)
{
    auto *combo = new ComboBox(parent);
    place(*combo, c);
    for (const char16_t *item : c.items) {
        if (item)
            combo->addItem(text(item));
    }
    combo->setCurrentIndex(-1);
    combo->setText(text(c.text));
    return combo;
}

QWidget *makeCommandButton(QWidget *parent, const ControlLayout &c)
{
    auto *button = new CommandButton(parent);
    place(*button, c);
    if (c.picture)
        button->setPicture(storedPicture(c.picture));
    return button;
}

QWidget *makePushButton(QWidget *parent, const ControlLayout &c)
{
    auto *button = new PushButton(parent);
    place(*button, c);
    button->setText(text(c.text));
    if (c.foreColor)
        button->setForeColor(*c.foreColor);
    return button;
}

QObject *make(QWidget &window, QWidget *parent, const ControlLayout &c)
{
    switch (c.kind) {
    case ControlKind::PictureBox: return makePictureBox(parent, c);
    case ControlKind::ImageBox: return makeImageBox(parent, c);
    case ControlKind::Label: return makeLabel(parent, c);
    case ControlKind::CheckBox: return makeCheckBox(parent, c);
    case ControlKind::ComboBox: return makeComboBox(parent, c);
    case ControlKind::CommandButton: return makeCommandButton(parent, c);
    case ControlKind::PushButton: return makePushButton(parent, c);
    case ControlKind::Timer: {
        auto *timer = new Timer(&window);
        timer->setInterval(c.interval);
        return timer;
    }
    case ControlKind::SaveDialog:
        return new CommonDialog(parent,
                                {text(c.dialog->dialogTitle), text(c.dialog->fileName), text(c.dialog->filter),
                                 text(c.dialog->defaultExt)});
    }
    return nullptr;
}

} // namespace

DeferredPicture buildWindow(QWidget &window, const WindowLayout &stored)
{
    // A fixed tool window with only a close button.
    window.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window.setFixedSize(stored.clientWidth, stored.clientHeight);
    window.setWindowTitle(QString(stored.leadingSpaces, u' ') + QLatin1String(stored.title));
    window.setWindowIcon(storedIcon(stored.icon));
    QFont font = window.font();
    font.setFamilies({QLatin1String(stored.fontFamilies[0]), QLatin1String(stored.fontFamilies[1])});
    font.setPointSizeF(stored.fontPoints); // QFont's int constructor would round 8.25 down
    window.setFont(font);
    window.setLayoutDirection(Qt::LeftToRight);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(resolve(stored.backColor, palette)));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    return deferredStoredPicture(stored.picture);
}

void buildControls(QWidget &window, std::span<const ControlLayout> controls)
{
    std::vector<QWidget *> stacked;
    for (const ControlLayout &c : controls) {
        QWidget *parent = c.container ? window.findChild<QWidget *>(QLatin1String(c.container)) : &window;
        Q_ASSERT_X(parent, "buildControls", c.name);
        QObject *control = make(window, parent, c);
        control->setObjectName(QLatin1String(c.name));
        if (auto *widget = qobject_cast<QWidget *>(control)) {
            widget->setVisible(c.shown);
            stacked.push_back(widget);
        }
    }
    // Earlier stored controls lie on top of later ones.
    for (auto it = stacked.rbegin(); it != stacked.rend(); ++it)
        (*it)->raise();
}
