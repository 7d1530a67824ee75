// How long a drawing window takes to show each move of a stroke on the X screen.
// Moves the pointer with XTest along rows of the board, one move every interval,
// and reads the row back with XGetImage until the chalk reaches each new point.
// Prints one line per move: the interval and the latency, both in microseconds.
// scripts/measure-latency.sh runs it against Dravolin and the Scribble-style
// reference.
//
// Usage: stroke_latency BOARD_LEFT BOARD_TOP INTERVAL_US:ROW_Y...
// The board's top left is in screen pixels; each row is drawn as one stroke from
// left to right with the 20-pixel pen that both windows must already have.
#include "XClient.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int FirstX = 30;
// Each move goes Step pixels to the right and is seen once the chalk covers the
// pixel Ahead pixels beyond it: the new segment's round end reaches it, the
// previous one's (half the pen, 10 pixels, past its own point) does not.
constexpr int Step = 6;
constexpr int Ahead = 5;
constexpr int MovesPerRow = 120;
constexpr long long GiveUpNs = 2'000'000'000;

class BoardOnScreen {
public:
    BoardOnScreen(Display *display, int left, int top)
        : display_(display),
          root_(DefaultRootWindow(display)),
          left_(left),
          top_(top)
    {
    }

    void moveTo(int x, int y)
    {
        XTestFakeMotionEvent(display_, -1, left_ + x, top_ + y, CurrentTime);
        XFlush(display_);
    }
    void button(bool down)
    {
        XTestFakeButtonEvent(display_, 1, down, CurrentTime);
        XFlush(display_);
    }

    // How many of the board pixels (from, y), (from + step, y), ... are chalk,
    // counted from the first up to the first that is not.
    int chalkRun(int from, int y, int count, int step)
    {
        const int width = (count - 1) * step + 1;
        XImage *row = XGetImage(display_, root_, left_ + from, top_ + y, unsigned(width), 1, AllPlanes, ZPixmap);
        if (!row) {
            std::fprintf(stderr, "XGetImage failed\n");
            std::exit(1);
        }
        int run = 0;
        while (run < count && (XGetPixel(row, run * step, 0) & 0xFFFFFF) == 0xFFFFFF)
            ++run;
        XDestroyImage(row);
        return run;
    }

private:
    Display *display_;
    Window root_;
    int left_;
    int top_;
};

// Draws one row as a stroke and prints the latency of each move.
bool drawRow(BoardOnScreen &screen, long long intervalNs, int y)
{
    screen.moveTo(FirstX, y);
    sleepUntil(now() + 50'000'000);
    screen.button(true);
    // Not every window shows a dot at the press (a zero-length line with
    // Qt's round pen paints nothing); a moment for either to settle.
    sleepUntil(now() + 30'000'000);

    std::vector<long long> sent(MovesPerRow);
    const long long start = now();
    int nextToSend = 0;
    int firstUnseen = 0;
    const auto seenAt = [](int move) { return FirstX + (move + 1) * Step + Ahead; };
    while (firstUnseen < MovesPerRow) {
        const long long t = now();
        if (nextToSend < MovesPerRow && t >= start + nextToSend * intervalNs) {
            screen.moveTo(FirstX + (nextToSend + 1) * Step, y);
            sent[nextToSend++] = now();
        } else if (firstUnseen < nextToSend) {
            const int seen = screen.chalkRun(seenAt(firstUnseen), y, nextToSend - firstUnseen, Step);
            const long long at = now();
            for (int i = 0; i < seen; ++i, ++firstUnseen)
                std::printf("%lld %lld\n", intervalNs / 1000, (at - sent[firstUnseen]) / 1000);
            if (seen == 0 && at - sent[firstUnseen] > GiveUpNs) {
                std::fprintf(stderr, "move %d of the row at %d was not shown\n", firstUnseen, y);
                return false;
            }
        } else {
            sleepUntil(start + nextToSend * intervalNs);
        }
    }
    screen.button(false);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s BOARD_LEFT BOARD_TOP INTERVAL_US:ROW_Y...\n", argv[0]);
        return 2;
    }
    Display *display = openDisplay(true);
    BoardOnScreen screen(display, std::atoi(argv[1]), std::atoi(argv[2]));
    for (int i = 3; i < argc; ++i) {
        long long intervalUs = 0;
        int y = 0;
        if (std::sscanf(argv[i], "%lld:%d", &intervalUs, &y) != 2) {
            std::fprintf(stderr, "not INTERVAL_US:ROW_Y: %s\n", argv[i]);
            return 2;
        }
        if (!drawRow(screen, intervalUs * 1000, y))
            return 1;
    }
    XCloseDisplay(display);
    return 0;
}
