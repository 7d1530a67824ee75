/*
 * Gives each test function a fresh X session, and launches the program under test with a check
 * that its window is the expected size times the scale.
 */
#include "DravolinSession.h"

namespace {

const QString Program = QStringLiteral(DRAVOLIN_PROGRAM);
const QString WindowName = QStringLiteral("Dravolin");

QString shown(QSize size) { return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()); }

} // namespace

// The screen's bottom-left pixel: on a 600-high screen, (0, 599).
QPoint DravolinSession::parking() const { return {0, x->screenSize().height() - 1}; }

bool DravolinSession::launchDravolin(const QProcessEnvironment &extra, int scale)
{
    if (!x->launch(Program, WindowName, extra))
        return false;
    const QSize size = x->windowGeometry().size();
    if (size != ClientSize * scale)
        return x->fail(QStringLiteral("the window is %1, not %2").arg(shown(size), shown(ClientSize * scale)));
    return x->moveTo(parking());
}

void DravolinSession::init()
{
    x = std::make_unique<X11Session>();
    SESSION_OK(x->start());
}

void DravolinSession::cleanup() { x.reset(); }
