#include "ShowCentred.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void showCentred(QWidget &window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
}
