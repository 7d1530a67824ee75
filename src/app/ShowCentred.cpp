#include "ShowCentred.h"

#include "FrameExtents.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

void showCentred(QWidget &window)
{
    askFrameExtents(window, [&window](QMargins frame) {
        if (const QScreen *screen = window.screen()) {
            // The client area goes where it lies inside the centred frame, so the
            // window manager maps the window in place and nothing moves afterwards.
            const QRect available = screen->availableGeometry();
            QRect outer = window.rect().marginsAdded(frame);
            outer.moveCenter(available.center());
            // A window larger than the screen keeps its top left on it, where its
            // caption bar can be taken to move the rest into view.
            outer.moveTopLeft({std::max(outer.left(), available.left()), std::max(outer.top(), available.top())});
            window.setGeometry(outer.marginsRemoved(frame));
        }
        window.show();
    });
}
