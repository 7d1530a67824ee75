#include "ShowCentred.h"

#include "FrameExtents.h"

#include <QScreen>
#include <QWidget>

void showCentred(QWidget &window)
{
    if (const QScreen *screen = window.screen()) {
        // The client area goes where it lies inside the centred frame, so the
        // window manager maps the window in place and nothing moves afterwards.
        const QMargins frame = frameExtentsBeforeShow(window);
        QRect outer = window.rect().marginsAdded(frame);
        outer.moveCenter(screen->availableGeometry().center());
        window.setGeometry(outer.marginsRemoved(frame));
    }
    window.show();
}
