#pragma once

// What the measuring X clients share: their clock and their connection.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

// Nanoseconds of the given clock.
inline long long now(clockid_t clock = CLOCK_MONOTONIC)
{
    timespec t;
    clock_gettime(clock, &t);
    return t.tv_sec * 1'000'000'000LL + t.tv_nsec;
}

// Sleeps until the monotonic clock reads `ns`.
inline void sleepUntil(long long ns)
{
    const timespec t{time_t(ns / 1'000'000'000), long(ns % 1'000'000'000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) { }
}

// The display named by DISPLAY; ends the client where it cannot be opened, or
// where `withXTest` and the server cannot move the pointer for it.
inline Display *openDisplay(bool withXTest)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        std::exit(1);
    }
    int event, error, major, minor;
    if (withXTest && !XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "the X server has no XTest\n");
        std::exit(1);
    }
    return display;
}
