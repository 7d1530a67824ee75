// Draws a stroke through a drawing window as a mouse of a steady report rate
// would: presses the left button at the first point read from standard input
// ("x y" in board pixels, one a line), moves the pointer with XTest to each
// following point one interval after the last, on a fixed schedule, and releases.
// scripts/measure-drawing.sh runs it against Dravolin and the Scribble-style
// reference: xdotool's own sleeps drift and bunch moves together under load.
//
// Usage: stroke_replay BOARD_LEFT BOARD_TOP INTERVAL_US < points
#include "XClient.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s BOARD_LEFT BOARD_TOP INTERVAL_US < points\n", argv[0]);
        return 2;
    }
    const int left = std::atoi(argv[1]);
    const int top = std::atoi(argv[2]);
    const long long intervalNs = std::atoll(argv[3]) * 1000;
    std::vector<std::pair<int, int>> points;
    int x, y;
    while (std::scanf("%d %d", &x, &y) == 2)
        points.emplace_back(left + x, top + y);
    if (points.size() < 2 || intervalNs <= 0) {
        std::fprintf(stderr, "need two points or more and an interval above zero\n");
        return 2;
    }
    Display *display = openDisplay(true);
    XTestFakeMotionEvent(display, -1, points[0].first, points[0].second, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    const long long start = now() + 300'000'000; // the press's dot settles first
    long long late = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const long long due = start + (long long)(i - 1) * intervalNs;
        sleepUntil(due);
        XTestFakeMotionEvent(display, -1, points[i].first, points[i].second, CurrentTime);
        XFlush(display);
        late += now() - due;
    }
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    XCloseDisplay(display);
    // How far the moves fell behind their schedule, on average: large figures mean
    // a machine too busy for the measurement.
    std::printf("late %lld\n", late / 1000 / (long long)(points.size() - 1));
    return 0;
}
