// When a window starting up is mapped, and when it first shows its picture at a
// point of the screen: watches the root window for the first top-level window
// mapped, and reads an 8 x 8 block of the screen around the point over and over.
// Once the block has changed and then stayed the same for half a second, prints
// both times (CLOCK_REALTIME, in nanoseconds, as `date +%s%N`): the mapping and
// when the block took on its final contents. scripts/measure-startup.sh starts it
// just before each program.
//
// Usage: first_paint X Y
#include "XClient.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int Block = 8;
constexpr long long SettledNs = 500'000'000;
constexpr long long GiveUpNs = 20'000'000'000;

std::vector<unsigned long> readBlock(Display *display, int x, int y)
{
    XImage *image = XGetImage(display, DefaultRootWindow(display), x - Block / 2, y - Block / 2, Block, Block,
                              AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "XGetImage failed\n");
        std::exit(1);
    }
    std::vector<unsigned long> pixels;
    for (int j = 0; j < Block; ++j)
        for (int i = 0; i < Block; ++i)
            pixels.push_back(XGetPixel(image, i, j) & 0xFFFFFF);
    XDestroyImage(image);
    return pixels;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s X Y\n", argv[0]);
        return 2;
    }
    Display *display = openDisplay(false);
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    long long mappedAt = 0;
    const long long start = now(CLOCK_MONOTONIC);
    const std::vector<unsigned long> before = readBlock(display, x, y);
    std::vector<unsigned long> last = before;
    long long changedAt = 0; // realtime
    long long changedAtMonotonic = 0;
    for (;;) {
        const timespec breath{0, 200'000}; // leaves the server to the program starting
        nanosleep(&breath, nullptr);
        std::vector<unsigned long> block = readBlock(display, x, y);
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !mappedAt)
                mappedAt = now(CLOCK_REALTIME);
        }
        const long long t = now(CLOCK_MONOTONIC);
        if (block != last) {
            last = std::move(block);
            changedAt = now(CLOCK_REALTIME);
            changedAtMonotonic = t;
        } else if (mappedAt && changedAt && last != before && t - changedAtMonotonic > SettledNs) {
            break;
        }
        if (t - start > GiveUpNs) {
            std::fprintf(stderr, "nothing was painted at (%d, %d)\n", x, y);
            return 1;
        }
    }
    // Seen in the same pass as the first painting, the mapping came first.
    std::printf("%lld %lld\n", std::min(mappedAt, changedAt), changedAt);
    XCloseDisplay(display);
    return 0;
}
